#include "program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace kel::gui {

ProgramModule::ProgramModule(const char* fileName, const char* entryName)
    : fileName_(QString::fromLatin1(fileName)), entryName_(entryName) {}

QFunctionPointer ProgramModule::Entry(QString& problem) {
    problem.clear();
    if (entry_ != nullptr) return entry_;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList candidates =
        !overridePath_.isEmpty()
            ? QStringList{overridePath_}
            : QStringList{programFolder.filePath(fileName_),
                          QDir::cleanPath(programFolder.filePath(
                              QStringLiteral(KEL_MODULE_DIR_FROM_BIN "/") + fileName_))};
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate)) continue;
        QLibrary module(candidate);
        entry_ = module.resolve(entryName_);
        if (entry_ != nullptr) return entry_;
        problem = module.errorString();
    }
    return nullptr;
}

void ProgramModule::UseFileAt(const QString& path) {
    overridePath_ = path;
    entry_ = nullptr;
}

}  // namespace kel::gui
