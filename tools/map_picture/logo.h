// The "KEL Diraderodu" logo above the panel: a small railcar under its wire, beside the
// name; and the square emblem drawn from it.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawLogo(QPainter& painter);

// The logo's railcar on a rounded square of the map's ground colour, filling a square of
// the given side at the painter's origin: the application's icon.
void DrawEmblem(QPainter& painter, double side);

}  // namespace kel::map_picture
