// Where a chart window opens: on the screen, no larger than it, and beside the main
// window's buttons and figures rather than over them where the screen has room.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace kel::gui {

struct ChartPlacementRequest {
    QRect available;      // the screen's area for windows
    QSize wanted;         // the window's size with its frame
    QSize smallest;       // the least it can be shown at beside the controls
    QRect keepClear;      // the main window's buttons and figures, on the screen
    QList<QPoint> taken;  // where other chart windows stand, frame corner first
};

// The window's frame rectangle: to the right of the controls, or else to their left, in
// whichever side gives it the more room, when that side holds its smallest size; else on
// the screen's left edge. Never larger than the screen, and moved on diagonally from a
// place another chart window already takes.
QRect PlaceChartWindow(const ChartPlacementRequest& request);

}  // namespace kel::gui
