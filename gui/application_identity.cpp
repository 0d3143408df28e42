#include "application_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

namespace kel::gui {

const char* ApplicationId() { return KEL_APP_ID; }

// The build compiles in one PNG per size, in the icon theme's NxN/apps folders.
QIcon ApplicationIcon() {
    QIcon icon;
    const QDir theme(QStringLiteral(":/icons/hicolor"));
    for (const QString& size : theme.entryList(QDir::Dirs)) {
        icon.addFile(theme.filePath(size + "/apps/" + ApplicationId() + ".png"));
    }
    return icon;
}

void SetApplicationIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
    QGuiApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace kel::gui
