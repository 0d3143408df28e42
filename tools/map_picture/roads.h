// The road network under the rail network: country roads, the arterial roads that
// radiate from the city centre, the ring road and the western motorway.
#pragma once

#include <QPainter>

namespace kel::map_picture {

void DrawRoads(QPainter& painter);

}  // namespace kel::map_picture
