#include "canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "core/failure.h"

namespace kel::gui {

Canvas::Canvas(Picture& picture, std::function<void(QRect)> changed)
    : picture_(picture), changed_(std::move(changed)) {
    Reset();
}

void Canvas::Reset() {
    penColour_ = Qt::black;
    penWidth_ = 1;
    brushColour_ = Qt::white;
    current_ = QPoint(0, 0);
}

QImage& Canvas::Target() {
    if (!picture_.IsBitmap()) throw Failure(kNotABitmapMessage);
    return picture_.Bitmap();
}

void Canvas::SetPenColour(QColor colour) {
    Target();
    penColour_ = colour;
}

void Canvas::SetPenWidth(int width) {
    Target();
    penWidth_ = width;
}

void Canvas::SetBrushColour(QColor colour) {
    Target();
    brushColour_ = colour;
}

void Canvas::MoveTo(int x, int y) {
    Target();
    current_ = QPoint(x, y);
}

namespace {

// Solid lines with round ends, no antialiasing: every drawn pixel has the exact colour.
QPen SolidPen(QColor colour, int width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A drawn shape's rectangle grown by the pen reaching out from its outline, with a pixel
// to spare for rounding.
QRect Grown(QRect shape, int penWidth) {
    const int reach = std::max(penWidth, 1) / 2 + 1;
    return shape.adjusted(-reach, -reach, reach, reach);
}

}  // namespace

void Canvas::LineTo(int x, int y) {
    QPainter painter(&Target());
    painter.setPen(SolidPen(penColour_, penWidth_));
    painter.drawLine(current_, QPoint(x, y));
    painter.end();
    const QRect touched = QRect(current_, QPoint(x, y)).normalized();
    current_ = QPoint(x, y);
    changed_(Grown(touched, penWidth_));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    QPainter painter(&Target());
    painter.setPen(SolidPen(penColour_, penWidth_));
    painter.setBrush(brushColour_);
    // The rectangle excludes its right and bottom edges: (x-5, y-5)..(x+5, y+5) gives a
    // circle 10 pixels across.
    const QRect bounds(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    painter.drawEllipse(bounds);
    painter.end();
    changed_(Grown(bounds, penWidth_));
}

}  // namespace kel::gui
