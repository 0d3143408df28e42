#include "spin_field.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <string>

#include "core/assumptions.h"

namespace kel::gui {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

int DirectionOf(QStyle::SubControl arrow) { return arrow == QStyle::SC_SpinBoxUp ? 1 : -1; }

int StepDirectionOfKey(int key) {
    if (key == Qt::Key_Up) return 1;
    if (key == Qt::Key_Down) return -1;
    return 0;
}

bool IsAcceptedCharacter(QChar c) {
    // The decimal separator is matched whole below, whatever its length.
    return TypedCharacterAccepted(c.unicode(), U'0');
}

bool IsAcceptedText(const QString& typed) {
    return typed == QLocale().decimalPoint() ||
           std::all_of(typed.begin(), typed.end(), IsAcceptedCharacter);
}

// With Ctrl held a key types a control character (Ctrl+V is U+0016) whatever letter its
// event text shows; Ctrl with Alt is AltGr on some systems and types a real character.
bool TypesControlCharacter(Qt::KeyboardModifiers modifiers) {
    return (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
}

bool IsAcceptedTyping(const QKeyEvent& event) {
    const QString typed = event.text();
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (enter || typed.contains(u'\r')) return false;
    return TypesControlCharacter(event.modifiers()) || IsAcceptedText(typed);
}

}  // namespace

SpinField::SpinField(std::int32_t minimum, std::int32_t maximum, std::int32_t initialValue,
                     QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    // Qt would take the focus on a press of any mouse button, but the arrows take it for
    // the left button only: the field hands out its own click focus (see eventFilter and
    // mousePressEvent) and leaves Qt the keyboard focus alone.
    setFocusPolicy(Qt::TabFocus);
    lineEdit()->installEventFilter(this);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, &SpinField::repeatTimerExpired);
    setText(QString::number(initialValue));
}

QString SpinField::text() const { return lineEdit()->text(); }

void SpinField::setText(const QString& text) { lineEdit()->setText(text); }

std::int32_t SpinField::value() const { return FieldValue(Utf8(text()), minimum_); }

void SpinField::stepBy(int steps) {
    if (steps == 0) return;
    const int direction = steps > 0 ? 1 : -1;
    setText(QString::fromStdString(SteppedText(Utf8(text()), direction, minimum_, maximum_)));
}

// Any text may stand in the field, so the line edit must never refuse or rewrite one.
QValidator::State SpinField::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinField::fixup(QString&) const {}

QSize SpinField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int widestBound = std::max(metrics.horizontalAdvance(QString::number(minimum_)),
                                     metrics.horizontalAdvance(QString::number(maximum_)));
    const int caretRoom = metrics.horizontalAdvance(u'0');
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize content(widestBound + caretRoom, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

void SpinField::beep() { QApplication::beep(); }

void SpinField::startRepeatTimer(std::chrono::milliseconds delay) { repeatTimer_.start(delay); }

void SpinField::stopRepeatTimer() { repeatTimer_.stop(); }

void SpinField::repeatTimerExpired() {
    if (heldArrow_ == QStyle::SC_None) return;
    startRepeatTimer(kRepeatInterval);
    if (!pointerOnHeldArrow_) return;
    stepBy(DirectionOf(heldArrow_));
}

// The range limits the text only when the focus leaves, so stepping is never refused.
QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void SpinField::initStyleOption(QStyleOptionSpinBox* option) const {
    QAbstractSpinBox::initStyleOption(option);
    if (heldArrow_ == QStyle::SC_None) return;
    // A held arrow looks pressed only while the pointer is on it, as it repeats only then.
    option->activeSubControls = pointerOnHeldArrow_ ? heldArrow_ : QStyle::SC_None;
    option->state.setFlag(QStyle::State_Sunken, pointerOnHeldArrow_);
}

bool SpinField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) takeFocusFromMouse();
    return QAbstractSpinBox::eventFilter(watched, event);
}

// The text of an input method goes past inputMethodEvent() straight to the line edit, so
// it is filtered as it arrives. A window losing the activation may never pass on the
// release of a held arrow, so the hold ends there, without a step.
bool SpinField::event(QEvent* event) {
    if (event->type() == QEvent::InputMethod)
        return deliverInputMethodText(*static_cast<QInputMethodEvent*>(event));
    if (event->type() == QEvent::WindowDeactivate) releaseArrow();
    return QAbstractSpinBox::event(event);
}

// An input method types too: its committed text passes the same filter as a key's, and
// its composing text is left alone.
bool SpinField::deliverInputMethodText(QInputMethodEvent& event) {
    if (IsAcceptedText(event.commitString())) return QAbstractSpinBox::event(&event);
    beep();
    QInputMethodEvent withoutCommit(event.preeditString(), event.attributes());
    return QAbstractSpinBox::event(&withoutCommit);
}

void SpinField::keyPressEvent(QKeyEvent* event) {
    if (const int direction = StepDirectionOfKey(event->key())) {
        event->accept();
        stepBy(direction);
    } else if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();  // no steps of ten here
    } else if (!IsAcceptedTyping(*event)) {
        event->accept();
        beep();
    } else {
        QAbstractSpinBox::keyPressEvent(event);
    }
}

void SpinField::focusOutEvent(QFocusEvent* event) {
    if (leavesForOwnWindow(*event)) Commit();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinField::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QStyle::SubControl arrow = arrowAt(event->position().toPoint());
    if (arrow != QStyle::SC_None && event->button() != Qt::LeftButton) return;
    takeFocusFromMouse();
    if (arrow != QStyle::SC_None) holdArrow(arrow);
}

void SpinField::mouseMoveEvent(QMouseEvent* event) {
    if (heldArrow_ == QStyle::SC_None) {
        QAbstractSpinBox::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const bool onArrow = arrowAt(event->position().toPoint()) == heldArrow_;
    if (onArrow == pointerOnHeldArrow_) return;
    pointerOnHeldArrow_ = onArrow;
    update();
}

void SpinField::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || heldArrow_ == QStyle::SC_None) return;
    const QStyle::SubControl arrow = heldArrow_;
    const bool click = arrowAt(event->position().toPoint()) == arrow;
    releaseArrow();
    if (click) stepBy(DirectionOf(arrow));
}

// Only the arrow keys and the arrow buttons step; the wheel is left to the window.
void SpinField::wheelEvent(QWheelEvent* event) { event->ignore(); }

// The line edit's own menu, without the base's step entries: those would step too.
void SpinField::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    if (heldArrow_ != QStyle::SC_None || (byMouse && arrowAt(event->pos()) != QStyle::SC_None))
        return;
    QMenu* menu = lineEdit()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (extendMenu_) extendMenu_(*menu);
    menu->popup(event->globalPos());
}

void SpinField::hideEvent(QHideEvent* event) {
    releaseArrow();
    QAbstractSpinBox::hideEvent(event);
}

// The release of a held arrow may never reach a disabled field: the hold ends here,
// without a step.
void SpinField::changeEvent(QEvent* event) {
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) releaseArrow();
}

QStyle::SubControl SpinField::arrowAt(QPoint position) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, position, this);
    const bool arrow = hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown;
    return arrow ? hit : QStyle::SC_None;
}

void SpinField::takeFocusFromMouse() {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
}

// The step of a click waits for the release; until then only the repeat may step.
void SpinField::holdArrow(QStyle::SubControl arrow) {
    heldArrow_ = arrow;
    pointerOnHeldArrow_ = true;
    startRepeatTimer(kFirstRepeatDelay);
    update();
}

void SpinField::releaseArrow() {
    if (heldArrow_ == QStyle::SC_None) return;
    stopRepeatTimer();
    heldArrow_ = QStyle::SC_None;
    update();
}

// Leaving means the focus stays in this window. Another window (or a popup) taking the
// activation is no leaving, and neither is the window being hidden: the user comes back
// to the text as typed.
bool SpinField::leavesForOwnWindow(const QFocusEvent& event) const {
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (!window()->isVisible()) return false;
    if (const QWidget* next = QApplication::focusWidget()) return next->window() == window();
    return QApplication::activeWindow() == window();
}

void SpinField::Commit() {
    const QString committed =
        QString::fromStdString(CommittedText(Utf8(text()), minimum_, maximum_));
    if (committed != text()) setText(committed);
}

}  // namespace kel::gui
