// The ground of the road map: land, the bay with its harbour piers, the island, the lake
// and the rivers.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawLand(QPainter& painter);
void DrawWater(QPainter& painter);

}  // namespace kel::map_picture
