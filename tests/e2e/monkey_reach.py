"""The random-event test's part for the reach map windows: opening them from the figure
fields' menus (with a new trip shown first or clicked while they open), choosing a
measure, moving the pointer over the map, saving into a scratch folder, "RETURN" while a
map is computed, resizing and closing them, and closing the main window with them open.

Used by monkey.py, whose Program it works on; the helpers come from desktop_session.py.
"""

import pyatspi

from desktop_session import (
    Failure, close_window, control, press, quick_click, windows, xdotool_quietly)
from monkey_charts import MENU_KEYS, ChartEvents, geometry, wait_for

REACH_TITLE = "^Reach map from "
# Where a right click opens each figure field's menu in the main window.
FIGURE_FIELDS = [(700, top + 10) for top in (248, 280, 344, 376, 408, 472, 504, 536)]
# The assumptions window's "RETURN".
RETURN_BUTTON = (472, 680)


class ReachEvents(ChartEvents):
    dialog_title = "Save the reach map"
    save_names = ["reach", "reach.png", "values.csv", "Values.CSV", "map.PNG"]
    saved_extensions = (".png", ".csv")

    def __init__(self, rng, folder, restart, assumptions_window):
        super().__init__(rng, folder, restart, subfolder="reach")
        self.assumptions_window = assumptions_window
        self.counts = {"reach maps opened": 0, "saves": 0, "main windows closed": 0}

    def step(self, program, field_points=None):
        rng = self.rng
        maps = windows(REACH_TITLE)
        self.counts["reach maps opened"] += len(set(maps) - self.seen)
        self.seen |= set(maps)
        choice = rng.random()
        if choice < 0.35 or not maps:
            return self.field_menu(program, rng.choice(FIGURE_FIELDS))
        window = rng.choice(maps)
        if choice < 0.50:
            return self.press_in(window)
        if choice < 0.60:
            return self.choose_measure(program, window)
        if choice < 0.68:
            width, height = geometry(window)
            points = [(rng.randrange(max(width, 1)), rng.randrange(max(height, 1))) for _ in range(4)]
            for point in points:
                xdotool_quietly("mousemove", "--window", window, *point)
            return f"pointer moved over a reach window through {points}"
        if choice < 0.76:
            return self.save(program, window)
        if choice < 0.84:
            assumptions = self.assumptions_window()
            if not assumptions:
                return "no assumptions window for RETURN"
            quick_click(assumptions, RETURN_BUTTON)
            return "RETURN with reach maps open"
        if choice < 0.90:
            width, height = rng.randrange(200, 1300), rng.randrange(150, 950)
            xdotool_quietly("windowsize", window, width, height)
            return f"reach window resized to {width} x {height}"
        if choice < 0.98:
            close_window(window)
            return "reach window closed"
        return self.close_main(program)

    def reach_window(self, program):
        """The reach window the bus knows, showing."""
        return pyatspi.findDescendant(program.application, lambda a: (
            a is not None and a.name.startswith("Reach map from ") and
            a.getState().contains(pyatspi.STATE_SHOWING)), breadth_first=True)

    def choose_measure(self, program, window):
        keys = self.rng.choice([["Down"], ["Up"], ["Down", "Down"], ["End"], ["Home"]])
        xdotool_quietly("windowactivate", window)
        xdotool_quietly("mousemove", "--window", window, 150, 22, "click", 1)
        xdotool_quietly("key", "--clearmodifiers", *keys, "Return")
        return f"measure list clicked, then {' '.join(keys)} Return"

    def save(self, program, window):
        reach = self.reach_window(program)
        button = control(reach, pyatspi.ROLE_PUSH_BUTTON, "Save") if reach else None
        if button is None:
            return "no Save button on the bus"
        try:
            # Save is offered once the map is computed.
            wait_for("the map computed", lambda: button.getState().contains(pyatspi.STATE_SENSITIVE),
                     patience=20)
            press(button)
            wait_for("the save dialog", lambda: windows(f"^{self.dialog_title}$"), patience=3)
        except Failure:
            return "Save pressed in a reach window; no dialog (the map was being computed)"
        return "Save in a reach window, " + (self.answer_save_dialog(program) or "closed meanwhile")

    def close_main(self, program):
        maps = len(windows(REACH_TITLE))
        what = super().close_main(program)
        return what.replace("chart windows", "windows") + f" ({maps} reach windows)"


__all__ = ["ReachEvents", "MENU_KEYS"]
