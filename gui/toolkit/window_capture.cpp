#include "window_capture.h"

#include <QWidget>

namespace kel::gui {

QImage CaptureClientArea(QWidget& clientArea) {
    QImage image(clientArea.size(), QImage::Format_RGB32);
    image.fill(clientArea.palette().color(QPalette::Window));
    clientArea.render(&image);
    return image;
}

void DrawHiddenControl(QWidget& control, QImage& image) {
    // Without its own background: what lies under its rounded corners is already there.
    control.render(&image, control.pos(), QRegion(), QWidget::DrawChildren);
}

}  // namespace kel::gui
