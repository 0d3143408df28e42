// What the program and its sensitivity chart module agree on: the module's file name and
// the one function it exports, which opens a chart window for a computed sweep.
#pragma once

namespace kel::charts {
struct TripSweep;
}

namespace kel::gui {

inline constexpr const char* kSensitivityModuleName = "kel-sensitivity.so";
// Must match the name the module defines its entry under.
inline constexpr const char* kSensitivityEntryName = "kel_open_sensitivity_window";
using SensitivityEntry = void (*)(const charts::TripSweep*);

}  // namespace kel::gui
