#!/usr/bin/python3
"""RETURN commits the field being edited even when the keyboard focus went elsewhere.

On the current X display (with a session bus): starts PROGRAM and shows the rail trip,
opens the assumptions, types 200 into the kel's road speed (range 0 to 80) with real keys,
moves the X keyboard focus to the main window with xdotool, and clicks RETURN. The field
must be committed first (to 80), so the kel takes 32 minutes, not the 30 that 200 gives.

Usage: inactive_return.py PROGRAM   (run with Debian's /usr/bin/python3 for pyatspi)
"""

import os
import sys

import pyatspi

# The support module beside this script; no bytecode cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    ASSUMPTIONS_BUTTON, ASSUMPTIONS_TITLE, MAIN_TITLE, RETURN_BUTTON, Failure, click, drive,
    find_application, find_control, find_window, pick_rail_trip, poll, press_keys, showing,
    text_of, xdotool)

KEL_SPEED_FIELD = "Kel Speed on Road [km/h]"
KEL_TIME = "Travel time by kel"
COMMITTED_KEL_TIME = "Travel Time by Kel = 32 min (29 = On-Line)"


def run(program, _process):
    main_window = find_window(MAIN_TITLE)
    application = find_application(os.path.basename(program))
    kel_time = find_control(application, pyatspi.ROLE_TEXT, KEL_TIME)
    pick_rail_trip(main_window)
    poll("the rail trip's figures", lambda: "29 = On-Line" in text_of(kel_time))

    click(main_window, ASSUMPTIONS_BUTTON)
    assumptions = find_window(ASSUMPTIONS_TITLE)
    speed = find_control(application, pyatspi.ROLE_SPIN_BUTTON, KEL_SPEED_FIELD)
    poll("the speed field on screen", lambda: showing(speed))
    x, y, width, height = speed.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", x + width // 3, y + height // 2, "click", 1)
    poll("the focus in the speed field", lambda: speed.getState().contains(pyatspi.STATE_FOCUSED))
    press_keys("ctrl+a")
    xdotool("type", "200")
    poll("200 in the speed field", lambda: text_of(speed) == "200")

    xdotool("windowfocus", "--sync", main_window)
    click(assumptions, RETURN_BUTTON)
    poll("the assumptions window to close", lambda: not showing(speed))
    try:
        poll("the committed speed's figures", lambda: text_of(kel_time) == COMMITTED_KEL_TIME,
             patience=5)
    except Failure:
        raise Failure(f"after RETURN the kel time reads {text_of(kel_time)!r}, expected "
                      f"{COMMITTED_KEL_TIME!r}; the field reads {text_of(speed)!r}") from None
    if text_of(speed) != "80":
        raise Failure(f"the speed field reads {text_of(speed)!r} after RETURN, expected '80'")


def main():
    return drive(run, __doc__, "RETURN committed the field edited in an inactive window")


if __name__ == "__main__":
    sys.exit(main())
