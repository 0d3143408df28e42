// The region's natural shapes: the bay, the river Sel and its tributary, the lake and
// the island. Several layers need them (water is drawn once, streets must stop at it),
// so they are defined in one place.
#pragma once

#include <QPainterPath>

namespace kel::map_picture {

inline constexpr double kRiverWidth = 7;
inline constexpr double kTributaryWidth = 3.5;

QPainterPath SeaArea();
QPainterPath IslandArea();
QPainterPath LakeArea();
QPainterPath RiverCourse();
QPainterPath TributaryCourse();

// Everything wet, with the rivers as their drawn width; land features are cut by it.
QPainterPath WaterArea();

}  // namespace kel::map_picture
