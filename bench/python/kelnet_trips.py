"""kelnet.trips on 10^6 random trips against the core's own cost for the same trips on the
same number of threads (the core computing them and keeping nothing), on one thread and on
every core: the module's cost over the core's is the ratio printed.

usage: PYTHONPATH=build/release/python /usr/bin/python3 bench/python/kelnet_trips.py [TRIPS] [RUNS]
"""

import os
import statistics
import sys
import time

import numpy as np

import kelnet
from kelnet import _kelnet


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    rng = np.random.default_rng(20261213)
    trips = [rng.integers(0, 904, count), rng.integers(0, 722, count),
             rng.integers(0, 904, count), rng.integers(0, 722, count)]
    kelnet.trips(*trips)  # the first call pays for the pages it touches
    for threads in sorted({1, os.cpu_count() or 1}):
        module, core = [], []
        for _ in range(runs):
            started = time.perf_counter()
            kelnet.trips(*trips, threads=threads)
            module.append(time.perf_counter() - started)
            core.append(_kelnet._core_only_seconds(*[t.astype(np.int64) for t in trips], threads))
        m, c = statistics.median(module), statistics.median(core)
        print(f"{count} trips on {threads} thread(s): kelnet.trips {m:.3f} s, the core alone "
              f"{c:.3f} s, ratio {m / c:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
