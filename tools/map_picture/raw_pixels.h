// The map as the desktop program carries it: raw pixels it shows straight from its own
// file, with nothing to decode at start-up.
#pragma once

#include <QImage>
#include <QString>

namespace kel::map_picture {

// Writes each pixel, row by row from the top, as the bytes blue, green, red and 255: in
// memory, on a little-endian machine, exactly a QImage in Format_RGB32. Empty on
// success, otherwise what went wrong.
QString WriteRawPixels(const QImage& picture, const QString& path);

}  // namespace kel::map_picture
