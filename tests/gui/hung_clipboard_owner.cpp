// A clipboard owner that hangs: it takes the CLIPBOARD selection and then never answers a
// request for its content. With --list-formats it does answer the request for its list of
// formats, offering pictures in many formats; without, it answers nothing at all.
// Prints "ready" once it owns the selection, and runs until it is killed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Interns the atom synchronously; only_if_exists is 0, so the server creates the atom if it is
// new.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply->atom;
    // xcb allocates each reply with malloc, so the caller frees it.
    std::free(reply);
    return atom;
}

// Answers a TARGETS request by writing the offered atoms as a 32-bit ATOM list onto the property
// the requestor named, then sending that requestor a SelectionNotify that echoes the request's
// fields.
void AnswerTargets(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                   const std::vector<xcb_atom_t>& offered) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                        XCB_ATOM_ATOM, 32, static_cast<uint32_t>(offered.size()), offered.data());
    // Zero-initialised so the sequence and padding bytes go out as zeros.
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = request.property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    // Flushes at once, because the caller only waits for events and would otherwise leave the
    // reply buffered.
    xcb_flush(connection);
}

}  // namespace

int main(int argc, char** argv) {
    const bool listFormats = argc > 1 && std::strcmp(argv[1], "--list-formats") == 0;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // A 1x1 input-only window, never mapped, which exists only to own the selection.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t clipboard = Atom(connection, "CLIPBOARD");
    const xcb_atom_t targets = Atom(connection, "TARGETS");
    // TARGETS comes first, followed by the fourteen image types.
    std::vector<xcb_atom_t> offered{targets};
    for (const char* format :
         {"image/png", "image/bmp", "image/jpeg", "image/gif", "image/svg+xml", "image/tiff",
          "image/x-portable-pixmap", "image/x-portable-bitmap", "image/x-xpixmap",
          "image/x-xbitmap", "image/webp", "image/x-icon", "image/x-tga", "image/jpg"}) {
        offered.push_back(Atom(connection, format));
    }
    // The request gets no reply, so ownership is confirmed by asking the server who owns
    // CLIPBOARD; any other owner ends the program with 1 before "ready".
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    if (owner == nullptr || owner->owner != window) return 1;
    std::free(owner);
    std::printf("ready\n");
    std::fflush(stdout);
    // Ends only when xcb_wait_for_event returns null, as when the connection fails.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // Masking with 0x7F drops the bit set on events that arrived through SendEvent.
        if ((event->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            // Every other request, including any for content, gets no reply, so its requestor is
            // left waiting.
            if (listFormats && request.target == targets)
                AnswerTargets(connection, request, offered);
        }
        // Each event is malloc'ed by xcb and freed here.
        std::free(event);
    }
    return 0;
}
