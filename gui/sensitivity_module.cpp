// The entry point of the sensitivity chart module. Qt SVG and the chart's drawing are
// loaded only when the user first asks for a chart, not at every start of the program.
#include <QtGlobal>

#include "sensitivity_module_entry.h"
#include "sensitivity_window.h"

extern "C" Q_DECL_EXPORT kel::gui::SensitivityView* kel_make_sensitivity_window() {
    return new kel::gui::SensitivityWindow;
}
