// The windows' background: the classic button-face grey, which is also the colour of the
// map picture's panel, so that opaque labels merge with the panel.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace kel::gui {

inline const QColor kButtonFace(212, 208, 200);

inline void SetButtonFaceBackground(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, kButtonFace);
    palette.setColor(QPalette::Button, kButtonFace);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace kel::gui
