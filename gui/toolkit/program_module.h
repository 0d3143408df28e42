// The program's own modules: shared libraries loaded when a feature is first used, so that
// the Qt libraries only that feature needs stay out of every start of the program.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

#include "core/failure.h"

namespace kel::gui {

// A module that cannot be loaded; the message names the feature it serves and why.
class ModuleUnavailable : public Failure {
public:
    using Failure::Failure;
};

class ProgramModule {
public:
    // The module's file name, the name of the one function it exports, the start of the
    // failure's message ("The sensitivity chart cannot be shown: ") and its end when the
    // module is nowhere to be found ("the chart module is not installed").
    ProgramModule(const char* fileName, const char* entryName, std::string unavailable,
                  std::string absent);

    // The exported function, loading the module on first use, from beside the program in a
    // build folder or from its module folder once installed. The module stays loaded: what
    // it made may outlive the call. Fails with ModuleUnavailable when it cannot be loaded.
    QFunctionPointer Entry();

    // Loads the module from this file instead of the program's own folders: for running
    // the windows from a build folder outside the program.
    void UseFileAt(const QString& path);

private:
    QString fileName_;
    const char* entryName_;
    std::string unavailable_;
    std::string absent_;
    QString overridePath_;
    QFunctionPointer entry_ = nullptr;
};

}  // namespace kel::gui
