#include "client_area.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace kel::gui {

ClientArea::ClientArea(QWidget* parent, std::function<void(QPoint)> pressed,
                       std::function<void(QSize)> resized)
    : QWidget(parent), pressed_(std::move(pressed)), resized_(std::move(resized)) {}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressed_(event->pos());
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    pressed_(event->pos());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    resized_(event->size());
}

}  // namespace kel::gui
