// Pictures as the desktop program carries them (the map, the window icon): raw pixels it
// uses straight from its own file, with nothing to decode at start-up.
#pragma once

#include <QImage>
#include <QString>

namespace kel::map_picture {

// Writes each pixel, row by row from the top, as the bytes blue, green, red and alpha,
// the colours not premultiplied: in memory, on a little-endian machine, exactly a QImage in
// Format_ARGB32, which is also what an X11 window icon holds, and for an opaque picture one
// in Format_RGB32.
// Empty on success, otherwise what went wrong.
QString WriteRawPixels(const QImage& picture, const QString& path);

}  // namespace kel::map_picture
