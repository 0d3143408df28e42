// The faded road map inside the rounded frame on the left of the picture.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawRoadMap(QPainter& painter);

}  // namespace kel::map_picture
