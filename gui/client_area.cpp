#include "client_area.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace kel::gui {

QScrollArea* AddScrollArea(QWidget& window) {
    auto* scroll = new QScrollArea(&window);
    scroll->setFrameShape(QFrame::NoFrame);
    // The bare client area takes no keyboard focus: a press on it leaves the focus where it
    // was.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return scroll;
}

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
