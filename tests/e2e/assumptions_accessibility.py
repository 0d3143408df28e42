#!/usr/bin/python3
"""The program seen from outside, as a user with a screen reader meets it.

On the current X display (with a session bus, and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 so that
Qt talks to the accessibility bus): starts the program, picks the origin and the destination of
a rail trip with the mouse, presses "Show Route" and reads the eight figures through AT-SPI.
Then it opens "ASSUMPTIONS", checks that every accessible of both windows has a name,
writes 60 into the rail speed field through the field's editable text, presses "RETURN"
through its accessible action, and reads the figures again.

Usage: assumptions_accessibility.py PROGRAM   (run with Debian's /usr/bin/python3 for pyatspi)
"""

import os
import sys

import pyatspi

# The support module beside this script; no bytecode cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    RAIL_FIGURES, Failure, drive, expect_figures, find_control,
    open_assumptions_after_rail_trip, poll, press, showing, text_of)

# With the rail speed at 60 km/h only the kel and maxi-kel times change.
SLOW_RAIL_FIGURES = dict(
    RAIL_FIGURES,
    **{
        "Travel time by kel": "Travel Time by Kel = 57 min (52 = On-Line)",
        "Travel time by maxi-kel": "Travel Time by Maxi-kel = 62 min",
    },
)


def unnamed_accessibles(accessible, path=""):
    """Every accessible below this one, in both windows, that has no name, as role paths."""
    found = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        where = f"{path}/{child.getRoleName()}"
        if not child.name:
            found.append(where)
        found += unnamed_accessibles(child, f"{where}:{child.name}")
    return found


def run(program, _process):
    application, fields, rail_speed = open_assumptions_after_rail_trip(program)
    if text_of(rail_speed) != "120":
        raise Failure(f"rail speed field shows {text_of(rail_speed)!r}, expected '120'")
    rail_speed.queryEditableText().setTextContents("60")
    poll("the rail speed field to read 60", lambda: text_of(rail_speed) == "60")

    unnamed = unnamed_accessibles(application)
    if unnamed:
        raise Failure("accessibles without a name: " + ", ".join(unnamed[:10]))

    return_button = find_control(application, pyatspi.ROLE_PUSH_BUTTON, "RETURN")
    press(return_button)
    expect_figures(fields, SLOW_RAIL_FIGURES, "after RETURN with the rail speed at 60")
    poll("the assumptions window to close", lambda: not showing(rail_speed))


def main():
    return drive(run, __doc__, "figures read through AT-SPI after Show Route and after RETURN")


if __name__ == "__main__":
    sys.exit(main())
