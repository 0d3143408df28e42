// Controls that stand over the map and take every mouse press themselves, so that a press
// on them is never taken for a press on the map beneath.
#pragma once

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
// them on to the window.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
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
