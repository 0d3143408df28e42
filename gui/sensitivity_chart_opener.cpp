/*
 * Makes sensitivity chart windows through a module loaded on first use and held in a
 * function-local static.
 */
#include "sensitivity_chart_opener.h"

#include "toolkit/program_module.h"

namespace kel::gui {
namespace {

ProgramModule& Module() {
    static ProgramModule module(
        kSensitivityModuleName, kSensitivityEntryName,
        "The sensitivity chart cannot be shown: ", "the chart module is not installed");
    return module;
}

}  // namespace

SensitivityView& MakeSensitivityWindow() {
    // The entry is cast to SensitivityEntry and called to make one window.
    return *reinterpret_cast<SensitivityEntry>(Module().Entry())();
}

void UseSensitivityModuleAt(const QString& path) { Module().UseFileAt(path); }

}  // namespace kel::gui
