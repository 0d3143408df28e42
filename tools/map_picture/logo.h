// The "KEL Diraderodu" logo above the panel: a small railcar under its wire, beside the
// name.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawLogo(QPainter& painter);

}  // namespace kel::map_picture
