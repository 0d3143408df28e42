#include "program_end.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace kel::gui {
namespace {

class EndOnClose : public QObject {
public:
    explicit EndOnClose(QWidget& window) : QObject(&window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Queued: the window finishes closing first, and the quit then closes the other
        // windows from the event loop itself, not from inside this window's close.
        if (event->type() == QEvent::Close && !ending_) {
            ending_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool ending_ = false;
};

}  // namespace

void EndProgramWithWindow(QWidget& mainWindow) {
    // Qt's own rule waits for the last window that has not opted out: any chart window
    // would keep the program running with its main window gone for good.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    mainWindow.installEventFilter(new EndOnClose(mainWindow));
}

}  // namespace kel::gui
