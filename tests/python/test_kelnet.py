"""The Python module kelnet against kel-trips: the same figures, kinds and failures for a
table of trips, matrices and sweeps; its errors and warnings; its pandas frame."""

import json
import os
import subprocess
import warnings

import numpy as np
import pytest

import kelnet

KEL_TRIPS = os.environ["KEL_TRIPS"]

# Rail, long rail, road-only, bicycle, the same point twice, a junction, a far corner.
TRIPS = [(100, 200, 500, 400), (40, 40, 880, 700), (300, 300, 330, 310), (450, 360, 460, 365),
         (450, 360, 450, 360), (294, 506, 100, 200), (903, 721, 0, 0)]


def kel_trips(lines, *args):
    output = subprocess.run([KEL_TRIPS, "--json", "--jobs", "1", *args], input="".join(lines),
                            capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in output.splitlines()]


def as_python(column, k):
    value = column[k]
    if isinstance(column, np.ma.MaskedArray):
        return None if column.mask[k] else int(value)
    return str(value)


def assert_rows_equal(result, rows, skip=("writes",)):
    for k, row in enumerate(rows):
        for name, expected in row.items():
            if name in skip:
                continue
            got = as_python(result[name], k)
            if name in ("kind", "error", "route", "origin", "destination"):
                expected = expected or ""
            assert got == expected, (k, name, got, expected)


@pytest.mark.filterwarnings("ignore:CarFillFactor=0 is outside the range")
@pytest.mark.parametrize("settings", [{}, {"RailSpeed": 60}, {"MaxiFillFactor": 0}, {"CarFillFactor": 0}])
def test_trips_equal_kel_trips(settings):
    ox, oy, dx, dy = zip(*TRIPS)
    result = kelnet.trips(ox, oy, dx, dy, columns=None, **settings)
    args = [a for name, value in settings.items() for a in ("--set", f"{name}={value}")]
    rows = kel_trips([f"{a} {b} {c} {d}\n" for a, b, c, d in TRIPS], *args)
    assert "route" not in result
    assert_rows_equal(result, rows, skip=("writes", "route"))
    with_route = kelnet.trips(ox, oy, dx, dy, columns=["route", "kind"], **settings)
    assert list(with_route) == ["route", "kind"]
    assert [str(r) for r in with_route["route"]] == [row["route"] or "" for row in rows]


def test_matrix_and_sweep_equal_kel_trips(tmp_path):
    ids, x, y = ["North", "South", "Twin", "Near"], [100, 500, 300, 302], [200, 400, 300, 301]
    zones = tmp_path / "zones.csv"
    zones.write_text("id,x,y\n" + "".join(f"{i},{a},{b}\n" for i, a, b in zip(ids, x, y)))
    rows = kel_trips([], "--matrix", str(zones), "--set", "RailSpeed=60")
    result = kelnet.matrix(ids, x, y, RailSpeed=60)
    assert list(result)[:2] == ["origin", "destination"]
    assert len(result["origin"]) == len(rows) == 12
    assert_rows_equal(result, rows, skip=("writes", "route"))

    ox, oy, dx, dy = zip(*TRIPS[:3])
    swept = kelnet.sweep(ox, oy, dx, dy, "KelRoadSpeed", 20, 40, 10)
    rows = kel_trips([f"{a} {b} {c} {d}\n" for a, b, c, d in TRIPS[:3]], "--sweep", "KelRoadSpeed=20:40:10")
    assert list(swept)[0] == "KelRoadSpeed"
    assert_rows_equal(swept, rows, skip=("writes", "route"))


def test_frame_has_nullable_integers():
    ox, oy, dx, dy = zip(*TRIPS)
    frame = kelnet.frame(ox, oy, dx, dy)
    assert str(frame["car_min"].dtype) == "Int64"
    assert frame["car_min"][0] == 47
    assert frame["car_min"].isna()[3]  # the bicycle trip has no car time
    assert frame["kind"][0] == "Rail"


@pytest.mark.parametrize("call, message", [
    (lambda: kelnet.trips([1], [2], [3], [4], RailSpeedy=60), "unknown parameter 'RailSpeedy'"),
    (lambda: kelnet.trips([1], [2], [3], [4], RailSpeed="fast"), "the value of RailSpeed is not an integer: 'fast'"),
    (lambda: kelnet.trips([1, 2], [2], [3], [4]), "ox, oy, dx and dy must have the same length"),
    (lambda: kelnet.trips([1], [2], [40000], [4]), "dx[0] is out of range 0 to 32767: 40000"),
    (lambda: kelnet.matrix(["a", "a"], [1, 2], [3, 4]), "the ids must be unique"),
    (lambda: kelnet.sweep([1], [2], [3], [4], "Nope", 1, 2), "unknown parameter"),
])
def test_bad_arguments_raise_value_error(call, message):
    with pytest.raises(ValueError) as raised:
        call()
    assert message in str(raised.value)


def test_a_value_out_of_range_is_used_with_a_warning():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        result = kelnet.trips([100], [200], [500], [400], KelRoadSpeed=200)
    assert any("KelRoadSpeed=200 is outside the range 0 to 80" in str(w.message) for w in caught)
    assert result["kel_min"][0] == kel_trips(["100 200 500 400\n"], "--set", "KelRoadSpeed=200")[0]["kel_min"]


def test_defaults_and_parameters():
    assert kelnet.defaults()["RailSpeed"] == 120
    rail = [p for p in kelnet.parameters() if p["name"] == "RailSpeed"][0]
    assert (rail["minimum"], rail["maximum"], rail["unit"]) == (0, 175, "km/h")
    assert rail["caption"] == "Average Speed on Rail [km/h]"
