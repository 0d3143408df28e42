"""The reach map kel-chart writes equals kel-trips on the same pairs.

usage: reach_map_check.py KEL_CHART KEL_TRIPS JUNCTION_SOURCE

For a table of origins (an ordinary one, one near the map's edge, one on a junction) and
measures, with default and changed assumptions, kel-chart --reach writes the values as
CSV; a sample of its rows, and every row of a small window, is compared with kel-trips
--json on the same pairs: the kind, every figure and the failure, and the measure worked
out here from kel-trips's figures (shares exactly, rounded half away from zero). The
picture is written as well, and must be a PNG of the map's size and more.
"""

import csv
import json
import os
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "differential"))
from run_differential import load_junctions  # noqa: E402

WIDTH, HEIGHT = 915, 730
FIGURES = ["car_min", "kel_min", "kel_online_min", "maxi_min", "car_ml", "kel_ml", "maxi_ml"]


def expected_measure(measure, row):
    if row["error"] is not None or row["kind"] in (None, "Bicycle"):
        return ""
    if measure == "kel-minutes":
        return str(row["kel_min"])
    if measure.endswith("minutes-saved"):
        mode = "kel_min" if measure.startswith("kel") else "maxi_min"
        return str(row["car_min"] - row[mode])
    mode = "kel_ml" if measure.startswith("kel") else "maxi_ml"
    if row["car_ml"] == 0:
        return ""
    share = Fraction(row[mode] * 100, row["car_ml"])
    tenths = abs(share) * 10
    rounded = int(tenths) + (1 if tenths - int(tenths) >= Fraction(1, 2) else 0)
    sign = "-" if share < 0 and rounded else ""
    return f"{sign}{rounded // 10}.{rounded % 10}"


def sample_points(origin):
    points = {(x, y) for k, (x, y) in enumerate((x, y) for y in range(HEIGHT) for x in range(WIDTH)) if k % 997 == 0}
    points |= {(x, y) for x in range(400, 420) for y in range(300, 310)}
    ox, oy = origin
    points |= {(x, y) for x in range(max(ox - 6, 0), min(ox + 7, WIDTH)) for y in range(max(oy - 6, 0), min(oy + 7, HEIGHT))}
    return sorted(points, key=lambda p: (p[1], p[0]))


def check(kel_chart, kel_trips, origin, measure, settings, folder):
    args = [a for name, value in settings.items() for a in ("--set", f"{name}={value}")]
    path = os.path.join(folder, "reach.csv")
    subprocess.run([kel_chart, "--reach", str(origin[0]), str(origin[1]), "--measure", measure, *args, "-o", path],
                   check=True, stderr=subprocess.DEVNULL)
    with open(path, newline="", encoding="utf-8") as table:
        rows = list(csv.DictReader(table))
    assert len(rows) == WIDTH * HEIGHT, f"{len(rows)} rows"
    assert list(rows[0].keys()) == ["x", "y", "kind", *FIGURES, measure, "error"], rows[0].keys()
    points = sample_points(origin)
    lines = "".join(f"{origin[0]} {origin[1]} {x} {y}\n" for x, y in points)
    output = subprocess.run([kel_trips, "--json", *args], input=lines, capture_output=True, text=True, check=True).stdout
    failures = []
    for (x, y), line in zip(points, output.splitlines()):
        want = json.loads(line)
        got = rows[y * WIDTH + x]
        expected = {"x": str(x), "y": str(y), "kind": want["kind"] or ""}
        expected.update({name: "" if want[name] is None else str(want[name]) for name in FIGURES})
        expected[measure] = expected_measure(measure, want)
        expected["error"] = want["error"] or ""
        if got != expected:
            failures.append(f"{origin} -> {(x, y)} {measure} {settings}: {got} != {expected}")
    return failures, len(points)


def main():
    kel_chart, kel_trips, junction_source = sys.argv[1:4]
    junctions = load_junctions(junction_source)
    on_junction = junctions[5]
    cases = [
        ((100, 200), "kel-minutes-saved", {}),
        ((3, 726), "kel-energy-share", {"RailSpeed": 60}),
        (tuple(on_junction), "maxi-energy-share", {"MaxiFillFactor": 20}),
        ((450, 360), "maxi-minutes-saved", {"CarFillFactor": 0}),
        ((300, 300), "kel-minutes", {"KelRoadSpeed": 0}),
    ]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for origin, measure, settings in cases:
            found, checked = check(kel_chart, kel_trips, origin, measure, settings, folder)
            failures += found
            print(f"{origin} {measure} {settings}: {checked} points checked, {len(found)} differ")
        picture = os.path.join(folder, "reach.png")
        subprocess.run([kel_chart, "--reach", "100", "200", "-o", picture], check=True)
        with open(picture, "rb") as png:
            header = png.read(24)
        assert header[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
        width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
        assert width > WIDTH and height > HEIGHT, (width, height)
    for failure in failures[:10]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
