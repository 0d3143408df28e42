// District, water and wood names in small faded lettering.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawPlaceNames(QPainter& painter);

}  // namespace kel::map_picture
