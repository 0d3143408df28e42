#include "after_first_paint.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace kel::gui {
namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::NativeGesture: return true;
        default: return false;
    }
}

// Waits until the X server has drawn what it has been sent: it answers requests in order,
// so its answer to a trivial request comes after the picture is on the screen. Elsewhere
// there is nothing to wait for.
void WaitUntilDrawn() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

AfterFirstPaint::AfterFirstPaint(QWidget& painted, std::function<bool()> work, int latestMs)
    : QObject(&painted), painted_(painted), work_(std::move(work)) {
    // On the application: it sees the events of every object, the paint included.
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(latestMs, this, &AfterFirstPaint::RunNow);
}

bool AfterFirstPaint::Run() {
    if (started_) return true;
    // Marked first: the work may open a message box, whose own events pass this filter.
    started_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    return work_();
}

void AfterFirstPaint::RunOnceDrawn() {
    if (started_) return;
    WaitUntilDrawn();
    Run();
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (started_) return false;
    if (watched == &painted_ && event->type() == QEvent::Paint) {
        // Queued, so it runs once this paint and the rest of the window's have been flushed.
        QMetaObject::invokeMethod(this, &AfterFirstPaint::RunOnceDrawn, Qt::QueuedConnection);
    } else if (IsInput(event->type())) {
        return !Run();
    }
    return false;
}

}  // namespace kel::gui
