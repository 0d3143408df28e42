// The picture an image control shows: a bitmap that can be drawn on, or a vector picture
// (SVG) that can only be shown. Either is painted unscaled from its top-left corner.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "vector_picture.h"

class QPainter;

namespace kel::gui {

class Picture {
public:
    Picture() = default;
    static Picture FromBitmap(const QImage& image);
    static Picture FromVector(std::shared_ptr<const VectorPicture> vector);

    bool IsBitmap() const { return !bitmap_.isNull(); }
    bool IsEmpty() const { return bitmap_.isNull() && !vector_; }
    QSize Size() const;
    QImage& Bitmap() { return bitmap_; }
    const QImage& Bitmap() const { return bitmap_; }
    void PaintAt(QPainter& painter) const;

private:
    QImage bitmap_;
    std::shared_ptr<const VectorPicture> vector_;
};

}  // namespace kel::gui
