"""What every end-to-end test needs to drive the real program on an X display as a user
does and to read it as a screen reader does: the program started and stopped with the
accessibility bus up, patient polling, windows found through xdotool, applications and
controls found through AT-SPI, clicks and keys sent through xdotool, a window closed as a
window manager's close box closes it, and the runner each test's main() ends in.

Imported by the test scripts beside it; run them with Debian's /usr/bin/python3 for
pyatspi.
"""

import os
import subprocess
import sys
import time

import pyatspi
from Xlib import X, display, protocol

MAIN_TITLE = "KEL NETWORK DIRADERODU"
ASSUMPTIONS_TITLE = "ASSUMPTIONS"

# Points in the main window: the picks of the sample rail trip on the map, and the middles
# of its buttons.
RAIL_ORIGIN = (160, 690)
RAIL_DESTINATION = (470, 160)
SHOW_ROUTE = (756, 188)
NEW_OD = (756, 628)
ASSUMPTIONS_BUTTON = (756, 676)
# The middle of "RETURN" in the assumptions window.
RETURN_BUTTON = (472, 680)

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

# Generous: a loaded two-core machine may take seconds to start a Qt program on the bus.
PATIENCE_SECONDS = 30
# How long the program may take to end once its main window was closed. Without a chart
# it is gone well within this; a second is the user's patience, and longer means stuck.
END_SECONDS = 5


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


# ---------------------------------------------------------------------------------------
# The session: the accessibility bus and the program
# ---------------------------------------------------------------------------------------

def accessibility_bus_is_up():
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=PATIENCE_SECONDS,
        check=False)
    return result.returncode == 0


def ensure_accessibility_bus():
    """The session bus normally starts the accessibility bus on first demand; where it does
    not, the launcher is started by hand and returned, for stop_accessibility_bus."""
    if accessibility_bus_is_up():
        return None
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    poll("the accessibility bus", accessibility_bus_is_up)
    return launcher


def stop_accessibility_bus(launcher):
    """Stops the launcher ensure_accessibility_bus started, if it started one."""
    if launcher is not None:
        launcher.terminate()
        launcher.wait(timeout=PATIENCE_SECONDS)


def start_program(path, folder=None):
    """The program at path, started in folder (or here), talking to the accessibility bus
    even where the desktop has not asked for it."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return subprocess.Popen([path], env=environment, cwd=folder)


def stop_program(process):
    """Asks the program to end and waits for it; subprocess.TimeoutExpired when it does not
    within PATIENCE_SECONDS."""
    process.terminate()
    process.wait(timeout=PATIENCE_SECONDS)


def run_session(work, finish=lambda: None):
    """Runs work() on the current X display with the accessibility bus up, then finish()
    whatever happened; the exit status of the test, with a failure printed."""
    if not os.environ.get("DISPLAY"):
        print("no X display: run this under scripts/with-xvfb.sh", file=sys.stderr)
        return 2
    launcher = ensure_accessibility_bus()
    try:
        work()
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    finally:
        finish()
        stop_accessibility_bus(launcher)
    return 0


def drive(scenario, usage, passed):
    """Runs scenario(program, process) against the program named on the command line,
    started for it with the accessibility bus up; the exit status of the test."""
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    started = []

    def work():
        started.append(start_program(program))
        scenario(program, started[0])

    def finish():
        if started:
            stop_program(started[0])

    status = run_session(work, finish)
    if status == 0:
        print(f"PASS: {passed}")
    return status


# ---------------------------------------------------------------------------------------
# Windows on the X server, and input through xdotool
# ---------------------------------------------------------------------------------------

def xdotool(*arguments):
    """Runs xdotool; a failure of it fails the test."""
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=PATIENCE_SECONDS)


def xdotool_quietly(*arguments):
    """Runs xdotool for random input, which may aim at a window that has just gone:
    whatever xdotool says or ends with is left aside."""
    subprocess.run(["xdotool", *map(str, arguments)], check=False, timeout=PATIENCE_SECONDS,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def find_window(title):
    """The id of the visible window with exactly that title, waited for as long as it
    takes xdotool to see one (within PATIENCE_SECONDS)."""
    result = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
        capture_output=True, text=True, timeout=PATIENCE_SECONDS, check=True)
    return result.stdout.split()[0]


def windows(pattern):
    """The ids of the visible windows whose titles match the regular expression, now."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                            capture_output=True, text=True, timeout=PATIENCE_SECONDS,
                            check=False)
    return result.stdout.split()


def window_named(title):
    """The id of a visible window with exactly that title now, or None."""
    ids = windows(f"^{title}$")
    return ids[0] if ids else None


def visible_windows(program):
    """The program's windows on screen, by the program's path or name; its menus are
    windows of their own, unnamed, so this is how a test sees one open."""
    result = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--classname", os.path.basename(program)],
        capture_output=True, text=True, timeout=PATIENCE_SECONDS, check=False)
    return result.stdout.split()


def click(window, point):
    """A left click at a point of the window, as xdotool clicks (the button held 100 ms)."""
    xdotool("mousemove", "--window", window, point[0], point[1], "click", 1)


def quick_click(window, point, button=1):
    """A press and release at a point of the window with nothing between them, for random
    input; xdotool's "click" holds the button for 100 ms."""
    xdotool_quietly("mousemove", "--window", window, *point, "mousedown", button, "mouseup",
                    button)


def press_keys(*keys):
    """Keys (xdotool's names, e.g. "Return", "ctrl+a") sent one after the other to the
    window that has the X keyboard focus."""
    xdotool("key", *keys)


def pick_rail_trip(main_window):
    """Picks the sample rail trip's origin and destination on the map and clicks "Show
    Route"."""
    click(main_window, RAIL_ORIGIN)
    click(main_window, RAIL_DESTINATION)
    click(main_window, SHOW_ROUTE)


def close_window(window_id):
    """Asks a window to close as a window manager's close box does: the client message
    WM_DELETE_WINDOW, which the program handles as a close of that window."""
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


# ---------------------------------------------------------------------------------------
# The program as the accessibility bus shows it
# ---------------------------------------------------------------------------------------

def application_named(name):
    """The application of that name on the accessibility bus now, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name == name:
            return application
    return None


def find_application(name):
    return poll(f"application {name} on the accessibility bus", lambda: application_named(name))


def control(within, role, names):
    """The first accessible below within of that role and with that name (or one of those
    names) now, or None."""
    names = (names,) if isinstance(names, str) else tuple(names)
    return pyatspi.findDescendant(
        within, lambda a: a is not None and a.getRole() == role and a.name in names)


def find_control(application, role, name):
    return poll(f"{role} named {name!r}", lambda: control(application, role, name))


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


def expect_figures(fields, expected, stage):
    """Waits for the figure fields (accessibles by name) to show the expected texts; the
    failure lists the ones that differ."""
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

    pick_rail_trip(main_window)
    expect_figures(fields, RAIL_FIGURES, "after Show Route")

    click(main_window, ASSUMPTIONS_BUTTON)
    find_window(ASSUMPTIONS_TITLE)
    rail_speed = find_control(application, pyatspi.ROLE_SPIN_BUTTON, RAIL_SPEED_FIELD)
    poll("the assumptions window on screen", lambda: showing(rail_speed))
    return application, fields, rail_speed
