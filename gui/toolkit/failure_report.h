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

// Shows the failure box and returns when the user has closed it.
void ReportFailure(const QString& message);

// The text of whatever was thrown.
QString MessageOf(std::exception_ptr failure);

// Runs a handler; a failure ends it where it arose, keeps what it changed, and is reported.
template <typename Handler>
void Guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportFailure(MessageOf(std::current_exception()));
    }
}

}  // namespace kel::gui
