// The whole built-in picture: road map with the rail network on the left, panel and
// logo on the right, all on the dark blue ground.
#pragma once

#include <QImage>

namespace kel::map_picture {

// 915 x 730 pixels in 24-bit colour.
QImage DrawMapPicture();

}  // namespace kel::map_picture
