#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kel::gui {
namespace {

// The first of the design face and its stand-ins that the machine has. Asking fontconfig
// for the design face directly would give whatever it falls back to, not the closest face.
QString DesignFace() {
    static const QString face = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"}) {
            if (installed.contains(QString::fromLatin1(candidate), Qt::CaseInsensitive)) {
                return QString::fromLatin1(candidate);
            }
        }
        return QString();
    }();
    return face;
}

}  // namespace

QFont DesignFont(int pixelHeight, bool bold) {
    QFont font(DesignFace());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace kel::gui
