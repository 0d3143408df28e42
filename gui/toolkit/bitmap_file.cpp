/*
 * Checks a bitmap's headers at fixed little-endian offsets, works out the padded row length and
 * that every row lies inside the bytes, then copies the rows into an RGB32 picture.
 * ReleaseProgramBytes stands apart: it narrows the byte range to whole pages and tells the kernel
 * their contents are not needed.
 */
#include "bitmap_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QtEndian>
#include <cstdint>

namespace kel::gui {
namespace {

constexpr qsizetype kFileHeaderBytes = 14;
// The info header's own size, read at offset 14, must equal this, which selects the 40-byte layout
// whose fields are read below.
constexpr qsizetype kInfoHeaderBytes = 40;

template <typename T>
T Field(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.data() + offset);
}

}  // namespace

QImage ReadPlainBitmap(QByteArrayView bytes) {
    if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M' ||
        Field<std::uint32_t>(bytes, 14) != kInfoHeaderBytes) {
        return {};
    }
    const auto pixelsAt = static_cast<qsizetype>(Field<std::uint32_t>(bytes, 10));
    const std::int32_t width = Field<std::int32_t>(bytes, 18);
    const std::int32_t height = Field<std::int32_t>(bytes, 22);
    const std::uint16_t planes = Field<std::uint16_t>(bytes, 26);
    const std::uint16_t bitsPerPixel = Field<std::uint16_t>(bytes, 28);
    const std::uint32_t compression = Field<std::uint32_t>(bytes, 30);
    // Only bottom-up rows (positive height) of plain 24-bit pixels.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || planes != 1 ||
        bitsPerPixel != 24 || compression != 0) {
        return {};
    }
    // Each row is padded to a multiple of four bytes: width 5 gives 15 bytes, rounded up to 16.
    const qsizetype rowBytes = (static_cast<qsizetype>(width) * 3 + 3) / 4 * 4;
    // Dividing the remaining bytes by the row length, rather than multiplying height by it, cannot
    // overflow.
    if (pixelsAt < kFileHeaderBytes + kInfoHeaderBytes || pixelsAt > bytes.size() ||
        (bytes.size() - pixelsAt) / rowBytes < height) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const auto* source = reinterpret_cast<const uchar*>(bytes.data() + pixelsAt);
    for (int y = 0; y < height; ++y) {
        // File rows run bottom-up, so picture row y comes from file row height-1-y.
        const uchar* in = source + static_cast<qsizetype>(height - 1 - y) * rowBytes;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each pixel is stored blue, green, red.
        for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
    // The file's resolution, as the general reader keeps it.
    image.setDotsPerMeterX(Field<std::int32_t>(bytes, 38));
    image.setDotsPerMeterY(Field<std::int32_t>(bytes, 42));
    return image;
}

void ReleaseProgramBytes(QByteArrayView bytes) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t end = begin + static_cast<std::uintptr_t>(bytes.size());
    // Only the pages wholly inside the bytes: the ones at either end may hold other data.
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = end / pageSize * pageSize;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace kel::gui
