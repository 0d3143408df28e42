// The trip the last "Show Route" planned, as the main window announces it to whatever
// follows the trip on show (the sensitivity charts): its two points and its kind.
#pragma once

#include "core/trip_types.h"

namespace kel::gui {

struct ShownTrip {
    MapPoint origin;
    MapPoint destination;
    TripKind kind = TripKind::Bicycle;
    friend bool operator==(const ShownTrip&, const ShownTrip&) = default;
};

}  // namespace kel::gui
