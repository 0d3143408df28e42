"""Asks a window to close as a window manager's close box does: the client message
WM_DELETE_WINDOW, which the program handles as a close of that window."""

from Xlib import X, display, protocol


def close_window(window_id):
    connection = display.Display()
    try:
        window = connection.create_resource_object("window", int(window_id))
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(
            window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        # A round trip, so the server has sent the message on before the connection goes.
        connection.sync()
    finally:
        connection.close()
