#include "application_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QResource>
#include <QString>

#include "toolkit/program_pixels.h"

namespace kel::gui {

const char* ApplicationId() { return KEL_APP_ID; }

// The build compiles in the emblem at each size it is drawn at, as raw pixels named
// after the size: nothing to decode at start-up.
QIcon ApplicationIcon() {
    QIcon icon;
    const QDir raw(QStringLiteral(":/icons/raw"));
    for (const QString& file : raw.entryList(QDir::Files)) {
        const int side = file.section(QLatin1Char('.'), 0, 0).toInt();
        const QResource pixels(raw.filePath(file));
        const QImage image =
            PictureInProgramBytes(QByteArrayView(pixels.data(), pixels.size()), QSize(side, side),
                                  QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void SetApplicationIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
    QGuiApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace kel::gui
