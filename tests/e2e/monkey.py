#!/usr/bin/python3
"""Random X input against the running program, and what it must survive.

On the current X display (with a session bus): starts PROGRAM with accessibility on, then
sends a seeded random sequence of real X events through xdotool: clicks of every mouse
button anywhere in both windows, spin arrows held and released, keys and typed text,
switches of the keyboard focus between the windows, and "New O/D" after the clipboard was
given text, pictures, broken pictures or a picture too large to load. Message boxes are
answered as they come. After every event: the program still runs and answers through the
accessibility bus within 5 s, every figure field is empty or holds a well-formed figure
text, and every message box says something the program can say. The figure fields are
ordinary editable fields: after keys, and after a middle click (a paste) on one, a field
is left unchecked until it shows a figure text or nothing again.

About one event in fourteen works the reach map windows (monkey_reach.py): a figure
field's menu and its entry, the measure, the pointer over the map, saves, RETURN while a
map is computed, resizes and closes.

About one event in seven works the sensitivity charts (monkey_charts.py): a field's menu and its
chart entry (with a new trip clicked before or while it opens), presses, resizes, saves into a scratch folder and closes of chart windows,
and, now and then, a close of the main window with charts open, after which the program
must have ended with status 0 within 5 s; a new one then takes its place.

With --trips N it instead repeats N plain trips (two picks, "Show Route", "New O/D") and
fails when the resident memory grew by 2 MiB or more after the first 200. With --charts N
it opens and closes one rail speed chart, then N more, and fails when they grew the
resident memory by 2 MiB or more.

Usage: monkey.py PROGRAM [--events N] [--seed S] [--memory-every K] [--trips N] [--charts N]
(run with Debian's /usr/bin/python3 for pyatspi)
"""

import argparse
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import pyatspi

# The support module and the charts' part beside this script; no bytecode cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    ASSUMPTIONS_BUTTON, ASSUMPTIONS_TITLE, MAIN_TITLE, NEW_OD, RAIL_DESTINATION, RAIL_ORIGIN,
    RAIL_SPEED_FIELD, SHOW_ROUTE, Failure, application_named, control, poll, quick_click,
    run_session, start_program, stop_program, window_named, xdotool_quietly)
import monkey_charts  # noqa: E402
import monkey_reach  # noqa: E402

ANSWER_SECONDS = 5

MAP_AREA = (0, 0, 640, 722)
# The figure fields' tops in the main window; all lie at x 648 to 865 and are 21 high.
FIELD_TOPS = {"Road length": 248, "Rail length": 280, "Travel time by car": 344,
              "Travel time by kel": 376, "Travel time by maxi-kel": 408,
              "Energy per passenger by car": 472, "Energy per passenger by kel": 504,
              "Energy per passenger by maxi-kel": 536}

TIME = r"-?\d+( Min\.| min)"
FIGURE_PATTERNS = {
    "Travel time by car": rf"Travel Time by Car = {TIME}",
    "Travel time by kel": r"Travel Time by Kel = -?\d+( Min\.| min \(-?\d+ = On-Line\))",
    "Travel time by maxi-kel": rf"Travel Time by Maxi-kel = {TIME}",
    "Energy per passenger by car": r"Energy Consumption by Car = -?\d+,\d{3} liter",
    "Energy per passenger by kel": r"Energy Consumption by Kel = -?\d+,\d{3} liter",
    "Energy per passenger by maxi-kel": r"Energy Consumption by Maxi-kel = -?\d+,\d{3} liter",
    "Road length": r"Road: -?\d+ m",
    "Rail length": r"Rail: -?\d+ m",
}
MESSAGES = [re.escape(m) + r"\." for m in (
    "Cannot open clipboard", "Invalid clipboard format",
    "Can only modify an image if it contains a bitmap", "Floating point division by zero",
    "Invalid floating point operation", "Floating point overflow", "Out of memory")] + [
    r"The picture on the clipboard is too large: \d+ x \d+ pixels\."] + monkey_charts.MESSAGES

KEYS = ["0", "1", "5", "9", "minus", "dollar", "x", "a", "space", "BackSpace", "Delete",
        "Return", "KP_Enter", "Tab", "shift+Tab", "Up", "Down", "Page_Up", "Page_Down",
        "Home", "End", "Left", "Right", "Escape", "ctrl+a", "ctrl+z", "ctrl+v", "ctrl+c"]
TYPED = ["200", "-5", "$1F", "0x7FFFFFFF", "2147483648", "007", "abc", "  12", "", "99999"]


def png_bytes(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def clipboard_payloads(folder, rng):
    """(MIME type, file) pairs another program may offer: pictures good, broken, huge."""
    small_rows = b"".join(b"\0" + bytes(rng.randrange(256) for _ in range(3 * 40))
                          for _ in range(30))
    payloads = {
        "picture.png": ("image/png", png_bytes(40, 30, small_rows)),
        "broken.png": ("image/png", png_bytes(40, 30, small_rows)[:60]),
        "huge.png": ("image/png", png_bytes(40000, 40000, b"\0")),
        "garbage.bmp": ("image/bmp", bytes(rng.randrange(256) for _ in range(500))),
        "picture.svg": ("image/svg+xml", b'<svg xmlns="http://www.w3.org/2000/svg" '
                        b'width="120" height="80"><rect width="60" height="40" fill="red"/>'
                        b'</svg>'),
        "broken.svg": ("image/svg+xml", b"<svg><rect width="),
        "text.txt": ("text/plain", b"160 690 470 160"),
    }
    offers = []
    for name, (kind, data) in payloads.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as file:
            file.write(data)
        offers.append((kind, path))
    return offers


class Program:
    def __init__(self, path, folder):
        """Started in the scratch folder, where a save dialog opens first."""
        self.path = path
        self.folder = folder
        self.name = os.path.basename(path)
        self.process = start_program(path, folder)
        self.main_window = poll("the main window", lambda: window_named(MAIN_TITLE))
        self.application = poll("the program on the accessibility bus",
                                lambda: application_named(self.name))
        self.fields = {name: self._find(pyatspi.ROLE_TEXT, name) for name in FIGURE_PATTERNS}
        self.clipboard_owner = None
        self.edited = set()  # figure fields the random input may have written into

    def _find(self, role, name):
        return poll(f"{name!r}", lambda: control(self.application, role, name))

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise Failure("no VmRSS for the program")

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}")

    def top_levels(self):
        return [self.application.getChildAtIndex(i) for i in range(self.application.childCount)]

    def open_box(self):
        for window in self.top_levels():
            if (window is not None and window.getRole() == pyatspi.ROLE_ALERT and
                    window.getState().contains(pyatspi.STATE_SHOWING)):
                return window
        return None

    def answer_boxes(self):
        """Answers every open message box with its OK button; the texts they showed."""
        seen = []
        while (box := self.open_box()) is not None:
            if len(seen) == 20:
                raise Failure(f"message boxes keep coming: {seen}")
            label = pyatspi.findDescendant(box, lambda a: a is not None and
                                           a.getRole() == pyatspi.ROLE_LABEL and a.name)
            seen.append(label.name if label is not None else "")
            ok = pyatspi.findDescendant(box, lambda a: a is not None and
                                        a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            if ok is None:
                raise Failure(f"a box without a button: {seen[-1]!r}")
            action = ok.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press") if "Press" in names else 0)
            poll("the box to close", lambda: not box.getState().contains(pyatspi.STATE_SHOWING),
                 patience=ANSWER_SECONDS)
        return seen

    def check(self, step):
        self.alive()
        started = time.monotonic()
        for text in self.answer_boxes():
            if not any(re.fullmatch(pattern, text) for pattern in MESSAGES):
                raise Failure(f"step {step}: a box says {text!r}")
        for name, accessible in self.fields.items():
            text = accessible.queryText().getText(0, -1)
            if not text or re.fullmatch(FIGURE_PATTERNS[name], text):
                self.edited.discard(name)
            elif name not in self.edited:
                raise Failure(f"step {step}: {name} shows {text!r}")
        if time.monotonic() - started > ANSWER_SECONDS:
            raise Failure(f"step {step}: the program took over {ANSWER_SECONDS} s to answer")
        self.alive()

    def offer(self, kind, path):
        self.stop_offering()
        self.clipboard_owner = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-t", kind, "-i", path],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.05)

    def stop_offering(self):
        if self.clipboard_owner is not None:
            self.clipboard_owner.kill()
            self.clipboard_owner.wait()
            self.clipboard_owner = None

    def note_keys_sent(self):
        # Which widget the keys reach depends on which window the program takes as
        # active, which without a window manager is not visible from outside (and the
        # arrow keys move the focus from a button to a field): any field may take them.
        self.edited.update(self.fields)

    def note_paste_at(self, point):
        x, y = point
        for name, top in FIELD_TOPS.items():
            if 648 <= x < 865 and top <= y < top + 21:
                self.edited.add(name)

    def close(self):
        self.stop_offering()
        try:
            stop_program(self.process)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Monkey:
    def __init__(self, program, rng, offers, folder):
        self.program = program
        self.rng = rng
        self.offers = offers
        self.spins = None  # screen extents of every assumption field, once the window shows
        self.charts = monkey_charts.ChartEvents(rng, folder, self.restart)
        self.reach = monkey_reach.ReachEvents(rng, folder, self.restart, self.assumptions_window)

    def restart(self):
        """A new program in place of one that has ended as it should."""
        self.program.stop_offering()
        self.program = Program(self.program.path, self.program.folder)
        self.spins = None

    def click_main(self, point, button=1):
        if button == 2:  # a middle click pastes the selection into a text field
            self.program.note_paste_at(point)
        quick_click(self.program.main_window, point, button)

    def assumptions_window(self):
        return window_named(ASSUMPTIONS_TITLE)

    def spin_extents(self):
        if self.spins is None:
            spins = [spin.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                     for spin in pyatspi.findAllDescendants(self.program.application, lambda a: (
                         a is not None and a.getRole() == pyatspi.ROLE_SPIN_BUTTON))]
            self.spins = spins or None
        return self.spins or []

    def spin_arrows(self):
        arrows = []
        for x, y, width, height in self.spin_extents():
            arrows += [(x + width - 6, y + height // 4), (x + width - 6, y + 3 * height // 4)]
        return arrows

    def open_field_points(self):
        """The fields' text points, the assumptions window opened first where it is not."""
        if not self.assumptions_window():
            quick_click(self.program.main_window, ASSUMPTIONS_BUTTON)
            try:
                poll("the assumptions window", self.assumptions_window, patience=2)
            except Failure:
                return []  # the button is not shown before the first press on the map
        return self.field_text_points()

    def field_text_points(self):
        """Inside each field's text, clear of its arrows: where a right click opens its
        menu."""
        return [(x + 10, y + height // 2) for x, y, width, height in self.spin_extents()]

    def step(self):
        """One random event; what it was, for the report of a failure."""
        rng = self.rng
        assumptions = self.assumptions_window()
        area = rng.random()
        if area < 0.15:
            return self.charts.step(self.program, self.open_field_points)
        if area < 0.22:
            return self.reach.step(self.program)
        choice = rng.random()
        if choice < 0.25:
            x0, y0, x1, y1 = MAP_AREA
            point, button = (rng.randrange(x0, x1), rng.randrange(y0, y1)), rng.choice([1, 1, 1, 2, 3])
            self.click_main(point, button)
            return f"button {button} on the map at {point}"
        if choice < 0.35:
            point, button = (rng.randrange(0, 904), rng.randrange(0, 722)), rng.choice([1, 2, 3])
            self.click_main(point, button)
            return f"button {button} in the main window at {point}"
        if choice < 0.50:
            point = rng.choice([SHOW_ROUTE, SHOW_ROUTE, NEW_OD, ASSUMPTIONS_BUTTON])
            self.click_main(point)
            return f"button at {point}"
        if choice < 0.58 and assumptions:
            point, button = (rng.randrange(0, 600), rng.randrange(0, 700)), rng.choice([1, 1, 2, 3])
            quick_click(assumptions, point, button)
            return f"button {button} in the assumptions window at {point}"
        if choice < 0.68 and assumptions and self.spin_arrows():
            x, y = rng.choice(self.spin_arrows())
            # Around the first repeat (400 ms) and the next ones (every 100 ms).
            held = rng.choice([0, 0, 0.05, 0.39, 0.42, 0.6])
            xdotool_quietly("mousemove", x, y, "mousedown", 1)
            time.sleep(held)
            xdotool_quietly("mouseup", 1)
            return f"spin arrow at {(x, y)} held {held} s"
        if choice < 0.78:
            key = rng.choice(KEYS)
            self.program.note_keys_sent()
            xdotool_quietly("key", "--clearmodifiers", key)
            return f"key {key}"
        if choice < 0.83:
            text = rng.choice(TYPED)
            self.program.note_keys_sent()
            xdotool_quietly("type", "--delay", "1", text)
            return f"typed {text!r}"
        if choice < 0.88:
            target = assumptions if (assumptions and rng.random() < 0.5) else self.program.main_window
            how = rng.choice(["windowfocus", "windowactivate", "windowraise"])
            xdotool_quietly(how, target)
            return f"{how} {'assumptions' if target == assumptions else 'main'} window"
        offer = rng.choice(self.offers)
        self.program.offer(*offer)
        self.click_main(NEW_OD)
        return f"New O/D with {os.path.basename(offer[1])} on the clipboard"


def run_events(monkey, events, seed, memory_every):
    monkey.program.check(0)
    recent = []
    for step in range(1, events + 1):
        try:
            recent = (recent + [f"{step}: {monkey.step()}"])[-8:]
            # A save dialog a random press opened is answered before anything else.
            for saving in (monkey.charts, monkey.reach):
                answered = saving.answer_save_dialog(monkey.program)
                if answered:
                    recent.append(f"{step}: the save dialog {answered}")
            monkey.program.check(step)
            monkey.charts.check_folder()
            monkey.reach.check_folder()
        except Failure as failure:
            raise Failure(f"{failure}\nlast events:\n  " + "\n  ".join(recent)) from None
        if memory_every and step % memory_every == 0:
            print(f"after {step} events: resident memory {monkey.program.resident_kib()} KiB",
                  flush=True)
    print(f"PASS: {events} random events (seed {seed}); {monkey.charts.summary()}; "
          f"{monkey.reach.summary()}; "
          f"resident memory {monkey.program.resident_kib()} KiB")


def run_trips(program, trips, seed):
    rng = random.Random(seed)
    warm_up = min(200, trips // 2)
    baseline = None
    for trip in range(1, trips + 1):
        origin = (rng.randrange(5, 635), rng.randrange(5, 715))
        destination = (rng.randrange(5, 635), rng.randrange(5, 715))
        for point in (origin, destination, SHOW_ROUTE, NEW_OD):
            quick_click(program.main_window, point)
        program.check(trip)
        if trip == warm_up:
            baseline = program.resident_kib()
        if trip % 1000 == 0:
            print(f"after {trip} trips: resident memory {program.resident_kib()} KiB", flush=True)
    growth = program.resident_kib() - baseline
    print(f"resident memory grew {growth} KiB over trips {warm_up + 1} to {trips}")
    if growth >= monkey_charts.MEMORY_GROWTH_LIMIT_KIB:
        raise Failure(f"resident memory grew {growth} KiB over {trips - warm_up} trips")


def run_charts(monkey, charts):
    """Shows the rail trip, opens the assumptions and measures what rail speed charts
    opened and closed leave behind."""
    program = monkey.program
    for point in (RAIL_ORIGIN, RAIL_DESTINATION, SHOW_ROUTE, ASSUMPTIONS_BUTTON):
        quick_click(program.main_window, point)
    poll("the assumptions window", monkey.assumptions_window)
    field = program._find(pyatspi.ROLE_SPIN_BUTTON, RAIL_SPEED_FIELD)
    x, y, _, height = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    monkey_charts.run_charts(program, charts, (x + 10, y + height // 2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--events", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--memory-every", type=int, default=0)
    parser.add_argument("--trips", type=int, default=0)
    parser.add_argument("--charts", type=int, default=0)
    options = parser.parse_args()
    # The program started last and the monkey once there is one: a restart replaces the
    # monkey's program, and whichever runs at the end is closed.
    session = {}

    def work():
        with tempfile.TemporaryDirectory(prefix="kel-monkey-") as folder:
            session["program"] = program = Program(os.path.abspath(options.program), folder)
            rng = random.Random(options.seed)
            session["monkey"] = monkey = Monkey(program, rng, clipboard_payloads(folder, rng),
                                                folder)
            if options.trips:
                run_trips(program, options.trips, options.seed)
            elif options.charts:
                run_charts(monkey, options.charts)
            else:
                run_events(monkey, options.events, options.seed, options.memory_every)

    def finish():
        running = session["monkey"].program if "monkey" in session else session.get("program")
        if running is not None:
            running.close()

    return run_session(work, finish)


if __name__ == "__main__":
    sys.exit(main())
