/*
 * Drives the program's two windows as a user would: each click goes to the window's native handle
 * at the control's point mapped into window coordinates. ShowTrip presses origin, then
 * destination, then clicks "Rute". TypeInto and ClickReturn act on the assumptions window, which
 * OpenAssumptions brings up from the main window.
 */
#include "window_pair.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace kel::gui::test {

WindowPair::WindowPair() {
    Main().show();
    // Only a warning, so the tests still run and report their own failures.
    if (!QTest::qWaitForWindowActive(&Main())) qWarning("the main window is not active");
}

void ClickIn(QWidget& window, QWidget& control, QPoint at) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control.mapTo(&window, at));
}

QWidget& WindowPair::MainControl(const char* name) {
    auto* control = Main().findChild<QWidget*>(QString::fromLatin1(name));
    // qFatal stops the run and names the missing control.
    if (control == nullptr) qFatal("no control named %s", name);
    return *control;
}

void WindowPair::PressMap(QPoint point) { ClickIn(Main(), Main().Map(), point); }

void WindowPair::ClickMain(const char* name) {
    QWidget& button = MainControl(name);
    ClickIn(Main(), button, button.rect().center());
}

void WindowPair::ShowTrip(QPoint origin, QPoint destination) {
    PressMap(origin);
    PressMap(destination);
    ClickMain("Rute");
}

bool WindowPair::OpenAssumptions() {
    // A hidden Button1 means no click is made and the result is false.
    if (!MainControl("Button1").isVisible()) return false;
    ClickMain("Button1");
    return QTest::qWaitForWindowActive(&Assumptions());
}

// A click on the text part puts the caret into the field; the text typed replaces its own.
bool WindowPair::TypeInto(Parameter parameter, const QString& text) {
    SpinField& field = Field(parameter);
    auto* line = field.findChild<QLineEdit*>();
    ClickIn(Assumptions(), *line, line->rect().center());
    // Without focus nothing is typed.
    if (!field.hasFocus()) return false;
    field.setText(QString());
    QTest::keyClicks(&field, text);
    return field.text() == text && field.hasFocus();
}

void WindowPair::ClickReturn() {
    auto* button = Assumptions().findChild<QWidget*>(QStringLiteral("Button1"));
    ClickIn(Assumptions(), *button, button->rect().center());
}

QMenu* WindowPair::OpenFieldMenu(Parameter parameter) {
    SpinField& field = Field(parameter);
    const QPoint inside(5, 5);
    // Sent straight to the field at (5, 5); the menu is read back as the active popup, null if
    // none opened.
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside, field.mapToGlobal(inside));
    QApplication::sendEvent(&field, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace kel::gui::test
