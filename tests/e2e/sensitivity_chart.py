#!/usr/bin/python3
"""The sensitivity chart opens from an assumption field's menu in the real program, and
closing the main window then ends the program.

On the current X display (with a session bus): starts PROGRAM, shows the rail trip, opens
the assumptions window, opens the rail speed field's menu with a real right click and
chooses its last entry with the keyboard. A chart window for that assumption must appear:
the chart module is found and loaded, whether the program runs from its build folder or
from an installed package. Then the main window is asked to close, as its close box asks,
with the chart and the assumptions still open: the program must end at once, and cleanly.

Usage: sensitivity_chart.py PROGRAM   (run with Debian's /usr/bin/python3 for pyatspi)
"""

import os
import subprocess
import sys

import pyatspi

# The support module beside this script; no bytecode cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    END_SECONDS, MAIN_TITLE, Failure, close_window, drive, find_window,
    open_assumptions_after_rail_trip, poll, press_keys, visible_windows, xdotool)

CHART_TITLE = r"Sensitivity: Average Speed on Rail \[km/h\]"


def run(program, process):
    _, _, rail_speed = open_assumptions_after_rail_trip(program)
    windows_before = len(visible_windows(program))
    extents = rail_speed.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # Inside the text, clear of the arrow buttons at the field's right end.
    x, y = extents.x + 10, extents.y + extents.height // 2
    xdotool("mousemove", x, y, "click", 3)
    poll("the field's menu", lambda: len(visible_windows(program)) == windows_before + 1)
    # Up from no entry chosen goes to the last one.
    press_keys("Up", "Return")
    find_window(CHART_TITLE)

    close_window(find_window(MAIN_TITLE))
    try:
        status = process.wait(timeout=END_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program still runs {END_SECONDS} s after its main window was "
                      "closed with a chart open") from None
    if status != 0:
        raise Failure(f"the program ended with status {status}")


def main():
    return drive(run, __doc__, "the chart opened from the field's menu; closing the main "
                 "window then ended the program")


if __name__ == "__main__":
    sys.exit(main())
