// The flat grey panel on the right that the desktop program's controls stand on.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawSidePanel(QPainter& painter);

}  // namespace kel::map_picture
