#include "picture.h"

#include <QPainter>

namespace kel::gui {

Picture Picture::FromBitmap(const QImage& image) {
    Picture picture;
    // One fixed pixel format whatever the source had (1-bit, paletted, 16-bit...), so
    // drawing behaves the same on every picture.
    picture.bitmap_ = image.convertToFormat(QImage::Format_RGB32);
    return picture;
}

Picture Picture::FromVector(std::shared_ptr<const VectorPicture> vector) {
    Picture picture;
    picture.vector_ = std::move(vector);
    return picture;
}

QSize Picture::Size() const {
    if (!bitmap_.isNull()) return bitmap_.size();
    if (vector_) return vector_->DesignSize();
    return {};
}

void Picture::PaintAt(QPainter& painter) const {
    if (!bitmap_.isNull()) {
        painter.drawImage(0, 0, bitmap_);
    } else if (vector_) {
        vector_->PaintAt(painter);
    }
}

}  // namespace kel::gui
