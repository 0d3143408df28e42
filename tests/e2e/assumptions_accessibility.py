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
import subprocess
import sys
import time

import pyatspi

MAIN_TITLE = "KEL NETWORK DIRADERODU"
ASSUMPTIONS_TITLE = "ASSUMPTIONS"

RAIL_ORIGIN = (160, 690)
RAIL_DESTINATION = (470, 160)
SHOW_ROUTE = (756, 188)
ASSUMPTIONS_BUTTON = (756, 676)

RAIL_SPEED_FIELD = "Average Speed on Rail [km/h]"

# The accessible names of the eight figure fields, with their texts for the rail trip under
# the default assumptions.
RAIL_FIGURES = {
    "Travel time by car": "Travel Time by Car = 65 min",
    "Travel time by kel": "Travel Time by Kel = 34 min (29 = On-Line)",
    "Travel time by maxi-kel": "Travel Time by Maxi-kel = 39 min",
    "Energy per passenger by car": "Energy Consumption by Car = 2,846 liter",
    "Energy per passenger by kel": "Energy Consumption by Kel = 0,722 liter",
    "Energy per passenger by maxi-kel": "Energy Consumption by Maxi-kel = 0,347 liter",
    "Road length": "Road: 3143 m",
    "Rail length": "Rail: 47308 m",
}

# With the rail speed at 60 km/h only the kel and maxi-kel times change.
SLOW_RAIL_FIGURES = dict(
    RAIL_FIGURES,
    **{
        "Travel time by kel": "Travel Time by Kel = 57 min (52 = On-Line)",
        "Travel time by maxi-kel": "Travel Time by Maxi-kel = 62 min",
    },
)

# Generous: a loaded two-core machine may take seconds to start a Qt program on the bus.
PATIENCE_SECONDS = 30


class Failure(Exception):
    pass


def poll(what, probe, patience=PATIENCE_SECONDS):
    """The first truthy result of probe(); accessibility calls and X input act
    asynchronously, so every effect is waited for rather than expected at once."""
    deadline = time.monotonic() + patience
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # the tree changes under us while the program works
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out waiting for {what}{detail}")
        time.sleep(0.1)


def accessibility_bus_is_up():
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30, check=False)
    return result.returncode == 0


def ensure_accessibility_bus():
    """The session bus normally starts the accessibility bus on first demand; where it does
    not, the launcher is started by hand."""
    if accessibility_bus_is_up():
        return None
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    poll("the accessibility bus", accessibility_bus_is_up)
    return launcher


def find_window(title):
    result = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
        capture_output=True, text=True, timeout=PATIENCE_SECONDS, check=True)
    return result.stdout.split()[0]


def click(window, point):
    subprocess.run(
        ["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"],
        check=True, timeout=PATIENCE_SECONDS)


def find_application(name):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is not None and application.name == name:
                return application
        return None

    return poll(f"application {name} on the accessibility bus", probe)


def find_control(application, role, name):
    return poll(f"{role} named {name!r}", lambda: pyatspi.findDescendant(
        application, lambda a: a is not None and a.getRole() == role and a.name == name))


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{accessible.name!r} has no Press action, only {names}")
    action.doAction(names.index("Press"))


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


def expect_figures(fields, expected, stage):
    try:
        poll(f"the figures {stage}",
             lambda: all(text_of(fields[name]) == text for name, text in expected.items()),
             patience=PATIENCE_SECONDS)
    except Failure:
        wrong = [f"  {name}: {text_of(fields[name])!r}, expected {text!r}"
                 for name, text in expected.items() if text_of(fields[name]) != text]
        raise Failure(f"figures {stage}:\n" + "\n".join(wrong)) from None


def open_assumptions_after_rail_trip(program):
    """Shows the rail trip with real clicks, checks its figures and opens the assumptions
    window: the application, the figure fields and the rail speed field."""
    main_window = find_window(MAIN_TITLE)
    application = find_application(os.path.basename(program))
    fields = {name: find_control(application, pyatspi.ROLE_TEXT, name) for name in RAIL_FIGURES}
    show_route = find_control(application, pyatspi.ROLE_PUSH_BUTTON, "Show Route")
    poll("the main window on screen", lambda: showing(show_route))

    click(main_window, RAIL_ORIGIN)
    click(main_window, RAIL_DESTINATION)
    click(main_window, SHOW_ROUTE)
    expect_figures(fields, RAIL_FIGURES, "after Show Route")

    click(main_window, ASSUMPTIONS_BUTTON)
    find_window(ASSUMPTIONS_TITLE)
    rail_speed = find_control(application, pyatspi.ROLE_SPIN_BUTTON, RAIL_SPEED_FIELD)
    poll("the assumptions window on screen", lambda: showing(rail_speed))
    return application, fields, rail_speed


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


def drive(scenario, usage, passed):
    """Runs scenario(program, process) against the program named on the command line, with
    the accessibility bus up; the exit status of the test."""
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    if not os.environ.get("DISPLAY"):
        print("no X display: run this under scripts/with-xvfb.sh", file=sys.stderr)
        return 2

    launcher = ensure_accessibility_bus()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment)
    try:
        scenario(program, process)
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    finally:
        process.terminate()
        process.wait(timeout=PATIENCE_SECONDS)
        if launcher is not None:
            launcher.terminate()
            launcher.wait(timeout=PATIENCE_SECONDS)
    print(f"PASS: {passed}")
    return 0


def main():
    return drive(run, __doc__, "figures read through AT-SPI after Show Route and after RETURN")


if __name__ == "__main__":
    sys.exit(main())
