/*
 * Computes a chart window's frame rectangle on the screen: it picks the side of the controls with
 * more room, narrows the window to fit that side when that side can hold it, and then steps the
 * top-left corner diagonally away from corners where other chart windows already stand.
 */
#include "chart_placement.h"

#include <algorithm>

namespace kel::gui {
namespace {

constexpr int kGap = 8;
constexpr int kCascade = 28;

// The part of the screen beside the controls on one side, full height.
QRect Beside(const QRect& available, const QRect& keepClear, bool right) {
    // Each strip begins kGap pixels past the controls' edge, clamped to the screen; with no room
    // on a side the strip's width is zero or less, so that side never wins.
    if (right) {
        return QRect(
            QPoint(std::max(available.left(), keepClear.right() + 1 + kGap), available.top()),
            available.bottomRight());
    }
    return QRect(
        available.topLeft(),
        QPoint(std::min(available.right(), keepClear.left() - 1 - kGap), available.bottom()));
}

QPoint Cascaded(QPoint corner, const ChartPlacementRequest& request, QSize size) {
    const QPoint last(request.available.right() - size.width() + 1,
                      request.available.bottom() - size.height() + 1);
    // Steps only while the corner equals a taken corner exactly and can still move; each
    // coordinate stops at the last one that keeps the window on the screen, e.g. 1520 for a window
    // 400 wide on a screen ending at x 1919.
    while (request.taken.contains(corner) && (corner.x() < last.x() || corner.y() < last.y())) {
        corner = QPoint(std::min(corner.x() + kCascade, last.x()),
                        std::min(corner.y() + kCascade, last.y()));
    }
    return corner;
}

}  // namespace

QRect PlaceChartWindow(const ChartPlacementRequest& request) {
    const QRect& available = request.available;
    QSize size = request.wanted.boundedTo(available.size());
    const QRect right = Beside(available, request.keepClear, true);
    const QRect left = Beside(available, request.keepClear, false);
    // On a tie the right side is taken.
    const bool onTheRight = right.width() >= left.width();
    const QRect& roomier = onTheRight ? right : left;
    int x = available.left();
    // A side is used when it holds the smallest size, or the whole window if that is narrower;
    // otherwise the window keeps its bounded width at the screen's left edge.
    if (roomier.width() >= std::min(request.smallest.width(), size.width())) {
        size.setWidth(std::min(size.width(), roomier.width()));
        // Against the controls when left of them, away from them when right of them.
        x = onTheRight ? roomier.left() : roomier.right() - size.width() + 1;
    }
    return QRect(Cascaded(QPoint(x, available.top()), request, size), size);
}

}  // namespace kel::gui
