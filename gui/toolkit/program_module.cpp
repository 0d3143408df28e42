/*
 * Finds a module's exported function on first request and keeps it for later calls. It tries an
 * override file alone, or else the file beside the program and then the one in the module folder.
 * UseFileAt resets that cache.
 */
#include "program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <utility>

namespace kel::gui {

ProgramModule::ProgramModule(const char* fileName, const char* entryName, std::string unavailable,
                             std::string absent)
    : fileName_(QString::fromLatin1(fileName)),
      entryName_(entryName),
      unavailable_(std::move(unavailable)),
      absent_(std::move(absent)) {}

QFunctionPointer ProgramModule::Entry() {
    if (entry_ != nullptr) return entry_;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList candidates =
        !overridePath_.isEmpty()
            ? QStringList{overridePath_}
            : QStringList{programFolder.filePath(fileName_),
                          QDir::cleanPath(programFolder.filePath(
                              QStringLiteral(KEL_MODULE_DIR_FROM_BIN "/") + fileName_))};
    // A file that exists but fails to give the entry replaces the not-installed message with the
    // loader's own error, and the last such failure is the one reported.
    std::string problem = absent_;
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate)) continue;
        QLibrary module(candidate);
        entry_ = module.resolve(entryName_);
        if (entry_ != nullptr) return entry_;
        problem = module.errorString().toStdString();
    }
    throw ModuleUnavailable(unavailable_ + problem);
}

void ProgramModule::UseFileAt(const QString& path) {
    overridePath_ = path;
    // Cleared so that the next Entry loads from the new path.
    entry_ = nullptr;
}

}  // namespace kel::gui
