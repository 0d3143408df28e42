/*
 * Reads the CLIPBOARD selection over a private xcb connection, through a hidden window whose
 * property the owner writes into. Open connects, and the constructor makes the window and interns
 * the atoms. ReadTargets and Read each ask the owner to convert through Convert, then fetch the
 * answer with TakeProperty. An INCR answer is gathered piece by piece by ReadIncrementally. Every
 * wait shares the one deadline in State, so a later request gets only the time the earlier ones
 * left.
 */
#include "x11_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace kel::gui {
namespace {

using Clock = std::chrono::steady_clock;

// The reply and event structures xcb hands out are malloc'd.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using XcbPointer = std::unique_ptr<T, FreeDeleter>;

// only_if_exists is 0, so the server creates the atom when it is new. A failed request yields
// XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const XcbPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

struct X11SelectionReader::State {
    xcb_connection_t* connection = nullptr;
    // One fixed point in time for all waits on this reader, not a timeout per request.
    Clock::time_point deadline;
    xcb_window_t window = 0;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t targets = XCB_ATOM_NONE;
    xcb_atom_t incremental = XCB_ATOM_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;

    // The next event that `wanted` accepts, or none once the deadline has passed.
    template <typename Wanted>
    XcbPointer<xcb_generic_event_t> WaitFor(Wanted wanted) {
        while (true) {
            // Queued events are taken before any polling. Each one `wanted` rejects is freed and
            // dropped for good.
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                XcbPointer<xcb_generic_event_t> owned(event);
                if (wanted(*owned)) return owned;
            }
            if (xcb_connection_has_error(connection)) return nullptr;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The remainder is cut down to whole milliseconds, so 0.4 ms left counts as none and
            // the wait ends rather than polling with a timeout of 0.
            if (left.count() <= 0) return nullptr;
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            // poll returns on incoming data or at the deadline; either way the loop looks at the
            // queue again.
            poll(&descriptor, 1, static_cast<int>(left.count()));
        }
    }

    // Asks the owner to convert the selection to `target` into our property; the outcome
    // of its answer.
    Outcome Convert(xcb_atom_t target) {
        const XcbPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, clipboard), nullptr));
        if (!owner || owner->owner == XCB_NONE) return Outcome::NoOwner;
        // Clears any earlier value, so that what is read afterwards is only what this conversion
        // wrote.
        xcb_delete_property(connection, window, property);
        xcb_convert_selection(connection, window, clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        const auto notify = WaitFor([&](const xcb_generic_event_t& event) {
            // Masking with 0x7F drops the bit set on events sent by another client, which is how
            // an owner delivers SelectionNotify.
            if ((event.response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
            const auto& selection = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            return selection.requestor == window && selection.selection == clipboard;
        });
        if (!notify) return Outcome::NoAnswer;
        const auto& selection = reinterpret_cast<const xcb_selection_notify_event_t&>(*notify);
        // An owner that cannot convert answers with property None.
        return selection.property == XCB_ATOM_NONE ? Outcome::Refused : Outcome::Answered;
    }

    // Takes the property's whole value and deletes it, which also asks an incremental
    // sender for its next piece.
    XcbPointer<xcb_get_property_reply_t> TakeProperty() {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4);
        XcbPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, cookie, nullptr));
        // The flush sends the deletion to the server at once, since an incremental sender waits
        // for it before writing its next piece.
        xcb_flush(connection);
        return reply;
    }

    // Pieces of an incremental transfer until its empty last piece.
    Data ReadIncrementally(qsizetype maxBytes) {
        QByteArray bytes;
        while (true) {
            // Only new values of our own property count; the deletions TakeProperty causes are
            // skipped.
            const auto newValue = WaitFor([&](const xcb_generic_event_t& event) {
                if ((event.response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
                const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return change.window == window && change.atom == property &&
                       change.state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!newValue) return {Outcome::NoAnswer, {}};
            const auto piece = TakeProperty();
            if (!piece) return {Outcome::Refused, {}};
            const int length = xcb_get_property_value_length(piece.get());
            // A piece of length 0 ends the transfer.
            if (length == 0) return {Outcome::Answered, bytes};
            // The limit is checked before appending: with 900 bytes held, a 200-byte piece and
            // maxBytes 1000 refuses the whole read.
            if (bytes.size() + length > maxBytes) return {Outcome::Refused, {}};
            bytes.append(static_cast<const char*>(xcb_get_property_value(piece.get())), length);
        }
    }
};

std::unique_ptr<X11SelectionReader> X11SelectionReader::Open(Clock::time_point deadline) {
    // A null display name means DISPLAY. A failed connect still returns an object that needs
    // xcb_disconnect.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<X11SelectionReader>(new X11SelectionReader(connection, deadline));
}

X11SelectionReader::X11SelectionReader(xcb_connection_t* connection, Clock::time_point deadline)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.connection = connection;
    s.deadline = deadline;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    s.window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // A 1×1 input-only window on the first screen's root, never mapped. Its PropertyChange mask
    // delivers the notifications ReadIncrementally waits for.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, s.window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    s.clipboard = InternAtom(connection, "CLIPBOARD");
    s.targets = InternAtom(connection, "TARGETS");
    s.incremental = InternAtom(connection, "INCR");
    s.property = InternAtom(connection, "KEL_CLIPBOARD_CONTENT");
}

X11SelectionReader::~X11SelectionReader() {
    xcb_destroy_window(state_->connection, state_->window);
    xcb_disconnect(state_->connection);
}

X11SelectionReader::Targets X11SelectionReader::ReadTargets() {
    State& s = *state_;
    const Outcome outcome = s.Convert(s.targets);
    if (outcome != Outcome::Answered) return {outcome, {}};
    const auto reply = s.TakeProperty();
    // A TARGETS answer must be a list of 32-bit atoms.
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return {Outcome::Refused, {}};
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes hold 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    // Ask for every name first and collect the replies after: one round trip, not one each.
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    for (int i = 0; i < count; ++i) cookies.push_back(xcb_get_atom_name(s.connection, atoms[i]));
    QStringList names;
    for (const xcb_get_atom_name_cookie_t& cookie : cookies) {
        const XcbPointer<xcb_get_atom_name_reply_t> name(
            xcb_get_atom_name_reply(s.connection, cookie, nullptr));
        // An atom whose name cannot be fetched is left out, so the list may be shorter than count.
        if (!name) continue;
        names << QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                     xcb_get_atom_name_name_length(name.get()));
    }
    return {Outcome::Answered, names};
}

X11SelectionReader::Data X11SelectionReader::Read(const QString& target, qsizetype maxBytes) {
    State& s = *state_;
    const QByteArray name = target.toLatin1();
    const Outcome outcome = s.Convert(InternAtom(s.connection, name.constData()));
    if (outcome != Outcome::Answered) return {outcome, {}};
    const auto reply = s.TakeProperty();
    if (!reply) return {Outcome::Refused, {}};
    // TakeProperty has already deleted the INCR property, which tells the owner to start sending
    // pieces.
    if (reply->type == s.incremental) return s.ReadIncrementally(maxBytes);
    const int length = xcb_get_property_value_length(reply.get());
    // A value longer than maxBytes is refused rather than cut short.
    if (length > maxBytes) return {Outcome::Refused, {}};
    return {Outcome::Answered,
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length)};
}

}  // namespace kel::gui
