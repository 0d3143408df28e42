"""kelnet: the kel network's trip figures for many trips at once, exact to the metre and
millilitre, as the desktop program's "Show Route" and kel-trips compute them.

Every function takes the assumptions by name as keyword arguments (``RailSpeed=60``),
read as kel-trips reads ``--set Name=Value``: an unknown name or a value that is not an
integer raises ValueError with kel-trips's message; a value outside the parameter's range
is used as given, with a warning through Python's ``warnings``.

The result is a dict of NumPy arrays, one per column of kel-trips: numbers as masked
int64 arrays (masked where a trip has no such figure: a bicycle trip's road length, a
figure the calculation failed at), ``kind`` and ``error`` as string arrays (empty where
there is none), and ``route`` only when asked for with ``columns=``. ``frame`` gives the
same as a pandas DataFrame with nullable integers. Long calls release the interpreter's
lock and use every core (``threads=`` to choose); Ctrl-C interrupts them.
"""

from typing import Dict, Iterable, Optional, Sequence

import numpy as np

from . import _kelnet

__all__ = ["trips", "matrix", "sweep", "frame", "defaults", "parameters"]


def _wanted(columns: Optional[Iterable[str]]) -> bool:
    return columns is not None and "route" in set(columns)


def _arrays(raw: dict, columns: Optional[Iterable[str]]) -> Dict[str, np.ndarray]:
    result = {}
    for name, value in raw.items():
        if len(value) == 3:  # a text column: each row's number in a list of texts
            codes, texts, _ = value
            result[name] = np.array(texts if texts else [""], dtype=str)[codes]
        else:
            data, mask = value
            result[name] = np.ma.MaskedArray(data, mask=mask)
    if columns is not None:
        keep = list(columns)
        unknown = [name for name in keep if name not in result]
        if unknown:
            raise ValueError(f"unknown columns: {', '.join(unknown)}")
        result = {name: result[name] for name in keep}
    return result


def _coordinates(values) -> np.ndarray:
    array = np.asarray(values)
    if array.ndim != 1:
        raise ValueError("coordinates must be one-dimensional")
    if array.size and not np.issubdtype(array.dtype, np.integer):
        raise ValueError("coordinates must be integers")
    return array.astype(np.int64, copy=False)


def trips(ox, oy, dx, dy, *, columns: Optional[Sequence[str]] = None, threads: int = 0,
          **assumptions) -> Dict[str, np.ndarray]:
    """The figures of trip k from (ox[k], oy[k]) to (dx[k], dy[k]) for every k.

    ox, oy, dx, dy: arrays or sequences of the same length, map points 0 to 32767.
    columns: the columns to return, in that order (the default is every column but
    ``route``). threads: how many to compute on (0, the default: every core).
    assumptions: NAME=VALUE, as kel-trips --set. Raises ValueError for arrays of
    different lengths, a coordinate out of range, an unknown name or a malformed value.
    """
    raw = _kelnet.trips(_coordinates(ox), _coordinates(oy), _coordinates(dx), _coordinates(dy),
                        assumptions, _wanted(columns), threads)
    return _arrays(raw, columns)


def _pairs(ids, x, y):
    ids = np.asarray(ids, dtype=str)
    x, y = _coordinates(x), _coordinates(y)
    if not (len(ids) == len(x) == len(y)):
        raise ValueError("ids, x and y must have the same length")
    if len(set(ids.tolist())) != len(ids):
        raise ValueError("the ids must be unique")
    n = len(ids)
    origin = np.repeat(np.arange(n), n)
    destination = np.tile(np.arange(n), n)
    different = origin != destination
    return ids, x, y, origin[different], destination[different]


def matrix(ids, x, y, *, columns: Optional[Sequence[str]] = None, threads: int = 0,
           **assumptions) -> Dict[str, np.ndarray]:
    """The figures of every ordered pair of different zones, as ``kel-trips --matrix``:
    origins in the order given, for each the destinations in the order given, with
    ``origin`` and ``destination`` id arrays first. Arguments as for ``trips``."""
    ids, x, y, o, d = _pairs(ids, x, y)
    result = {"origin": ids[o], "destination": ids[d]}
    result.update(trips(x[o], y[o], x[d], y[d], columns=columns, threads=threads, **assumptions))
    return result


def sweep(ox, oy, dx, dy, name: str, start: int, stop: int, step: int = 1, *,
          columns: Optional[Sequence[str]] = None, threads: int = 0,
          **assumptions) -> Dict[str, np.ndarray]:
    """Every trip at each value of the parameter NAME from start to stop inclusive in
    steps of step, as ``kel-trips --sweep NAME=start:stop:step``: one row a trip and value,
    the trip's rows together, the value in a column named NAME first."""
    raw = _kelnet.sweep(_coordinates(ox), _coordinates(oy), _coordinates(dx), _coordinates(dy),
                        name, int(start), int(stop), int(step), assumptions, _wanted(columns),
                        threads)
    if columns is not None and name not in columns:
        columns = [name, *columns]
    return _arrays(raw, columns)


def frame(ox, oy, dx, dy, *, columns: Optional[Sequence[str]] = None, threads: int = 0,
          **assumptions):
    """``trips`` as a pandas DataFrame: figures as nullable integers (``Int64``), so a
    time stays 65, not 65.0, and a missing figure is ``<NA>``."""
    import pandas as pd

    data = {}
    for name, value in trips(ox, oy, dx, dy, columns=columns, threads=threads,
                             **assumptions).items():
        if isinstance(value, np.ma.MaskedArray):
            data[name] = pd.arrays.IntegerArray(value.data.astype(np.int64),
                                                np.ma.getmaskarray(value))
        else:
            data[name] = value
    return pd.DataFrame(data)


def defaults() -> Dict[str, int]:
    """Every assumption's default value, by name."""
    return _kelnet.defaults()


def parameters() -> list:
    """Every assumption: name, caption, unit, minimum, maximum and default."""
    return _kelnet.parameters()
