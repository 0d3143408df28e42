// An integer field whose whole state is its text. The user may type, paste or step any
// text into it; the value is read from the text by the field rules of the core, and the
// text is brought into range only when the focus leaves the field for another control of
// its window. Going over to another window is not leaving: the text stays as typed.
#pragma once

#include <QAbstractSpinBox>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/assumptions.h"

class QMenu;

namespace kel::gui {

class SpinField : public QAbstractSpinBox {
    Q_OBJECT
    // Read by Qt's accessibility support for spin boxes, so that a screen reader announces
    // the number, the range and the step ("Kel Speed on Road [km/h], 40, spin button").
    Q_PROPERTY(int value READ value)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)

public:
    // A held arrow steps once after the first delay, then once every interval.
    static constexpr std::chrono::milliseconds kFirstRepeatDelay{kSpinFirstRepeatDelayMs};
    static constexpr std::chrono::milliseconds kRepeatInterval{kSpinRepeatIntervalMs};

    // The text starts as the decimal form of initialValue. With minimum == maximum the
    // field has no bounds.
    SpinField(std::int32_t minimum, std::int32_t maximum, std::int32_t initialValue,
              QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // What the text stands for now, out of range or not; reading it changes nothing.
    std::int32_t value() const;
    std::int32_t minimum() const { return minimum_; }
    std::int32_t maximum() const { return maximum_; }
    // Every step moves the value by one.
    static constexpr std::int32_t stepSize() { return 1; }

    // Brings the text into range as leaving the field does: rewritten only when clamping
    // changes the value.
    void Commit();

    // Called with the field's context menu (the line edit's standard one) before it shows,
    // to add entries at its end.
    void ExtendContextMenu(std::function<void(QMenu&)> extend) { extendMenu_ = std::move(extend); }

    // One step in the direction of the sign of steps, whatever its size.
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;
    QSize sizeHint() const override;

protected:
    // Seams a subclass may replace: tests count the beeps and fire the repeat by hand.
    virtual void beep();
    virtual void startRepeatTimer(std::chrono::milliseconds delay);
    virtual void stopRepeatTimer();
    // What the repeat timer does when it fires.
    void repeatTimerExpired();

    StepEnabled stepEnabled() const override;
    void initStyleOption(QStyleOptionSpinBox* option) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<void(QMenu&)> extendMenu_;
    QStyle::SubControl arrowAt(QPoint position) const;
    void takeFocusFromMouse();
    bool deliverInputMethodText(QInputMethodEvent& event);
    void holdArrow(QStyle::SubControl arrow);
    void releaseArrow();
    bool leavesForOwnWindow(const QFocusEvent& event) const;

    std::int32_t minimum_;
    std::int32_t maximum_;
    QTimer repeatTimer_;
    QStyle::SubControl heldArrow_ = QStyle::SC_None;
    bool pointerOnHeldArrow_ = false;
};

}  // namespace kel::gui
