#include "window_capture.h"

#include <QWidget>

namespace kel::gui {

QImage CaptureClientArea(QWidget& clientArea) {
    QImage image(clientArea.size(), QImage::Format_RGB32);
    image.fill(clientArea.palette().color(QPalette::Window));
    clientArea.render(&image);
    return image;
}

}  // namespace kel::gui
