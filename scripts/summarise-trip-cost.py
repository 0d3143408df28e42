"""Prints the cost of one trip and of one extended operation pair for each benchmark
report given (Google Benchmark JSON), labelled by the build's extended arithmetic."""
import json
import sys

NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def per_iteration_ns(benchmarks, name):
    for b in benchmarks:
        if b["name"] == name:
            return b["real_time"] * NS[b["time_unit"]]
    return None


print("\nCost per trip by extended arithmetic:")
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as report:
        data = json.load(report)
    backend = data["context"].get("extended_backend", "unknown")
    runs = data["benchmarks"]
    show_route = per_iteration_ns(runs, "BM_ShowRouteRailTrip")
    batch = per_iteration_ns(runs, "BM_KelTrips100000")
    pair = per_iteration_ns(runs, "BM_ExtendedDivideMultiply")
    print("  %-9s Show Route (rail trip) %7.2f us | kel-trips %6.2f us per trip | "
          "one divide + multiply %6.1f ns"
          % (backend, show_route / 1e3, batch / 1e5 / 1e3, pair))
