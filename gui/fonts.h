// The windows' fonts. They are designed for "MS Sans Serif", which Debian does not have; the
// stand-in is the installed sans-serif face whose widths come closest to it at the design
// character heights: FreeSans, then Liberation Sans, then DejaVu Sans as the last resort.
// Sizes are character heights in pixels.
#pragma once

#include <QFont>

#include "frontend/window_layout.h"

namespace kel::gui {

// The design face is a bitmap face, narrower at 8 point than any scalable stand-in at the
// same height: the figure fields take the stand-in one pixel smaller so that every figure
// text of the map's trips fits its field.
inline constexpr int kFigureFontPixels = 10;

QFont DesignFont(int pixelHeight, bool bold = false);

// The figure fields' font (Edit1 to Edit8).
QFont FigureFont();

// The family DesignFont uses on this machine.
QString DesignFamily();

// A line edit lays out its empty text in the application's font before it takes its own,
// which would load the default face just for that. While a window builds its controls
// under one of these, the application's font is the window's. Qt then counts the
// application font as the program's choice, so a desktop font changed while the program
// runs no longer reaches its message boxes and menus; they keep the font of the start.
class ApplicationFontWhileBuilding {
public:
    explicit ApplicationFontWhileBuilding(const QFont& font);
    ~ApplicationFontWhileBuilding();
    ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding&) = delete;
    ApplicationFontWhileBuilding& operator=(const ApplicationFontWhileBuilding&) = delete;

private:
    QFont previous_;
};

}  // namespace kel::gui
