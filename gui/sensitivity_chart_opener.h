// The "Sensitivity of this trip" entry of an assumption field's menu: the texts it shows,
// and the chart windows it makes, from a module loaded on first use.
#pragma once

#include <QString>

#include "sensitivity_module_entry.h"

namespace kel::gui {

// The menu entry's text, and why it is disabled when it is.
inline constexpr const char* kSensitivityItem = "Sensitivity of this trip\u2026";
inline constexpr const char* kNoTripYet =
    "Pick an origin and a destination on the map and press \"Show Route\" first.";
inline constexpr const char* kBicycleTrip =
    "The trip shown is a bicycle trip: it has no figures to chart.";

// A new, hidden chart window. Fails, naming what went wrong, when the chart module cannot
// be loaded.
SensitivityView& MakeSensitivityWindow();

// Loads the chart module from this file instead of the program's own folders: for running
// the windows from a build folder outside the program.
void UseSensitivityModuleAt(const QString& path);

}  // namespace kel::gui
