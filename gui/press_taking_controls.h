// Controls that stand over the map and take every mouse press themselves, so that a press
// on them is never taken for a press on the map beneath.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kel::gui {

// A caption: it takes presses and ignores them.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

// A push button: the left button clicks it; other buttons do nothing, where Qt would pass
// them on to the window. Return and Enter press it when it has the focus, as Space does,
// which is what users of other desktops expect (Qt does so only in dialogs).
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        // One press per key stroke: holding the key does not repeat the command.
        if (!event->isAutoRepeat()) click();
    }
    void mousePressEvent(QMouseEvent* event) override {
        QPushButton::mousePressEvent(event);
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QPushButton::mouseDoubleClickEvent(event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QPushButton::mouseReleaseEvent(event);
        event->accept();
    }
};

}  // namespace kel::gui
