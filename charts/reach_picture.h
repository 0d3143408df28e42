// A reach map drawn over the map picture: the colours of the measure, half see-through so
// that the rail network stays readable, contour lines at the classes' round bounds, the
// origin's marker, a title above, and a legend beside it with the scale, its unit and the
// greys of the points without a value.
#pragma once

#include <QImage>
#include <string>

#include "charts/reach_map.h"
#include "charts/reach_scale.h"

namespace kel::charts {

// The map picture with the measure laid over it, at the picture's size.
QImage ReachOverlay(const ReachMap& map, const ReachScale& scale, const QImage& mapPicture);

// The whole picture: the overlay, the title and the legend.
QImage ReachPicture(const ReachMap& map, const QImage& mapPicture, const std::string& title);

}  // namespace kel::charts
