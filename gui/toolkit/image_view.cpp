#include "image_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "pointer_pixel.h"

namespace kel::gui {

ImageView::ImageView(QWidget* parent) : QWidget(parent), canvas_(picture_, [this] { update(); }) {}

void ImageView::SetPicture(const Picture& picture) {
    picture_ = picture;
    canvas_.Reset();
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    picture_.PaintAt(painter);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit Pressed(PixelUnderPointer(*this, *event));
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit Pressed(PixelUnderPointer(*this, *event));
}

}  // namespace kel::gui
