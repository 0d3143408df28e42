// Woods on the hills round the region and parks inside the towns.
#pragma once

#include <QPainter>

namespace kel::map_picture {

// Woods lie under the towns and parks on top of them.
void DrawWoods(QPainter& painter);
void DrawParks(QPainter& painter);

}  // namespace kel::map_picture
