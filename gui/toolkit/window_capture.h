// The image of a window's client area as the screen shows it: a bitmap filled with the
// background colour, with the widget and its visible children painted in.
#pragma once

#include <QImage>
#include <QSize>

class QWidget;

namespace kel::gui {

// The area's top-left part of the given size, with every control drawn as it looks with
// the pointer elsewhere.
QImage CaptureClientArea(QWidget& clientArea, QSize size);

// Paints a hidden child control into such an image at its place, as it would look shown.
void DrawHiddenControl(QWidget& control, QImage& image);

}  // namespace kel::gui
