#!/usr/bin/python3
"""Return and Enter press the focused push button, in both windows, with real X keys.

On the current X display (with a session bus): starts PROGRAM, picks the rail trip with
the mouse, then gives the keyboard focus to each button in turn (through the accessibility
bus) and presses Return or keypad Enter with xdotool: "Show Route" shows the figures,
"New O/D" clears them, "ASSUMPTIONS" opens its window and "RETURN" closes it again.

Usage: keyboard_buttons.py PROGRAM   (run with Debian's /usr/bin/python3 for pyatspi)
"""

import os
import sys

import pyatspi

# The support module beside this script; no bytecode cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    ASSUMPTIONS_TITLE, MAIN_TITLE, RAIL_DESTINATION, RAIL_FIGURES, RAIL_ORIGIN,
    RAIL_SPEED_FIELD, Failure, click, drive, expect_figures, find_application, find_control,
    find_window, poll, press_keys, showing, text_of, xdotool)


def press_with_key(window, button, key):
    """Puts the X keyboard focus on the window and the program's focus on the button,
    then sends the key as a user's keyboard would."""
    xdotool("windowfocus", "--sync", window)
    poll(f"the focus on {button.name!r}", lambda: button.queryComponent().grabFocus() and
         button.getState().contains(pyatspi.STATE_FOCUSED))
    press_keys(key)


def run(program, _process):
    main_window = find_window(MAIN_TITLE)
    application = find_application(os.path.basename(program))
    fields = {name: find_control(application, pyatspi.ROLE_TEXT, name) for name in RAIL_FIGURES}
    button = {name: find_control(application, pyatspi.ROLE_PUSH_BUTTON, name)
              for name in ("Show Route", "New O/D", "ASSUMPTIONS")}
    poll("the main window on screen", lambda: showing(button["Show Route"]))
    click(main_window, RAIL_ORIGIN)
    click(main_window, RAIL_DESTINATION)

    press_with_key(main_window, button["Show Route"], "Return")
    expect_figures(fields, RAIL_FIGURES, "after Return on Show Route")
    press_with_key(main_window, button["New O/D"], "KP_Enter")
    expect_figures(fields, {name: "" for name in RAIL_FIGURES}, "after Enter on New O/D")

    poll("the ASSUMPTIONS button", lambda: showing(button["ASSUMPTIONS"]))
    press_with_key(main_window, button["ASSUMPTIONS"], "Return")
    assumptions_window = find_window(ASSUMPTIONS_TITLE)
    rail_speed = find_control(application, pyatspi.ROLE_SPIN_BUTTON, RAIL_SPEED_FIELD)
    poll("the assumptions window on screen", lambda: showing(rail_speed))
    return_button = find_control(application, pyatspi.ROLE_PUSH_BUTTON, "RETURN")
    press_with_key(assumptions_window, return_button, "KP_Enter")
    poll("the assumptions window to close after Enter on RETURN",
         lambda: not showing(rail_speed))
    if text_of(rail_speed) != "120":
        raise Failure(f"rail speed field shows {text_of(rail_speed)!r}")


def main():
    return drive(run, __doc__, "Return and Enter pressed the focused button in both windows")


if __name__ == "__main__":
    sys.exit(main())
