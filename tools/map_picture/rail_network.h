// The rail network over the road map: every link as a straight green line and every
// junction as a yellow ball centred on its pixel position from the core.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawRailNetwork(QPainter& painter);

}  // namespace kel::map_picture
