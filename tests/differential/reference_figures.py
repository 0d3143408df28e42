"""Reference model of one trip's figures, written from the rules alone.

Every real value is an exact fraction that is rounded to the 80-bit extended format
(64-bit significand, nearest, ties to even) after each operation, so the model agrees
bit for bit with the x87-style arithmetic of the program, not merely approximately.
Integer steps are exact and checked against the signed 32-bit range.

The rail route itself is an input (the program's route column): the route table is
checked by its own tests, and this model only prices the route it is given.
"""

from fractions import Fraction
from functools import lru_cache
import math

OVERFLOW = "Floating point overflow"
DIVISION_BY_ZERO = "Floating point division by zero"
INVALID = "Invalid floating point operation"

INT32_MIN = -(1 << 31)
INT32_MAX = (1 << 31) - 1
_TWO_63 = 1 << 63
_TWO_64 = 1 << 64

JUNCTION_COUNT = 57

# Name, range, default; the order is the one of the assumption window.
PARAMETERS = (
    ("KelRoadSpeed", 0, 80, 40),
    ("CarRoadSpeed", 0, 80, 40),
    ("MaxiRoadSpeed", 0, 80, 30),
    ("RailSpeed", 0, 175, 120),
    ("CarHighwaySpeed", 0, 130, 50),
    ("JunctionDelay", 5, 60, 25),
    ("HighwayRailFactor", 0, 100, 75),
    ("MaxiDetourFactor", 100, 300, 150),
    ("MaxiFillFactor", 0, 100, 50),
    ("CarFillFactor", 25, 100, 30),
    ("KelRoadEfficiency", 5, 100, 20),
    ("CarRoadEfficiency", 5, 50, 12),
    ("MaxiRoadEfficiency", 5, 50, 10),
    ("KelRailEfficiency", 10, 100, 30),
    ("CarHighwayEfficiency", 5, 50, 15),
    ("MaxiRailEfficiency", 5, 100, 15),
    ("KelTrainFactor", 30, 100, 45),
    ("MaxiTrainFactor", 30, 100, 40),
)

DEFAULTS = {name: default for name, _, _, default in PARAMETERS}

FIGURE_KEYS = ("road_m", "car_min", "kel_min", "kel_online_min", "maxi_min",
               "car_ml", "kel_ml", "maxi_ml")
ROW_KEYS = ("ox", "oy", "dx", "dy", "entry", "exit", "route", "kind", "direct_m",
            "access_m", "egress_m", "road_m", "rail_m", "car_min", "kel_min",
            "kel_online_min", "maxi_min", "car_ml", "kel_ml", "maxi_ml", "error", "writes")


class Failure(Exception):
    """A floating point exception of the program; the calculation stops where raised."""

    def __init__(self, message, step):
        super().__init__(message)
        self.message = message
        self.step = step


# ---------------------------------------------------------------------------------------
# Extended arithmetic.

def ext(value):
    """The extended value nearest to an exact rational (ties to even)."""
    if isinstance(value, int):
        n, d = value, 1
    else:
        n, d = value.numerator, value.denominator
    if n == 0:
        return Fraction(0)
    negative = n < 0
    if negative:
        n = -n
    # n/d lies in (2^(nb-db-1), 2^(nb-db+1)), so this e leaves the significand in
    # (2^63, 2^65); one step up is enough when it lands at or above 2^64.
    e = n.bit_length() - d.bit_length() - 64
    while True:
        if e >= 0:
            num, den = n, d << e
        else:
            num, den = n << -e, d
        m, r = divmod(num, den)
        if m < _TWO_64:
            break
        e += 1
    assert m >= _TWO_63
    twice = 2 * r
    if twice > den or (twice == den and m & 1):
        m += 1
        if m == _TWO_64:
            m = _TWO_63
            e += 1
    if negative:
        m = -m
    return Fraction(m << e) if e >= 0 else Fraction(m, 1 << -e)


@lru_cache(maxsize=None)
def ext_sqrt(n):
    """The square root of a non-negative integer, correctly rounded to extended."""
    if n < 0:
        raise ValueError(n)
    if n == 0:
        return Fraction(0)
    # Scale so the integer root has at least 66 bits: the rounding midpoints of a 64-bit
    # significand then fall on integers, and any point strictly between root and root+1
    # rounds the same way as the true irrational root.
    k = max(0, (134 - n.bit_length()) // 2 + 1)
    scaled = n << (2 * k)
    root = math.isqrt(scaled)
    if root * root == scaled:
        return ext(Fraction(root, 1 << k))
    return ext(Fraction(2 * root + 1, 1 << (k + 1)))


def check_int32(value, step):
    if value < INT32_MIN or value > INT32_MAX:
        raise Failure(OVERFLOW, step)
    return value


def round_int(x, step):
    """Round to the nearest integer, ties to even, into a signed 32-bit integer."""
    return check_int32(round(Fraction(x)), step)


def add(a, b):
    return ext(Fraction(a) + b)


def sub(a, b):
    return ext(Fraction(a) - b)


def mul(a, b):
    return ext(Fraction(a) * b)


def div(a, b, step):
    if b == 0:
        raise Failure(INVALID if a == 0 else DIVISION_BY_ZERO, step)
    return ext(Fraction(a) / b)


def sqrt(a):
    return ext_sqrt(a)


def iadd(a, b, step):
    return check_int32(a + b, step)


def isub(a, b, step):
    return check_int32(a - b, step)


def imul(a, b, step):
    return check_int32(a * b, step)


METRES_PER_PIXEL = ext(Fraction(697, 10))
KMH_PER_MS = ext(Fraction(36, 10))
ROAD_FACTOR = ext(Fraction(12, 10))


# ---------------------------------------------------------------------------------------
# Geometry.

def _squared(x1, y1, x2, y2, step):
    dx = isub(x1, x2, step)
    dy = isub(y1, y2, step)
    return iadd(imul(dx, dx, step), imul(dy, dy, step), step)


@lru_cache(maxsize=None)
def _map_distance_of_square(n):
    return round_int(mul(sqrt(n), METRES_PER_PIXEL), "map distance")


@lru_cache(maxsize=None)
def _pixel_distance_of_square(n):
    return round_int(sqrt(n), "pixel distance")


def map_distance(x1, y1, x2, y2):
    return _map_distance_of_square(_squared(x1, y1, x2, y2, "map distance"))


def pixel_distance(x1, y1, x2, y2):
    return _pixel_distance_of_square(_squared(x1, y1, x2, y2, "pixel distance"))


def choose_end(junctions, px, py, qx, qy, length):
    """The junction nearest, by detour, to a point 33 pixels from P towards Q."""
    step = "end junction aim point"
    aim_x = iadd(px, round_int(div(imul(33, isub(qx, px, step), step), length, step), step),
                 step)
    aim_y = iadd(py, round_int(div(imul(33, isub(qy, py, step), step), length, step), step),
                 step)
    best = 100000
    chosen = None
    for i in range(1, JUNCTION_COUNT + 1):
        jx, jy = junctions[i]
        score = iadd(pixel_distance(jx, jy, px, py), pixel_distance(jx, jy, aim_x, aim_y),
                     "end junction score")
        if score < best:
            best = score
            chosen = i
    return chosen


def parse_route(route):
    if len(route) % 2:
        raise ValueError("route of odd length: %r" % route)
    return [int(route[i:i + 2]) for i in range(0, len(route), 2)]


def ends(junctions, ox, oy, dx, dy):
    """(entry, exit); raises Failure when the two points coincide."""
    length = pixel_distance(ox, oy, dx, dy)
    entry = choose_end(junctions, ox, oy, dx, dy, length)
    exit_ = choose_end(junctions, dx, dy, ox, oy, length)
    return entry, exit_


# ---------------------------------------------------------------------------------------
# Figures.

def litres(millilitres):
    if millilitres < 0:
        return "-" + litres(-millilitres)
    return "%d,%03d" % (millilitres // 1000, millilitres % 1000)


class _Run:
    """The outputs of one calculation, filled in the order the program writes them."""

    def __init__(self, trace):
        self.row = {}
        self.writes = []
        self.trace = trace

    def note(self, label, value):
        if self.trace is not None:
            self.trace.append((label, value))
        return value

    def figure(self, key, value, field=None, text=None):
        self.row[key] = value
        self.note(key, value)
        if field is not None:
            self.writes.append([field, text])


def _road_only(run, a, direct):
    s = "road only: "
    road = round_int(mul(direct, ROAD_FACTOR), s + "road length")
    run.figure("road_m", road)

    step = s + "car time"
    car_speed = run.note("car speed m/s", div(a["CarRoadSpeed"], KMH_PER_MS, step))
    car = round_int(div(div(road, car_speed, step), 60, step), step)
    run.figure("car_min", car, "Edit6", "Travel Time by Car = %d Min." % car)

    step = s + "kel time"
    kel_speed = run.note("kel speed m/s", div(a["KelRoadSpeed"], KMH_PER_MS, step))
    kel = round_int(div(div(road, kel_speed, step), 60, step), step)
    run.figure("kel_min", kel, "Edit1", "Travel Time by Kel = %d Min." % kel)

    step = s + "maxi time"
    detour = div(a["MaxiDetourFactor"], 100, step)
    maxi_length = run.note("maxi road length", mul(road, detour))
    maxi_speed = run.note("maxi speed m/s", div(a["MaxiRoadSpeed"], KMH_PER_MS, step))
    maxi = round_int(div(div(maxi_length, maxi_speed, step), 60, step), step)
    run.figure("maxi_min", maxi, "Edit2", "Travel Time by Maxi-kel = %d Min." % maxi)

    step = s + "car energy"
    fuel = run.note("car fuel", div(road, a["CarRoadEfficiency"], step))
    seats = run.note("car passengers", div(imul(4, a["CarFillFactor"], step), 100, step))
    car_ml = round_int(div(fuel, seats, step), step)
    run.figure("car_ml", car_ml, "Edit3", "Energy Consumption by Car = %s liter" % litres(car_ml))

    step = s + "kel energy"
    fuel = run.note("kel fuel", div(road, a["KelRoadEfficiency"], step))
    seats = run.note("kel passengers", div(imul(4, a["CarFillFactor"], step), 100, step))
    kel_ml = round_int(div(fuel, seats, step), step)
    run.figure("kel_ml", kel_ml, "Edit4", "Energy Consumption by Kel = %s liter" % litres(kel_ml))

    step = s + "maxi energy"
    maxi_road = run.note("maxi road length", div(imul(road, a["MaxiDetourFactor"], step), 100,
                                                 step))
    fuel = run.note("maxi fuel", div(maxi_road, a["MaxiRoadEfficiency"], step))
    seats = run.note("maxi passengers", div(imul(10, a["MaxiFillFactor"], step), 100, step))
    maxi_ml = round_int(div(fuel, seats, step), step)
    run.figure("maxi_ml", maxi_ml, "Edit5",
               "Energy Consumption by Maxi-kel = %s liter" % litres(maxi_ml))

    run.writes.append(["Edit7", "Road: %d m" % road])
    run.writes.append(["Edit8", "Rail: 0 m"])


def _rail(run, a, access, egress, rail, route_count):
    s = "rail: "
    step = s + "speeds in m/s"
    car_road_ms = run.note("CarRoadMs", round_int(div(a["CarRoadSpeed"], KMH_PER_MS, step), step))
    car_highway_ms = run.note("CarHighwayMs",
                              round_int(div(a["CarHighwaySpeed"], KMH_PER_MS, step), step))
    kel_road_ms = run.note("KelRoadMs", round_int(div(a["KelRoadSpeed"], KMH_PER_MS, step), step))
    rail_ms = run.note("RailMs", round_int(div(a["RailSpeed"], KMH_PER_MS, step), step))
    maxi_road_ms = run.note("MaxiRoadMs",
                            round_int(div(a["MaxiRoadSpeed"], KMH_PER_MS, step), step))

    step = s + "road length"
    road = round_int(mul(iadd(access, egress, step), ROAD_FACTOR), step)
    run.figure("road_m", road)

    step = s + "junction delay"
    delay = run.note("J", div(imul(iadd(route_count, 1, step), a["JunctionDelay"], step), 60,
                              step))

    step = s + "car time"
    hrf = a["HighwayRailFactor"]
    t_road = run.note("car road s", div(road, car_road_ms, step))
    t_slow = run.note("car slow rail s",
                      div(div(imul(isub(100, hrf, step), rail, step), 100, step), car_road_ms,
                          step))
    t_fast = run.note("car highway s",
                      div(div(imul(rail, hrf, step), 100, step), car_highway_ms, step))
    car = round_int(div(add(add(t_road, t_slow), t_fast), 60, step), step)
    run.figure("car_min", car, "Edit6", "Travel Time by Car = %d min" % car)

    step = s + "kel time"
    t_road = run.note("kel road s", div(road, kel_road_ms, step))
    t_rail = run.note("rail s", div(rail, rail_ms, step))
    kel = run.note("Kel", round_int(add(div(add(t_road, t_rail), 60, step), delay), step))

    step = s + "kel on-line time"
    t_rail = div(rail, rail_ms, step)
    online = round_int(add(div(t_rail, 60, step), delay), step)
    # Both kel figures appear together, with the one text that shows them.
    run.row["kel_min"] = kel
    run.figure("kel_online_min", online, "Edit1",
               "Travel Time by Kel = %d min (%d = On-Line)" % (kel, online))

    step = s + "maxi time"
    maxi_road = imul(road, a["MaxiDetourFactor"], step)
    maxi_speed = imul(maxi_road_ms, 100, step)
    t_road = run.note("maxi road s", div(maxi_road, maxi_speed, step))
    t_rail = div(rail, rail_ms, step)
    maxi = round_int(add(div(add(t_road, t_rail), 60, step), delay), step)
    run.figure("maxi_min", maxi, "Edit2", "Travel Time by Maxi-kel = %d min" % maxi)

    step = s + "car energy"
    fuel = run.note("car fuel", add(div(road, a["CarRoadEfficiency"], step),
                                    div(rail, a["CarHighwayEfficiency"], step)))
    seats = div(imul(4, a["CarFillFactor"], step), 100, step)
    car_ml = round_int(div(fuel, seats, step), step)
    run.figure("car_ml", car_ml, "Edit3", "Energy Consumption by Car = %s liter" % litres(car_ml))

    step = s + "kel energy"
    road_fuel = div(road, a["KelRoadEfficiency"], step)
    rail_fuel = div(mul(div(rail, a["KelRailEfficiency"], step), a["KelTrainFactor"]), 100, step)
    fuel = run.note("kel fuel", add(road_fuel, rail_fuel))
    seats = div(imul(4, a["CarFillFactor"], step), 100, step)
    kel_ml = round_int(div(fuel, seats, step), step)
    run.figure("kel_ml", kel_ml, "Edit4", "Energy Consumption by Kel = %s liter" % litres(kel_ml))

    step = s + "maxi energy"
    road_fuel = div(div(imul(road, a["MaxiDetourFactor"], step), 100, step),
                    a["MaxiRoadEfficiency"], step)
    rail_fuel = div(mul(div(rail, a["MaxiRailEfficiency"], step), a["MaxiTrainFactor"]), 100,
                    step)
    fuel = run.note("maxi fuel", add(road_fuel, rail_fuel))
    seats = div(imul(10, a["MaxiFillFactor"], step), 100, step)
    maxi_ml = round_int(div(fuel, seats, step), step)
    run.figure("maxi_ml", maxi_ml, "Edit5",
               "Energy Consumption by Maxi-kel = %s liter" % litres(maxi_ml))

    run.writes.append(["Edit7", "Road: %d m" % road])
    run.writes.append(["Edit8", "Rail: %d m" % rail])


def trip_row(junctions, ox, oy, dx, dy, assumptions, route, trace=None):
    """The expected output row of one trip.

    junctions: index -> (x, y) for 1..57; assumptions: name -> int for every parameter;
    route: the route column of the program for this trip (used only when the ends can be
    chosen). Returns a dict with the keys of the program's JSON row.
    """
    a = dict(DEFAULTS)
    a.update(assumptions)
    run = _Run(trace)
    row = {key: None for key in ROW_KEYS}
    row.update(ox=ox, oy=oy, dx=dx, dy=dy)
    try:
        entry, exit_ = ends(junctions, ox, oy, dx, dy)
    except Failure as failure:
        row["error"] = failure.message
        row["writes"] = []
        run.note("failed at", failure.step)
        return row

    path = parse_route(route)
    route_count = len(path)
    rail = 0
    for j1, j2 in zip(path, path[1:]):
        rail = iadd(rail, map_distance(*junctions[j1], *junctions[j2]), "rail length")
    direct = map_distance(ox, oy, dx, dy)
    access = map_distance(ox, oy, *junctions[entry])
    egress = map_distance(dx, dy, *junctions[exit_])
    row.update(entry=entry, exit=exit_, route=route, direct_m=direct, access_m=access,
               egress_m=egress, rail_m=rail)
    run.note("RouteCount", route_count)

    if direct < 2000:
        row["kind"] = "Bicycle"
    else:
        margin = direct - (access + egress + rail // 2)
        run.note("margin", margin)
        row["kind"] = "RoadOnly" if margin <= 0 else "Rail"
        try:
            if row["kind"] == "RoadOnly":
                _road_only(run, a, direct)
            else:
                _rail(run, a, access, egress, rail, route_count)
        except Failure as failure:
            row["error"] = failure.message
            run.note("failed at", failure.step)
    row.update(run.row)
    row["writes"] = run.writes
    return row
