#include "failure_report.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "frontend/failure_text.h"

namespace kel::gui {

QString ApplicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    name = name.left(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString FailureText(const QString& message) {
    return QString::fromStdString(kel::FailureText(message.toStdString()));
}

QString MessageOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unexpected failure");
    }
}

namespace {

// The shown window the user is working in: the active one, or else the first shown
// main-type window; none while no window is shown yet (a failure at start-up).
QWidget* WorkingWindow() {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible()) return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window) return window;
    }
    return nullptr;
}

}  // namespace

void ReportFailure(const QString& message, QWidget* owner) {
    if (owner != nullptr) owner = owner->window();
    if (owner == nullptr || !owner->isVisible() || owner->isMinimized()) owner = WorkingWindow();
    // A press that started a mouse grab must not leave it held behind the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    // Owned by the window the user works in, the box stays above it; owned by nothing, or
    // by a window just hidden (RETURN hides the assumptions before the figures fail), a
    // window manager may leave it behind a window while it blocks all input.
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitle(QCoreApplication::applicationFilePath()), FailureText(message),
                    QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace kel::gui
