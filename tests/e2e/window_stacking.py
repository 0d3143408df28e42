#!/usr/bin/python3
"""Which window lies in front, read from the X server, with no window manager running.

On the current X display (with a session bus): starts PROGRAM and shows the rail trip.
"ASSUMPTIONS" shows its window in front of the main window, also when it is shown again
after the main window was raised over it. A failure of the figures after "RETURN" (the
maxi-kel fill factor at 0) shows its box owned by the main window, the one still shown,
and in front of it.

Usage: window_stacking.py PROGRAM   (run with Debian's /usr/bin/python3 for pyatspi)
"""

import os
import re
import subprocess
import sys

import pyatspi

# The support module beside this script; no bytecode cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    ASSUMPTIONS_BUTTON, ASSUMPTIONS_TITLE, MAIN_TITLE, PATIENCE_SECONDS, RETURN_BUTTON, Failure,
    click, drive, find_application, find_control, find_window, pick_rail_trip, poll, showing,
    xdotool)

BOX_TITLE = "Kelcphproj"
MAXI_FILL_FACTOR_FIELD = "Maxi-kel Fill Factor [%]"


def stacking():
    """Window ids of the root's children, the front one first."""
    listing = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True,
                             text=True, timeout=PATIENCE_SECONDS, check=True).stdout
    return [int(match, 16) for match in re.findall(r"^\s+(0x[0-9a-f]+) ", listing, re.M)]


def expect_in_front(front, behind, what):
    def probe():
        order = stacking()
        return front in order and behind in order and order.index(front) < order.index(behind)
    poll(what, probe, patience=5)


def run(program, _process):
    main_window = find_window(MAIN_TITLE)
    application = find_application(os.path.basename(program))
    pick_rail_trip(main_window)

    click(main_window, ASSUMPTIONS_BUTTON)
    assumptions = find_window(ASSUMPTIONS_TITLE)
    expect_in_front(int(assumptions), int(main_window), "the assumptions window in front")
    click(assumptions, RETURN_BUTTON)
    xdotool("windowraise", main_window)
    click(main_window, ASSUMPTIONS_BUTTON)
    expect_in_front(int(assumptions), int(main_window),
                    "the assumptions window in front when shown again")

    fill = find_control(application, pyatspi.ROLE_SPIN_BUTTON, MAXI_FILL_FACTOR_FIELD)
    poll("the fill factor field on screen", lambda: showing(fill))
    fill.queryEditableText().setTextContents("0")
    click(assumptions, RETURN_BUTTON)
    box = find_window(BOX_TITLE)
    owner = subprocess.run(["xprop", "-id", box, "WM_TRANSIENT_FOR"], capture_output=True,
                           text=True, timeout=PATIENCE_SECONDS, check=True).stdout
    owner_id = re.search(r"window id # (0x[0-9a-f]+)", owner)
    if owner_id is None or int(owner_id.group(1), 16) != int(main_window):
        raise Failure(f"the failure box is owned by {owner.strip()!r}, not the main window "
                      f"{int(main_window):#x}")
    expect_in_front(int(box), int(main_window), "the failure box in front of the main window")


def main():
    return drive(run, __doc__, "windows and the failure box come to the front")


if __name__ == "__main__":
    sys.exit(main())
