#include "program_end.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace kel::gui {
namespace {

class EndOnClose : public QObject {
public:
    explicit EndOnClose(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Looked at once the close is done, from the event loop itself rather than from
        // inside this window's close: a close that was refused ends nothing. The other
        // windows are not asked, so none can keep the program running; their owners delete
        // them once the loop has returned.
        if (event->type() == QEvent::Close) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (window_.isHidden()) QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void EndProgramWithWindow(QWidget& mainWindow) {
    // Qt's own rule waits for the last window that has not opted out: any chart window
    // would keep the program running with its main window gone for good.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    mainWindow.installEventFilter(new EndOnClose(mainWindow));
}

}  // namespace kel::gui
