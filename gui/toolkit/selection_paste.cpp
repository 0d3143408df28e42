/*
 * Installs an event filter on a plain-text field's viewport that takes over each middle-button
 * press, release and double-click. On the release it pastes the selection's text at the click
 * point. Other events pass on untouched.
 */
#include "selection_paste.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace kel::gui {
namespace {

class MiddleClickPaste : public QObject {
public:
    // Parented to the field, so the filter is deleted with it.
    explicit MiddleClickPaste(QPlainTextEdit& field) : QObject(&field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick) {
            return QObject::eventFilter(watched, event);
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton) return QObject::eventFilter(watched, event);
        if (type == QEvent::MouseButtonRelease) Paste(mouse->position().toPoint());
        // Returning true for the press and double-click as well keeps the field's own middle-click
        // handling from running at all.
        return true;
    }

private:
    void Paste(QPoint at) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (field_.isReadOnly() || !clipboard->supportsSelection()) return;
        const QString text = clipboard->text(QClipboard::Selection);
        if (text.isEmpty()) return;
        // The position is in viewport coordinates, the ones cursorForPosition expects, and the
        // caret moves there before the text is inserted.
        field_.setTextCursor(field_.cursorForPosition(at));
        field_.insertPlainText(text);
    }

    QPlainTextEdit& field_;
};

}  // namespace

void PasteSelectionAsTextOnMiddleClick(QPlainTextEdit& field) {
    field.viewport()->installEventFilter(new MiddleClickPaste(field));
}

}  // namespace kel::gui
