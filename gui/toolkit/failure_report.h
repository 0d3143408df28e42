// How a failure reaches the user: a modal error box with one OK button, titled with the
// application title, after which the program carries on. Every event handler of the
// windows runs through Guarded, so no exception ever reaches Qt's event loop.
#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace kel::gui {

// The program file's name without its folder and without everything from its first "."
// on, every character after the first in lower case: "KELCPHproj" gives "Kelcphproj".
QString ApplicationTitle(const QString& programPath);

// The message with a full stop added when it ends in a character after "." in the
// character set (a letter or a digit, say), and as it is otherwise.
QString FailureText(const QString& message);

// Shows the failure box over owner, the window whose work failed, and returns when the
// user has closed it. Without an owner, or when the owner is hidden or minimised, the box
// lies over the window the user works in.
void ReportFailure(const QString& message, QWidget* owner = nullptr);

// The text of whatever was thrown.
QString MessageOf(std::exception_ptr failure);

// Runs a handler; a failure ends it where it arose, keeps what it changed, and is reported
// over owner, the window whose handler it is (see ReportFailure).
template <typename Handler>
void Guarded(QWidget* owner, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportFailure(MessageOf(std::current_exception()), owner);
    }
}


}  // namespace kel::gui
