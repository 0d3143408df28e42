// The entry point of the sensitivity chart module. Qt Charts and what it brings with it
// are loaded only when the user first asks for a chart, not at every start of the program.
#include <QtGlobal>

#include "charts/trip_sweep.h"
#include "sensitivity_module_entry.h"
#include "sensitivity_window.h"

extern "C" Q_DECL_EXPORT void kel_open_sensitivity_window(const kel::charts::TripSweep* sweep) {
    auto* window = new kel::gui::SensitivityWindow(*sweep);
    window->show();
    window->raise();
    window->activateWindow();
}
