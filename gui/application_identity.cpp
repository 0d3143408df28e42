#include "application_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace kel::gui {

const char* ApplicationId() { return KEL_APP_ID; }

// The build compiles in one PNG per size, in the icon theme's NxN/apps folders. They are
// read as PNG without guessing: guessing asks, and so loads, every image format plugin,
// which took a tenth of the start-up time.
QIcon ApplicationIcon() {
    QIcon icon;
    const QDir theme(QStringLiteral(":/icons/hicolor"));
    for (const QString& size : theme.entryList(QDir::Dirs)) {
        QImageReader reader(theme.filePath(size + "/apps/" + ApplicationId() + ".png"), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void SetApplicationIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
    QGuiApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace kel::gui
