/*
 * Wraps compiled-in pixel bytes as a QImage without copying when the machine is little-endian and
 * the bytes are aligned. Otherwise it converts them into a new image. With the uncopied image
 * travels a heap copy of the byte view, so the pages can be handed back once Qt frees the image's
 * data.
 */
#include "program_pixels.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QResource>
#include <QSysInfo>
#include <cstdint>

namespace kel::gui {
namespace {

constexpr qsizetype kBytesPerPixel = 4;

void ReleaseWhenUnused(void* pixels) {
    // PictureInProgramBytes allocated the view as the cleanup's argument, and it is deleted here
    // after its pages are released.
    auto* bytes = static_cast<QByteArrayView*>(pixels);
    ReleaseProgramBytes(*bytes);
    delete bytes;
}

// The slow way, for a machine whose words are big-endian or bytes that are not aligned
// as an image's memory must be.
QImage CopiedPicture(const uchar* pixels, QSize size, QImage::Format format) {
    QImage image(size, format);
    if (image.isNull()) return {};
    for (int y = 0; y < size.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, pixels += kBytesPerPixel) {
            // The source bytes are blue, green, red, alpha, while qRgba takes red first.
            out[x] = qRgba(pixels[2], pixels[1], pixels[0], pixels[3]);
        }
    }
    return image;
}

}  // namespace

QImage PictureInProgramBytes(QByteArrayView pixels, QSize size, QImage::Format format) {
    if (size.isEmpty() || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)) {
        return {};
    }
    const qsizetype bytesPerLine = qsizetype{size.width()} * kBytesPerPixel;
    // A width of 3 and a height of 2 need exactly 24 bytes; any other count gives a null image.
    if (pixels.size() != bytesPerLine * size.height()) return {};
    const auto* data = reinterpret_cast<const uchar*>(pixels.data());
    const bool usableInPlace = QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
                               reinterpret_cast<std::uintptr_t>(data) % alignof(QRgb) == 0;
    if (!usableInPlace) return CopiedPicture(data, size, format);
    return QImage(data, size.width(), size.height(), bytesPerLine, format, ReleaseWhenUnused,
                  new QByteArrayView(pixels));
}

QImage PictureInProgramResource(const QString& path, QSize size, QImage::Format format) {
    const QResource resource(path);
    return PictureInProgramBytes(QByteArrayView(resource.data(), resource.size()), size, format);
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
