#include "window_pair.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "window_wiring.h"

namespace kel::gui::test {

WindowPair::WindowPair()
    : form1_(std::make_unique<TForm1>()), form2_(std::make_unique<TForm2>(*form1_)) {
    ConnectWindows(*form1_, *form2_);
    form1_->show();
    if (!QTest::qWaitForWindowActive(form1_.get())) qWarning("the main window is not active");
}

WindowPair::~WindowPair() {
    form2_.reset();
    form1_.reset();
}

void ClickIn(QWidget& window, QWidget& control, QPoint at) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control.mapTo(&window, at));
}

QWidget& WindowPair::MainControl(const char* name) {
    auto* control = form1_->findChild<QWidget*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control named %s", name);
    return *control;
}

void WindowPair::PressMap(QPoint point) { ClickIn(*form1_, form1_->Map(), point); }

void WindowPair::ClickMain(const char* name) {
    QWidget& button = MainControl(name);
    ClickIn(*form1_, button, button.rect().center());
}

void WindowPair::ShowTrip(QPoint origin, QPoint destination) {
    PressMap(origin);
    PressMap(destination);
    ClickMain("Rute");
}

bool WindowPair::OpenAssumptions() {
    if (!MainControl("Button1").isVisible()) return false;
    ClickMain("Button1");
    return QTest::qWaitForWindowActive(form2_.get());
}

// A click on the text part puts the caret into the field; the text typed replaces its own.
bool WindowPair::TypeInto(Parameter parameter, const QString& text) {
    SpinField& field = Field(parameter);
    auto* line = field.findChild<QLineEdit*>();
    ClickIn(*form2_, *line, line->rect().center());
    if (!field.hasFocus()) return false;
    field.setText(QString());
    QTest::keyClicks(&field, text);
    return field.text() == text && field.hasFocus();
}

void WindowPair::ClickReturn() {
    auto* button = form2_->findChild<QWidget*>(QStringLiteral("Button1"));
    ClickIn(*form2_, *button, button->rect().center());
}

QMenu* WindowPair::OpenFieldMenu(Parameter parameter) {
    SpinField& field = Field(parameter);
    const QPoint inside(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside, field.mapToGlobal(inside));
    QApplication::sendEvent(&field, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace kel::gui::test
