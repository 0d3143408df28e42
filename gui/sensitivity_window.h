// A window of its own with the sensitivity chart of the last trip shown: its figures over
// the whole range of one assumption, with a button that saves the chart as SVG or PNG.
#pragma once

#include <QWidget>

#include "charts/trip_sweep.h"

namespace kel::gui {

class SensitivityWindow : public QWidget {
public:
    // A top-level, non-modal window that deletes itself when closed.
    explicit SensitivityWindow(charts::TripSweep sweep);

private:
    void Save();

    charts::TripSweep sweep_;
};

// The menu entry's text, and why it is disabled when it is.
inline constexpr const char* kSensitivityItem = "Sensitivity of this trip\u2026";
inline constexpr const char* kNoTripYet =
    "Pick an origin and a destination on the map and press \"Show Route\" first.";
inline constexpr const char* kBicycleTrip =
    "The trip shown is a bicycle trip: it has no figures to chart.";

}  // namespace kel::gui
