#!/usr/bin/python3
"""An SVG picture another program holds on the clipboard replaces the map on "New O/D".

On the current X display (with a session bus): starts PROGRAM, waits for its start-up
snapshot on the clipboard, lets xclip take the clipboard over with an SVG picture and
presses "New O/D".
The map must then show the picture: the SVG module is found and loaded, whether the
program runs from its build folder or from an installed package.

Usage: svg_paste.py PROGRAM   (run with Debian's /usr/bin/python3 for pyatspi)
"""

import os
import re
import subprocess
import sys
import tempfile

import pyatspi

# The support module beside this script; no bytecode cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    MAIN_TITLE, PATIENCE_SECONDS, Failure, drive, find_application, find_control,
    find_window, poll, press)

CYAN = (0, 255, 255)
SVG = (b'<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">'
       b'<rect width="400" height="300" fill="#00ffff"/></svg>')
# On the map, inside the picture once pasted.
PROBE = (100, 100)


def pixel(window, point):
    result = subprocess.run(
        ["import", "-window", window, "-crop", f"1x1+{point[0]}+{point[1]}", "-depth", "8",
         "txt:-"], capture_output=True, text=True, timeout=PATIENCE_SECONDS, check=True)
    found = re.search(r"\((\d+),(\d+),(\d+)", result.stdout.splitlines()[-1])
    if found is None:
        raise Failure(f"no pixel in {result.stdout!r}")
    return tuple(int(channel) for channel in found.groups())


def run(program, _process):
    main_window = find_window(MAIN_TITLE)
    application = find_application(os.path.basename(program))
    new_od = find_control(application, pyatspi.ROLE_PUSH_BUTTON, "New O/D")
    if pixel(main_window, PROBE) == CYAN:
        raise Failure("the map is cyan before anything was pasted")
    # The program puts its snapshot on the clipboard once started; xclip must come after.
    poll("the program's snapshot on the clipboard", lambda: "image/png" in clipboard_targets())
    with tempfile.NamedTemporaryFile(suffix=".svg") as picture:
        picture.write(SVG)
        picture.flush()
        # In the foreground (-quiet), xclip owns the clipboard until it is ended here.
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t",
                                  "image/svg+xml", "-i", picture.name],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            poll("xclip owning the clipboard", lambda: "image/png" not in clipboard_targets())
            press(new_od)
            poll("the SVG picture on the map", lambda: pixel(main_window, PROBE) == CYAN)
        finally:
            owner.terminate()
            owner.wait(timeout=PATIENCE_SECONDS)


def clipboard_targets():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"],
                          capture_output=True, text=True, timeout=PATIENCE_SECONDS,
                          check=False).stdout.split()


def main():
    return drive(run, __doc__, "New O/D showed the SVG picture from another program")


if __name__ == "__main__":
    sys.exit(main())
