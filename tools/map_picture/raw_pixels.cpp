/*
 * Converts a picture to unpremultiplied ARGB32 and writes it with no header, one pixel at a time
 * as blue, green, red, alpha. The function returns an empty text on success, or the path with a
 * message when opening or writing fails.
 */
#include "raw_pixels.h"

#include <QByteArray>
#include <QFile>

namespace kel::map_picture {

QString WriteRawPixels(const QImage& picture, const QString& path) {
    const QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    bytes.reserve(qsizetype{rgb.width()} * rgb.height() * 4);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The bytes are appended one by one in blue, green, red, alpha order, so the file's
            // layout does not depend on the host's byte order.
            bytes.append(static_cast<char>(qBlue(row[x])));
            bytes.append(static_cast<char>(qGreen(row[x])));
            bytes.append(static_cast<char>(qRed(row[x])));
            bytes.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    QFile file(path);
    // A short write also counts as failure; the file may then be left partly written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return path + QStringLiteral(" could not be written");
    }
    return {};
}

}  // namespace kel::map_picture
