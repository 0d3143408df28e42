// Drawing into an image control's picture with a pen and a brush that persist from one
// call to the next. Every call on a picture that is no bitmap fails with
// "Can only modify an image if it contains a bitmap".
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <functional>

#include "picture.h"

namespace kel::gui {

inline constexpr const char* kNotABitmapMessage =
    "Can only modify an image if it contains a bitmap";

class Canvas {
public:
    // changed is called after every drawing with the rectangle it may have touched, so that
    // the control shows it at once and repaints nothing else.
    Canvas(Picture& picture, std::function<void(QRect)> changed);

    // A fresh picture starts with a black pen of width 1 and a white brush.
    void Reset();

    void SetPenColour(QColor colour);
    void SetPenWidth(int width);
    void SetBrushColour(QColor colour);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The ellipse inscribed in the rectangle of two opposite corners, outlined with the pen
    // and filled with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);

private:
    QImage& Target();

    Picture& picture_;
    std::function<void(QRect)> changed_;
    QColor penColour_;
    int penWidth_ = 1;
    QColor brushColour_;
    QPoint current_;
};

}  // namespace kel::gui
