// The pixel under the pointer. Event positions are in logical pixels and, on a screen
// scaled by 1.5 or 2, fall between whole ones (a device pixel at 0.5 lies in pixel 0):
// the pixel is the one the position lies in, not the nearest corner that rounding gives.
#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QtMath>

namespace kel::gui {

inline QPoint PixelUnderPointer(const QMouseEvent& event) {
    const QPointF at = event.position();
    return {qFloor(at.x()), qFloor(at.y())};
}

}  // namespace kel::gui
