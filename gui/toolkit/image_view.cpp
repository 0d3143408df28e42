/*
 * The canvas callback queues an ordinary update for each drawn rectangle and also gathers it in
 * drawnSincePaint_, which ShowDrawingNow repaints at once and every paint empties.
 */
#include "image_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "pointer_pixel.h"

namespace kel::gui {

ImageView::ImageView(QWidget* parent)
    : QWidget(parent), canvas_(picture_, [this](QRect touched) {
          drawnSincePaint_ += touched;
          update(touched);
      }) {}

void ImageView::ShowDrawingNow() {
    if (drawnSincePaint_.isEmpty() || !isVisible()) return;
    repaint(drawnSincePaint_);
}

void ImageView::SetPicture(const Picture& picture) {
    picture_ = picture;
    canvas_.Reset();
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    // Emptied on any paint, so a later ShowDrawingNow covers only what was drawn after it.
    drawnSincePaint_ = QRegion();
    QPainter painter(this);
    // Only the part to repaint: a drawing updates just the rectangle it touched.
    painter.setClipRegion(event->region());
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
