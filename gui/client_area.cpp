/*
 * Sets up the frameless scroll area that windows put their client area in and names its parts for
 * screen readers. It also defines a client area that passes each press to a callback as a pixel
 * position and each new size to a second callback, both given at construction.
 */
#include "client_area.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

#include "toolkit/pointer_pixel.h"

namespace kel::gui {

QScrollArea* AddScrollArea(QWidget& window) {
    auto* scroll = new QScrollArea(&window);
    scroll->setAccessibleName(window.windowTitle());
    scroll->setFrameShape(QFrame::NoFrame);
    // The bare client area takes no keyboard focus: a press on it leaves the focus where it
    // was.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The client widget grows with the viewport; scroll bars appear only once the viewport falls
    // below the client's minimum size.
    scroll->setWidgetResizable(true);
    NameScrollAreaParts(*scroll, window.windowTitle());
    // The layout makes the scroll area fill the whole window with no margin.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return scroll;
}

void NameScrollAreaParts(QAbstractScrollArea& area, const QString& what) {
    // The viewport takes the area's own name when it has one, otherwise the name of what it shows.
    area.viewport()->setAccessibleName(area.accessibleName().isEmpty() ? what
                                                                       : area.accessibleName());
    const QString vertical = QStringLiteral("Scroll %1 up and down").arg(what);
    const QString horizontal = QStringLiteral("Scroll %1 left and right").arg(what);
    for (auto [bar, name] : {std::pair{area.verticalScrollBar(), vertical},
                             std::pair{area.horizontalScrollBar(), horizontal}}) {
        bar->setAccessibleName(name);
        // Qt may put a scroll bar inside a holder widget rather than directly in the area; that
        // holder then gets the same name.
        if (QWidget* holder = bar->parentWidget(); holder != &area) holder->setAccessibleName(name);
    }
}

// Both callbacks must be set: an empty std::function throws std::bad_function_call when it is
// called.
ClientArea::ClientArea(QWidget* parent, std::function<void(QPoint)> pressed,
                       std::function<void(QSize)> resized)
    : QWidget(parent), pressed_(std::move(pressed)), resized_(std::move(resized)) {}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    // Accepted so the press does not go on to the parent widget.
    event->accept();
    pressed_(PixelUnderPointer(*this, *event));
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is reported as one more press, so the second press of a quick pair is not
    // lost.
    event->accept();
    pressed_(PixelUnderPointer(*this, *event));
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    // The base handler runs first; the callback then gets the new size.
    QWidget::resizeEvent(event);
    resized_(event->size());
}

}  // namespace kel::gui
