/*
 * Checks a BMP already written to disk by reading its first 54 bytes back. It compares the width,
 * the absolute height and the bit depth with what was asked for. CheckBmpFile returns an empty
 * string, or a phrase that reads after the file's path, such as "is 10 x 20 pixels".
 */
#include "bmp_check.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace kel::map_picture {

namespace {

// Offsets in the file header followed by the BITMAPINFOHEADER.
constexpr int kWidthOffset = 18;
constexpr int kHeightOffset = 22;
constexpr int kBitsPerPixelOffset = 28;
constexpr int kHeaderSize = 54;

// Builds the value from the highest byte down, so bytes 10 00 00 00 give 16. The int32 cast lets a
// stored negative height come out negative.
std::int32_t LittleEndianAt(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // The uint8 cast keeps a high byte's sign from setting all the upper bits.
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

QString CheckBmpFile(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read back");
    const QByteArray header = file.read(kHeaderSize);
    // A truncated file is caught here, before any offset past its end is read.
    if (header.size() < kHeaderSize || !header.startsWith("BM")) {
        return QStringLiteral("is not a BMP file");
    }
    const std::int32_t fileWidth = LittleEndianAt(header, kWidthOffset, 4);
    // Bottom-up files store a positive height, top-down ones a negative one.
    const std::int32_t fileHeight = std::abs(LittleEndianAt(header, kHeightOffset, 4));
    if (fileWidth != width || fileHeight != height) {
        return QStringLiteral("is %1 x %2 pixels").arg(fileWidth).arg(fileHeight);
    }
    // The bit depth field is two bytes, unlike the four-byte size fields.
    const std::int32_t bitsPerPixel = LittleEndianAt(header, kBitsPerPixelOffset, 2);
    if (bitsPerPixel != 24) return QStringLiteral("has %1 bits per pixel").arg(bitsPerPixel);
    return {};
}

}  // namespace kel::map_picture
