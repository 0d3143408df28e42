#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace kel::gui {

// Measured at 19 pixels bold against the design widths of the main window's captions,
// FreeSans runs 3 to 10 pixels short of them, Liberation Sans 6 to 11 and DejaVu Sans 12 to
// 25 pixels over. Asking fontconfig for the design face directly would give whatever it
// falls back to, not the closest face.
QString DesignFamily() {
    static const QString face = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"FreeSans", "Liberation Sans", "DejaVu Sans"}) {
            if (installed.contains(QString::fromLatin1(candidate), Qt::CaseInsensitive)) {
                return QString::fromLatin1(candidate);
            }
        }
        return QString();
    }();
    return face;
}

QFont DesignFont(int pixelHeight, bool bold) {
    QFont font(DesignFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont FigureFont() { return DesignFont(kFigureFontPixels); }

ApplicationFontWhileBuilding::ApplicationFontWhileBuilding(const QFont& font)
    : previous_(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
}

ApplicationFontWhileBuilding::~ApplicationFontWhileBuilding() {
    QGuiApplication::setFont(previous_);
}

}  // namespace kel::gui
