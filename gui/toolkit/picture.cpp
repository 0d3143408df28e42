#include "picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kel::gui {

Picture Picture::FromBitmap(const QImage& image) {
    Picture picture;
    // One fixed pixel format whatever the source had (1-bit, paletted, 16-bit...), so
    // drawing behaves the same on every picture.
    picture.bitmap_ = image.convertToFormat(QImage::Format_RGB32);
    return picture;
}

Picture Picture::FromVector(std::shared_ptr<QSvgRenderer> renderer) {
    Picture picture;
    picture.vector_ = std::move(renderer);
    return picture;
}

QSize Picture::Size() const {
    if (!bitmap_.isNull()) return bitmap_.size();
    if (vector_) return vector_->defaultSize();
    return {};
}

void Picture::PaintAt(QPainter& painter) const {
    if (!bitmap_.isNull()) {
        painter.drawImage(0, 0, bitmap_);
    } else if (vector_) {
        vector_->render(&painter, QRectF(QPointF(0, 0), QSizeF(vector_->defaultSize())));
    }
}

}  // namespace kel::gui
