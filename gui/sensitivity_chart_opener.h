// The "Sensitivity of this trip" entry of an assumption field's menu: the texts it shows,
// and the chart windows it makes, from a module loaded on first use.
#pragma once

#include <QString>

#include "charts/chart_subject.h"
#include "sensitivity_module_entry.h"

namespace kel::gui {

using charts::kBicycleTrip;
using charts::kNoTripYet;
using charts::kSensitivityItem;

// A new, hidden chart window. Fails, naming what went wrong, when the chart module cannot
// be loaded.
SensitivityView& MakeSensitivityWindow();

// Loads the chart module from this file instead of the program's own folders: for running
// the windows from a build folder outside the program.
void UseSensitivityModuleAt(const QString& path);

}  // namespace kel::gui
