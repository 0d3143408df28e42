#include "sensitivity_chart_opener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include "core/failure.h"
#include "sensitivity_module_entry.h"

namespace kel::gui {
namespace {

struct ModuleChoice {
    QString overridePath;
    SensitivityEntry loaded = nullptr;
};

ModuleChoice& Module() {
    static ModuleChoice module;
    return module;
}

// Beside the program in a build folder; in its library folder once installed.
QStringList ModuleCandidates() {
    if (!Module().overridePath.isEmpty()) return {Module().overridePath};
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kSensitivityModuleName);
    return {programFolder.filePath(name), QDir::cleanPath(programFolder.filePath(
                                              QStringLiteral(KEL_MODULE_DIR_FROM_BIN "/") + name))};
}

// The module stays loaded once loaded: its windows may outlive the call that opened them.
SensitivityEntry LoadEntry() {
    SensitivityEntry& entry = Module().loaded;
    if (entry != nullptr) return entry;
    QString problem = QStringLiteral("the chart module is not installed");
    for (const QString& candidate : ModuleCandidates()) {
        if (!QFileInfo::exists(candidate)) continue;
        QLibrary module(candidate);
        entry = reinterpret_cast<SensitivityEntry>(module.resolve(kSensitivityEntryName));
        if (entry != nullptr) return entry;
        problem = module.errorString();
    }
    throw Failure("The sensitivity chart cannot be shown: " + problem.toStdString());
}

}  // namespace

void OpenSensitivityWindow(const charts::TripSweep& sweep) { LoadEntry()(&sweep); }

void UseSensitivityModuleAt(const QString& path) { Module() = {path, nullptr}; }

}  // namespace kel::gui
