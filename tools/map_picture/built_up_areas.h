// Towns: a tinted built-up area with its own street grid, the densest in the city centre.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawBuiltUpAreas(QPainter& painter);

}  // namespace kel::map_picture
