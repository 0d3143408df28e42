#include "sensitivity_chart_opener.h"

#include "core/failure.h"
#include "sensitivity_module_entry.h"
#include "toolkit/program_module.h"

namespace kel::gui {
namespace {

ProgramModule& Module() {
    static ProgramModule module(kSensitivityModuleName, kSensitivityEntryName);
    return module;
}

SensitivityEntry LoadEntry() {
    QString problem;
    if (const QFunctionPointer entry = Module().Entry(problem)) {
        return reinterpret_cast<SensitivityEntry>(entry);
    }
    if (problem.isEmpty()) problem = QStringLiteral("the chart module is not installed");
    throw Failure("The sensitivity chart cannot be shown: " + problem.toStdString());
}

}  // namespace

void OpenSensitivityWindow(const charts::TripSweep& sweep) { LoadEntry()(&sweep); }

void UseSensitivityModuleAt(const QString& path) { Module().UseFileAt(path); }

}  // namespace kel::gui
