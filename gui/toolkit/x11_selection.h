// Reads the clipboard of another program on X11 over a connection of its own, under one
// deadline for the whole read. Qt's own clipboard waits 5 s for each request a silent
// owner leaves unanswered, and asks once per format: a hung owner would freeze the window
// for a minute. Here the first request left unanswered at the deadline ends the read.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace kel::gui {

class X11SelectionReader {
public:
    // A reader of the CLIPBOARD selection on the display named by DISPLAY, or none when
    // no display can be reached. Every request made through it ends by `deadline`.
    static std::unique_ptr<X11SelectionReader> Open(std::chrono::steady_clock::time_point deadline);
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    enum class Outcome { Answered, NoOwner, Refused, NoAnswer };

    struct Targets {
        Outcome outcome;
        QStringList names;  // in the owner's own order
    };
    struct Data {
        Outcome outcome;
        QByteArray bytes;
    };

    // The formats the owner offers.
    Targets ReadTargets();
    // The owner's content in one format; at most maxBytes are taken (Refused beyond).
    Data Read(const QString& target, qsizetype maxBytes);

private:
    X11SelectionReader(xcb_connection_t* connection,
                       std::chrono::steady_clock::time_point deadline);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kel::gui
