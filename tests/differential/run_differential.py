"""Differential test: kel-trips against the exact-arithmetic reference model.

usage: run_differential.py KEL_TRIPS JUNCTION_SOURCE [--seed N] [--sets N] [--trips N]
                           [--run-with LAUNCHER]

Random trips, grouped by random assumption set, go through `kel-trips --json`; every
column of every row, and the ordered list of texts written, must equal the reference
model's. The cases lean towards the places where a slip in rounding or in the order of
operations shows: the bicycle threshold, points on junctions, coinciding points, speeds
whose conversion to m/s sits on a half, and values far outside the ranges that make a
calculation stop midway.
"""

import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# The model sits next to this script; keep the source tree free of bytecode caches.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import reference_figures as ref  # noqa: E402

INT32_MIN = ref.INT32_MIN
INT32_MAX = ref.INT32_MAX
MAP_WIDTH = 903
MAP_HEIGHT = 721
COORD_MAX = 32767
SPEEDS = ("KelRoadSpeed", "CarRoadSpeed", "MaxiRoadSpeed", "RailSpeed", "CarHighwaySpeed")
# Speeds whose km/h to m/s conversion is a half: the rounding to whole m/s is a tie there.
HALF_SPEEDS = (9, 27, 45, 63, 81, 99, 117, 135, 153, 171)
WILD_VALUES = (0, -1, -7, -100, 1000, 1000000, 1 << 30, INT32_MAX, INT32_MAX - 1, INT32_MIN,
               INT32_MIN + 1, 536870912, 536870911, 214748365, 214748364, 21474837, 14316558)
MAX_REPORTED = 5


# ---------------------------------------------------------------------------------------
# Junction positions, read from the table in the network's source.

def load_junctions(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    text = re.sub(r"//[^\n]*", "", text)
    columns = {}
    for axis in ("X", "Y"):
        match = re.search(r"Junction%s\s*=\s*\{([^}]*)\}" % axis, text)
        if not match:
            raise SystemExit("cannot find Junction%s in %s" % (axis, path))
        columns[axis] = [int(v) for v in re.findall(r"-?\d+", match.group(1))]
    xs, ys = columns["X"], columns["Y"]
    if len(xs) != ref.JUNCTION_COUNT + 1 or len(ys) != ref.JUNCTION_COUNT + 1:
        raise SystemExit("expected %d junction positions after the unused index 0, got %d/%d"
                         % (ref.JUNCTION_COUNT, len(xs) - 1, len(ys) - 1))
    return [None] + [(xs[i], ys[i]) for i in range(1, ref.JUNCTION_COUNT + 1)]


# ---------------------------------------------------------------------------------------
# Known figures: if the model itself is off, every comparison below would be noise.

def self_check(junctions):
    problems = []

    def expect(what, got, want):
        if got != want:
            problems.append("%s: model gives %r, expected %r" % (what, got, want))

    expect("MapDistance (0,0)-(55,0)", ref.map_distance(0, 0, 55, 0), 3833)
    expect("MapDistance (0,0)-(5,0)", ref.map_distance(0, 0, 5, 0), 348)
    expect("MapDistance (0,0)-(15,0)", ref.map_distance(0, 0, 15, 0), 1046)

    rail_route = "010203040506141829364354"
    row = ref.trip_row(junctions, 160, 690, 470, 160, {}, rail_route)
    expect("rail trip ends", (row["entry"], row["exit"]), (1, 54))
    expect("rail trip kind", row["kind"], "Rail")
    expect("rail trip rail_m", row["rail_m"], 47308)
    expect("rail trip texts", [text for _, text in row["writes"]], [
        "Travel Time by Car = 65 min",
        "Travel Time by Kel = 34 min (29 = On-Line)",
        "Travel Time by Maxi-kel = 39 min",
        "Energy Consumption by Car = 2,846 liter",
        "Energy Consumption by Kel = 0,722 liter",
        "Energy Consumption by Maxi-kel = 0,347 liter",
        "Road: 3143 m",
        "Rail: 47308 m"])
    row = ref.trip_row(junctions, 160, 690, 470, 160, {"RailSpeed": 60}, rail_route)
    expect("rail trip at RailSpeed 60", (row["kel_min"], row["kel_online_min"], row["maxi_min"]),
           (57, 52, 62))

    row = ref.trip_row(junctions, 400, 300, 460, 300, {}, "3643")
    expect("road trip kind", row["kind"], "RoadOnly")
    expect("road trip texts", [text for _, text in row["writes"]], [
        "Travel Time by Car = 8 Min.",
        "Travel Time by Kel = 8 Min.",
        "Travel Time by Maxi-kel = 15 Min.",
        "Energy Consumption by Car = 0,348 liter",
        "Energy Consumption by Kel = 0,209 liter",
        "Energy Consumption by Maxi-kel = 0,151 liter",
        "Road: 5018 m",
        "Rail: 0 m"])

    row = ref.trip_row(junctions, 100, 100, 100, 100, {}, "")
    expect("coinciding points", (row["error"], row["entry"]), (ref.INVALID, None))
    if problems:
        raise SystemExit("the reference model fails its own known cases:\n  "
                         + "\n  ".join(problems))


# ---------------------------------------------------------------------------------------
# Cases.

def _threshold_offsets():
    """Offsets whose map distance is within a few metres of the 2000 m bicycle limit."""
    offsets = []
    for ddx in range(-31, 32):
        for ddy in range(-31, 32):
            if 1985 <= ref.map_distance(0, 0, ddx, ddy) <= 2015:
                offsets.append((ddx, ddy))
    return offsets


def _clamp(value, high):
    return max(0, min(high, value))


def random_trip(rng, junctions, threshold_offsets):
    def on_map():
        return rng.randint(0, MAP_WIDTH), rng.randint(0, MAP_HEIGHT)

    def junction():
        return junctions[rng.randint(1, ref.JUNCTION_COUNT)]

    pick = rng.random()
    if pick < 0.45:
        o, d = on_map(), on_map()
    elif pick < 0.52:
        o = on_map() if rng.random() < 0.7 else (rng.randint(0, COORD_MAX),) * 2
        d = o
    elif pick < 0.62:
        o = junction()
        d = junction() if rng.random() < 0.5 else on_map()
        if rng.random() < 0.5:
            o, d = d, o
    elif pick < 0.72:
        o = on_map()
        ddx, ddy = rng.choice(threshold_offsets)
        # Mirroring an axis keeps the distance and keeps the point on the map.
        d = (o[0] + ddx if o[0] + ddx >= 0 else o[0] - ddx,
             o[1] + ddy if o[1] + ddy >= 0 else o[1] - ddy)
    elif pick < 0.82:
        # Origin and destination in line through one junction that both ends pick: the
        # rounded distances may then make the empty route worth taking (a rail trip with
        # no rail), and with both points on the junction the road length is 0.
        for _ in range(30):
            jx, jy = junction()
            while True:
                step = (rng.randint(-6, 6), rng.randint(-6, 6))
                if step != (0, 0):
                    break
            far = max(abs(step[0]), abs(step[1]))
            m1, m2 = rng.randint(1, 150 // far), rng.randint(1, 150 // far)
            o = (jx + m1 * step[0], jy + m1 * step[1])
            d = (jx - m2 * step[0], jy - m2 * step[1])
            if min(o + d) < 0:
                continue
            try:
                entry, exit_ = ref.ends(junctions, *o, *d)
            except ref.Failure:
                continue
            if entry == exit_:
                break
        o = (_clamp(o[0], COORD_MAX), _clamp(o[1], COORD_MAX))
        d = (_clamp(d[0], COORD_MAX), _clamp(d[1], COORD_MAX))
    elif pick < 0.88:
        # Points a few pixels apart: the aim point lies beyond the destination.
        o = on_map()
        d = (_clamp(o[0] + rng.randint(-3, 3), COORD_MAX), _clamp(o[1] + rng.randint(-3, 3),
                                                                  COORD_MAX))
    elif pick < 0.95:
        o = (rng.randint(0, COORD_MAX), rng.randint(0, COORD_MAX))
        d = on_map() if rng.random() < 0.5 else (rng.randint(0, COORD_MAX),
                                                 rng.randint(0, COORD_MAX))
    else:
        corners = (0, COORD_MAX, MAP_WIDTH, MAP_HEIGHT)
        o = (rng.choice(corners), rng.choice(corners))
        d = (rng.choice(corners), rng.choice(corners)) if rng.random() < 0.5 else on_map()
    return (o[0], o[1], d[0], d[1])


def _in_range(rng, low, high):
    return rng.randint(low, high)


def _edge(rng, name, low, high):
    choices = [low, high, low + 1, high - 1]
    if name in SPEEDS:
        choices += [0, 1] + list(HALF_SPEEDS)
    return rng.choice(choices)


def random_assumptions(rng):
    mode = rng.random()
    values = {}
    for name, low, high, default in ref.PARAMETERS:
        if mode < 0.35:
            value = _in_range(rng, low, high)
        elif mode < 0.65:
            value = _edge(rng, name, low, high) if rng.random() < 0.5 else _in_range(rng, low,
                                                                                     high)
        else:
            value = default if rng.random() < 0.5 else _in_range(rng, low, high)
        values[name] = value
    if mode >= 0.65:
        for name, _, _, _ in rng.sample(ref.PARAMETERS, rng.randint(1, 3)):
            values[name] = (rng.choice(WILD_VALUES) if rng.random() < 0.8
                            else rng.randint(INT32_MIN, INT32_MAX))
    return values


def fixed_assumption_sets():
    """Sets aimed at one rule each; the random sets follow."""
    all_speeds = lambda v: {name: v for name in SPEEDS}  # noqa: E731
    return [
        {},
        {"RailSpeed": 60},
        {"HighwayRailFactor": 0, "CarHighwaySpeed": 0},
        {"HighwayRailFactor": 100, "CarRoadSpeed": 0},
        {"MaxiFillFactor": 0},
        all_speeds(0),
        all_speeds(1),
        dict(all_speeds(9), MaxiDetourFactor=300, CarFillFactor=25),
        {"KelRoadSpeed": 27, "CarRoadSpeed": 45, "MaxiRoadSpeed": 63, "RailSpeed": 171,
         "CarHighwaySpeed": 117},
        {"CarFillFactor": INT32_MAX},
        {"JunctionDelay": INT32_MAX // 2},
        {"MaxiDetourFactor": INT32_MAX},
        {"HighwayRailFactor": INT32_MIN},
        # Two faults in one expression: the one met first decides the message.
        {"CarRoadEfficiency": 0, "CarFillFactor": 1 << 30},
        {"KelRoadEfficiency": -7, "KelRailEfficiency": -3, "MaxiRoadEfficiency": 0},
        {"CarRoadEfficiency": INT32_MAX, "KelTrainFactor": INT32_MIN, "MaxiTrainFactor": 0},
        {"CarRoadEfficiency": -12, "CarHighwayEfficiency": -1, "KelRoadEfficiency": -20,
         "KelRailEfficiency": -30, "MaxiRoadEfficiency": -10, "MaxiRailEfficiency": -15},
        {"KelRoadSpeed": -40, "CarRoadSpeed": -9, "MaxiRoadSpeed": -27, "RailSpeed": -117,
         "CarHighwaySpeed": -45},
        {"CarFillFactor": -30, "MaxiFillFactor": -50, "KelTrainFactor": -45},
        {"MaxiRoadSpeed": 0},
        {"RailSpeed": 0},
        {"KelRoadEfficiency": 0},
        {"KelRailEfficiency": 0, "CarHighwayEfficiency": 0},
        {"MaxiRailEfficiency": 0, "MaxiRoadEfficiency": INT32_MAX},
        {"CarRoadSpeed": 0, "HighwayRailFactor": INT32_MIN},
        {"JunctionDelay": INT32_MAX, "CarRoadSpeed": 0},
        {"MaxiDetourFactor": 1 << 24, "MaxiFillFactor": 0, "MaxiRoadEfficiency": 0},
    ]


def _set_arguments(assumptions):
    args = []
    for name, value in sorted(assumptions.items()):
        args += ["--set", "%s=%d" % (name, value)]
    return args


def run_program(launcher, kel_trips, assumptions, trips, workdir, index):
    path = os.path.join(workdir, "trips%03d.txt" % index)
    with open(path, "w", encoding="ascii") as out:
        for trip in trips:
            out.write("%d %d %d %d\n" % trip)
    command = launcher + [kel_trips, "--json"] + _set_arguments(assumptions) + [path]
    done = subprocess.run(command, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise SystemExit("%s exited with %d:\n%s" % (" ".join(command), done.returncode,
                                                      done.stderr))
    rows = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
    if len(rows) != len(trips):
        raise SystemExit("%s printed %d rows for %d trips" % (" ".join(command), len(rows),
                                                             len(trips)))
    return command, rows


# ---------------------------------------------------------------------------------------
# Comparison.

def route_problems(row):
    """Whether the program's route fits its own end junctions; the table is tested apart."""
    route, entry, exit_ = row.get("route"), row.get("entry"), row.get("exit")
    if route is None or entry is None or exit_ is None:
        return []
    if not re.fullmatch(r"(\d\d)*", route):
        return ["route %r is not a list of two-digit junctions" % route]
    path = [int(route[i:i + 2]) for i in range(0, len(route), 2)]
    problems = []
    if any(not 1 <= j <= ref.JUNCTION_COUNT for j in path):
        problems.append("route %r names a junction outside 1..57" % route)
    if entry == exit_:
        if path:
            problems.append("route %r should be empty for entry = exit = %d" % (route, entry))
    elif len(path) < 2 or path[0] != entry or path[-1] != exit_:
        problems.append("route %r should run from entry %d to exit %d" % (route, entry, exit_))
    return problems


def compare_row(expected, actual):
    problems = []
    if set(actual) != set(ref.ROW_KEYS):
        problems.append("keys differ: extra %s, missing %s" % (
            sorted(set(actual) - set(ref.ROW_KEYS)), sorted(set(ref.ROW_KEYS) - set(actual))))
    problems += route_problems(actual)
    for key in ref.ROW_KEYS:
        if key == "route":
            continue
        if expected.get(key) != actual.get(key):
            problems.append("%s: kel-trips %s, reference %s" % (
                key, json.dumps(actual.get(key)), json.dumps(expected.get(key))))
    return problems


def describe(value):
    if hasattr(value, "numerator"):
        return "%s (~%.20g)" % (value, float(value)) if value.denominator != 1 else str(value)
    return repr(value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("kel_trips")
    parser.add_argument("junction_source")
    parser.add_argument("--seed", type=int, default=20240611)
    parser.add_argument("--sets", type=int, default=80)
    parser.add_argument("--trips", type=int, default=50, help="trips per assumption set")
    parser.add_argument("--run-with", default="",
                        help="program that runs KEL_TRIPS, e.g. an emulator for a cross build")
    options = parser.parse_args()

    junctions = load_junctions(options.junction_source)
    self_check(junctions)

    rng = random.Random(options.seed)
    threshold_offsets = _threshold_offsets()
    sets = fixed_assumption_sets()[:options.sets]
    while len(sets) < options.sets:
        sets.append(random_assumptions(rng))
    cases = [(s, [random_trip(rng, junctions, threshold_offsets) for _ in range(options.trips)])
             for s in sets]

    launcher = options.run_with.split()
    with tempfile.TemporaryDirectory(prefix="kel-differential-") as workdir:
        with ThreadPoolExecutor(max_workers=2) as pool:
            runs = list(pool.map(lambda item: run_program(launcher, options.kel_trips, item[1][0],
                                                          item[1][1], workdir, item[0]),
                                 enumerate(cases)))

    mismatches = []
    kinds = {}
    errors = {}
    compared = 0
    for (assumptions, trips), (command, rows) in zip(cases, runs):
        for trip, actual in zip(trips, rows):
            compared += 1
            route = actual.get("route") or ""
            if not re.fullmatch(r"(\d\d)*", route):
                route = ""
            expected = ref.trip_row(junctions, *trip, assumptions, route)
            kinds[expected["kind"]] = kinds.get(expected["kind"], 0) + 1
            errors[expected["error"]] = errors.get(expected["error"], 0) + 1
            if (actual.get("ox"), actual.get("oy"), actual.get("dx"), actual.get("dy")) != trip:
                problems = ["row is for another trip: %s" % json.dumps(actual)]
            else:
                problems = compare_row(expected, actual)
            if problems:
                mismatches.append((assumptions, trip, command, problems, route))

    print("compared %d trips in %d assumption sets (seed %d)" % (compared, len(cases),
                                                                options.seed))
    print("  kinds: %s" % ", ".join("%s %d" % (k or "none", n) for k, n in sorted(kinds.items(),
                                                                        key=str)))
    print("  stops: %s" % ", ".join("%s %d" % (k or "none", n)
                                    for k, n in sorted(errors.items(), key=str)))

    # A generator that no longer reaches every outcome would pass without testing much.
    wanted = {"Bicycle", "RoadOnly", "Rail"} - set(kinds)
    wanted |= {ref.OVERFLOW, ref.DIVISION_BY_ZERO, ref.INVALID} - set(errors)
    if wanted and options.sets * options.trips >= 1000:
        print("the cases never reached: %s" % ", ".join(sorted(wanted)))
        return 1

    if not mismatches:
        return 0
    print("\n%d of %d trips differ; the first %d:" % (len(mismatches), compared,
                                                     min(MAX_REPORTED, len(mismatches))))
    for assumptions, trip, command, problems, route in mismatches[:MAX_REPORTED]:
        print("\ntrip %d %d %d %d" % trip)
        changed = {k: v for k, v in assumptions.items() if ref.DEFAULTS[k] != v}
        print("  assumptions (others default): %s" % (json.dumps(changed, sort_keys=True)
                                                      if changed else "defaults"))
        print("  reproduce: echo '%d %d %d %d' | %s %s -" % (
            trip + (command[0], " ".join(command[1:-1]))))
        for problem in problems:
            print("  " + problem)
        trace = []
        ref.trip_row(junctions, *trip, assumptions, route, trace)
        print("  reference steps: " + "; ".join("%s=%s" % (label, describe(value))
                                                  for label, value in trace))
    return 1


if __name__ == "__main__":
    sys.exit(main())
