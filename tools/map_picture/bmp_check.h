// Reads back the header of a written BMP file. The desktop program embeds the picture
// as-is, so a file that Qt chose to write in another depth must fail the build.
#pragma once

#include <QString>

namespace kel::map_picture {

// Empty when the file is a BMP of the given size at 24 bits per pixel, otherwise what
// is wrong with it.
QString CheckBmpFile(const QString& path, int width, int height);

}  // namespace kel::map_picture
