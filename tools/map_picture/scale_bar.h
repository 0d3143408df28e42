// The "10 km" scale bar near the bottom of the map.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawScaleBar(QPainter& painter);

}  // namespace kel::map_picture
