// What the program and its sensitivity chart module agree on: the module's file name, the
// one function it exports, and the window it makes, as the program drives it.
#pragma once

#include <string>

class QSize;
class QWidget;

namespace kel::charts {
struct SensitivityChart;
struct TripSweep;
}  // namespace kel::charts

namespace kel::gui {

// A chart window, made hidden by the module; it deletes itself when closed.
class SensitivityView {
public:
    virtual QWidget& Window() = 0;
    // Draws the sweep's chart. A notice, when not empty, stands above the chart and says
    // what it shows when that is not the trip on show (an earlier one, say).
    virtual void Show(const charts::TripSweep& sweep, const std::string& notice) = 0;
    // The least size, frame apart, at which the chart still reads well: smaller, it is
    // drawn smaller as a whole.
    virtual QSize SmallestReadableSize() const = 0;
    // What it shows now: the chart and the notice.
    virtual const charts::SensitivityChart& Chart() const = 0;
    virtual std::string Notice() const = 0;

protected:
    ~SensitivityView() = default;
};

inline constexpr const char* kSensitivityModuleName = "kel-sensitivity.so";
// Must match the name the module defines its entry under.
inline constexpr const char* kSensitivityEntryName = "kel_make_sensitivity_window";
using SensitivityEntry = SensitivityView* (*)();

}  // namespace kel::gui
