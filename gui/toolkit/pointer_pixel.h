// The pixel under the pointer. On a screen scaled by 1.5 or 2 a device pixel lies between
// whole logical pixels (device pixel 321 at factor 2 is logical 160.5, inside pixel 160).
// The pixel is the one the position lies in, not the nearest corner that rounding gives.
#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QWidget>
#include <QtMath>
#include <cmath>

namespace kel::gui {

// Qt rounds the position it gives a widget's mouse event to whole logical pixels (161) and
// keeps the fraction only in the position within the window (the scene). A coordinate taken
// from the scene is used when it rounds to the widget's own one; when it does not, the event
// was made for the widget directly (as tests do) and its own position is the exact one.
inline QPoint PixelUnderPointer(const QWidget& receiver, const QMouseEvent& event) {
    const QPointF own = event.position();
    const QPointF fromScene =
        event.scenePosition() - QPointF(receiver.mapTo(receiver.window(), QPoint(0, 0)));
    const auto exact = [](qreal ownCoordinate, qreal sceneCoordinate) {
        return std::abs(sceneCoordinate - ownCoordinate) <= 0.5 ? sceneCoordinate : ownCoordinate;
    };
    return {qFloor(exact(own.x(), fromScene.x())), qFloor(exact(own.y(), fromScene.y()))};
}

}  // namespace kel::gui
