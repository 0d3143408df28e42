// The image of a window's client area as the screen shows it: a bitmap of its size filled
// with the background colour, with the widget and its visible children painted in.
#pragma once

#include <QImage>

class QWidget;

namespace kel::gui {

QImage CaptureClientArea(QWidget& clientArea);

// Paints a hidden child control into such an image at its place, as it would look shown.
void DrawHiddenControl(QWidget& control, QImage& image);

}  // namespace kel::gui
