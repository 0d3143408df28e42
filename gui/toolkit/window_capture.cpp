#include "window_capture.h"

#include <QList>
#include <QWidget>

namespace kel::gui {

QImage CaptureClientArea(QWidget& clientArea, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(clientArea.palette().color(QPalette::Window));
    // Styles draw a control under the pointer lit up. Only the flag is lifted for the
    // picture: no event is sent, and nothing is repainted.
    QList<QWidget*> underPointer;
    for (QWidget* control : clientArea.findChildren<QWidget*>()) {
        if (control->testAttribute(Qt::WA_UnderMouse)) underPointer << control;
    }
    for (QWidget* control : underPointer) control->setAttribute(Qt::WA_UnderMouse, false);
    clientArea.render(&image, QPoint(), QRegion(QRect(QPoint(), size)));
    for (QWidget* control : underPointer) control->setAttribute(Qt::WA_UnderMouse, true);
    return image;
}

void DrawHiddenControl(QWidget& control, QImage& image) {
    // Without its own background: what lies under its rounded corners is already there.
    control.render(&image, control.pos(), QRegion(), QWidget::DrawChildren);
}

}  // namespace kel::gui
