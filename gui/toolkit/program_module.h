// The program's own modules: shared libraries loaded when a feature is first used, so that
// the Qt libraries only that feature needs stay out of every start of the program.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kel::gui {

class ProgramModule {
public:
    // The module's file name and the name of the one function it exports.
    ProgramModule(const char* fileName, const char* entryName);

    // The exported function, loading the module on first use, from beside the program in a
    // build folder or from its module folder once installed. The module stays loaded: what
    // it made may outlive the call. Null when it cannot be loaded; `problem` then says why,
    // or is empty when the module is nowhere to be found.
    QFunctionPointer Entry(QString& problem);

    // Loads the module from this file instead of the program's own folders: for running
    // the windows from a build folder outside the program.
    void UseFileAt(const QString& path);

private:
    QString fileName_;
    const char* entryName_;
    QString overridePath_;
    QFunctionPointer entry_ = nullptr;
};

}  // namespace kel::gui
