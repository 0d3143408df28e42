"""The random-event test's part for the sensitivity charts: opening them from the
assumption fields' menus, pressing, resizing, saving and closing their windows, and
closing the main window while they are open; and the memory a chart window leaves behind.

Used by monkey.py, whose Program it works on; the helpers come from desktop_session.py.
"""

import os
import subprocess
import time

import pyatspi

from desktop_session import (
    END_SECONDS, NEW_OD, PATIENCE_SECONDS, SHOW_ROUTE, Failure, close_window, control, poll,
    press, quick_click, visible_windows, windows, xdotool_quietly)

CHART_TITLE = "^Sensitivity: "
# Names typed into the save dialog: with and without an extension, in either case.
SAVE_NAMES = ["chart", "chart.svg", "chart.png", "notes", "Notes.PNG", "notes.svg"]
# Keys after the field's menu opened: mostly its last entry, the chart.
MENU_KEYS = [["Up", "Return"]] * 4 + [["Escape"], ["Down", "Down", "Return"], ["Up", "Up", "Return"]]
# The scratch folder takes every save: a save that fails is a fault.
MESSAGES = [r".+ already exists\.\nDo you want to replace it\?"]
# The map's part of the main window, where a new trip is picked.
MAP_AREA = (5, 5, 635, 715)
# The most a run of plain trips (in monkey.py) or of charts may grow the resident memory.
MEMORY_GROWTH_LIMIT_KIB = 2048


def geometry(window):
    result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                            capture_output=True, text=True, timeout=PATIENCE_SECONDS,
                            check=False)
    values = dict(line.split("=", 1) for line in result.stdout.split() if "=" in line)
    return int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))


def save_dialog(program, title="Save the chart"):
    """The file dialog on screen (its message boxes, alerts, are answered elsewhere); the
    bus may still list earlier ones for a while."""
    for index in range(program.application.childCount):
        window = program.application.getChildAtIndex(index)
        if (window is None or window.name != title or
                window.getRole() == pyatspi.ROLE_ALERT):
            continue
        state = window.getState()
        if state.contains(pyatspi.STATE_SHOWING) and not state.contains(pyatspi.STATE_DEFUNCT):
            return window
    return None


def child(accessible, role, names):
    """The control of that role with that name (or one of those names), once the dialog
    has made it known on the accessibility bus."""
    names = (names,) if isinstance(names, str) else names
    return wait_for(f"{names} in {accessible.name!r}", lambda: control(accessible, role, names))


def wait_for(what, probe, patience=END_SECONDS):
    return poll(what, probe, patience=patience)


class ChartEvents:
    """Random events on the charts; each returns what it did, for the report of a failure.
    restart is called with no arguments when the program has ended as it should and a new
    one must take its place."""

    # The save dialog's title, the names typed into it and the files a save may leave.
    dialog_title = "Save the chart"
    save_names = SAVE_NAMES
    saved_extensions = (".svg", ".png")

    def __init__(self, rng, folder, restart, subfolder="charts"):
        self.rng = rng
        self.folder = os.path.join(folder, subfolder)
        os.makedirs(self.folder, exist_ok=True)
        self.restart = restart
        self.counts = {"charts opened": 0, "saves": 0, "main windows closed": 0}
        self.seen = set()  # chart windows counted

    def summary(self):
        return ", ".join(f"{what}: {count}" for what, count in self.counts.items())

    def step(self, program, field_points):
        """field_points() opens the assumptions window where it can and tells where its
        fields are."""
        rng = self.rng
        charts = windows(CHART_TITLE)
        # Counted as they are seen: a chart opens a moment after its menu entry is chosen.
        self.counts["charts opened"] += len(set(charts) - self.seen)
        self.seen |= set(charts)
        choice = rng.random()
        if choice < 0.40 or not charts:
            points = field_points()
            if not points:
                return "no assumption field on screen for a menu"
            return self.field_menu(program, rng.choice(points))
        chart = rng.choice(charts)
        if choice < 0.58:
            return self.press_in(chart)
        if choice < 0.72:
            return self.save(program, chart)
        if choice < 0.82:
            width, height = rng.randrange(200, 1300), rng.randrange(150, 950)
            xdotool_quietly("windowsize", chart, width, height)
            return f"chart window resized to {width} x {height}"
        if choice < 0.96:
            close_window(chart)
            return "chart window closed"
        return self.close_main(program)

    def new_trip(self, main_window):
        """Clicks for a new trip in the main window, sent at once: the program takes them
        up one after the other, whatever it is doing when they arrive."""
        x0, y0, x1, y1 = MAP_AREA
        picks = [(self.rng.randrange(x0, x1), self.rng.randrange(y0, y1)) for _ in range(2)]
        for point in [NEW_OD, *picks, SHOW_ROUTE]:
            quick_click(main_window, point)
        return f"a new trip {picks[0]} to {picks[1]}"

    def field_menu(self, program, point):
        """A field's menu, mostly its chart entry; now and then a new trip shown before it
        or clicked while the chart opens."""
        rng = self.rng
        keys = rng.choice(MENU_KEYS)
        done = []
        if rng.random() < 0.6:
            done.append(self.new_trip(program.main_window) + " shown first")
        xdotool_quietly("mousemove", *point, "mousedown", 3, "mouseup", 3)
        time.sleep(0.15)
        xdotool_quietly("key", "--clearmodifiers", *keys)
        done.append(f"field menu at {point}, then {' '.join(keys)}")
        if rng.random() < 0.3:
            done.append(self.new_trip(program.main_window) + " queued")
        return "; ".join(done)

    def press_in(self, chart):
        width, height = geometry(chart)
        point = (self.rng.randrange(max(width, 1)), self.rng.randrange(max(height, 1)))
        button = self.rng.choice([1, 1, 2, 3])
        quick_click(chart, point, button)
        return f"button {button} in a chart window at {point}"

    def save(self, program, chart):
        """Presses "Save as SVG or PNG…" and answers the dialog."""
        width, height = geometry(chart)
        # The button stands in the window's bottom right corner.
        xdotool_quietly("mousemove", "--window", chart, width - 60, height - 18, "click", 1)
        try:
            wait_for("the save dialog", lambda: save_dialog(program))
        except Failure:
            return "Save pressed in a chart window; no dialog (the press missed the button)"
        return "Save in a chart window, " + self.answer_save_dialog(program)

    def answer_save_dialog(self, program):
        """Answers an open save dialog through its accessible controls: a name typed in the
        scratch folder and its accept button, or "Cancel"; what it did, or None when no
        dialog is open. Input sent before may still close it meanwhile."""
        if not windows(f"^{self.dialog_title}$"):
            return None
        for _ in range(3):
            dialog = save_dialog(program, self.dialog_title)
            if dialog is None:
                return None
            try:
                return self.answer(program, dialog)
            except Failure:
                # Closed meanwhile, or an earlier dialog the bus still listed: look again.
                pass
        raise Failure("a save dialog that cannot be answered")

    def answer(self, program, dialog):
        if self.rng.random() < 0.25:
            press(child(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
            what = "cancelled"
        else:
            name = self.rng.choice(self.save_names)
            what = f"saved as {name}"
            self.counts["saves"] += 1
            # Random input may have chosen a folder in the dialog, whose accept button then
            # reads "Open" and goes into it: the name is given again until the dialog
            # takes it, then it is cancelled.
            for _ in range(3):
                child(dialog, pyatspi.ROLE_TEXT, "File name:").queryEditableText()\
                    .setTextContents(os.path.join(self.folder, name))
                press(child(dialog, pyatspi.ROLE_PUSH_BUTTON, ("Save", "Open")))
                try:
                    wait_for("the save dialog to close",
                             lambda: save_dialog(program, self.dialog_title) is None, patience=2)
                    return what
                except Failure:
                    pass
            press(child(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
            what += ", then cancelled"
        wait_for("the save dialog to close", lambda: save_dialog(program, self.dialog_title) is None)
        return what

    def check_folder(self):
        """Only whole pictures are left in the folder: a save writes a temporary file
        beside its target and renames it, or removes it when the save fails."""
        for name in os.listdir(self.folder):
            if not name.lower().endswith(self.saved_extensions):
                raise Failure(f"a stray file in the save folder: {name}")

    def close_main(self, program):
        charts = len(windows(CHART_TITLE))
        close_window(program.main_window)
        try:
            status = program.process.wait(timeout=END_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs {END_SECONDS} s after its main window "
                          f"closed with {charts} chart windows open") from None
        if status != 0:
            raise Failure(f"the program ended with status {status} when its main window "
                          "closed")
        self.counts["main windows closed"] += 1
        self.restart()
        return f"main window closed with {charts} chart windows open; the program ended"


def open_and_close_chart(program, field_point):
    """Opens the chart of a field from its menu and closes it again."""
    before = len(visible_windows(program.name))
    # A press that comes while the window is still settling may open no menu: press again.
    for attempt in range(3):
        xdotool_quietly("mousemove", *field_point, "click", 3)
        try:
            wait_for("the field's menu", lambda: len(visible_windows(program.name)) > before,
                     patience=2)
            break
        except Failure:
            if attempt == 2:
                raise
    xdotool_quietly("key", "--clearmodifiers", "Up", "Return")
    chart = wait_for("a chart window", lambda: windows(CHART_TITLE), patience=30)[0]
    close_window(chart)
    wait_for("the chart window to close", lambda: not windows(CHART_TITLE), patience=30)


def run_charts(program, charts, field_point):
    """Opens and closes one chart, which loads the chart module, then charts more; fails
    when they leave the program 2 MiB or more larger than the first did."""
    open_and_close_chart(program, field_point)
    time.sleep(0.5)
    baseline = program.resident_kib()
    for chart in range(1, charts + 1):
        open_and_close_chart(program, field_point)
        program.check(chart)
    time.sleep(0.5)
    growth = program.resident_kib() - baseline
    print(f"resident memory grew {growth} KiB over {charts} charts opened and closed "
          f"after the first ({baseline} KiB after it)")
    if growth >= MEMORY_GROWTH_LIMIT_KIB:
        raise Failure(f"resident memory grew {growth} KiB over {charts} charts")
