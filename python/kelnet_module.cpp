// The core for Python: many trips computed at once, on every core with the interpreter's
// lock released, into columns named and filled as kel-trips fills its table. The module
// kelnet (kelnet/__init__.py) turns these columns into NumPy arrays and pandas frames.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/assumptions.h"
#include "core/figures.h"
#include "kel_trips/arguments.h"
#include "kel_trips/trip_columns.h"
#include "kel_trips/trip_line.h"

namespace py = pybind11;

namespace kel::python {
namespace {

using Coordinates = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>;

// The assumptions a call names, as kel-trips --set reads them: an unknown name or a value
// that does not read as an integer is an error with kel-trips's words, a value out of its
// range is used as given with a warning.
AssumptionSet AssumptionsOf(const py::dict& settings) {
    AssumptionSet assumptions = AssumptionSet::Defaults();
    for (const auto& [key, value] : settings) {
        const std::string setting =
            py::str(key).cast<std::string>() + "=" + py::str(value).cast<std::string>();
        std::vector<std::string> warnings;
        const std::string error = trips::ApplySetting(setting, assumptions, warnings);
        if (!error.empty()) throw py::value_error(error);
        for (const std::string& warning : warnings) {
            if (PyErr_WarnEx(PyExc_UserWarning, warning.c_str(), 2) != 0)
                throw py::error_already_set();
        }
    }
    return assumptions;
}

struct Trips {
    std::vector<MapPoint> origins, destinations;
};

std::int32_t Coordinate(std::int64_t value, const char* name, std::size_t index) {
    if (value < 0 || value > trips::kMaxCoordinate) {
        throw py::value_error(std::string(name) + "[" + std::to_string(index) + "] " +
                              std::string(trips::kCoordinateOutOfRange) + ": " +
                              std::to_string(value));
    }
    return static_cast<std::int32_t>(value);
}

Trips TripsOf(const Coordinates& ox, const Coordinates& oy, const Coordinates& dx,
              const Coordinates& dy) {
    const std::size_t n = static_cast<std::size_t>(ox.size());
    if (static_cast<std::size_t>(oy.size()) != n || static_cast<std::size_t>(dx.size()) != n ||
        static_cast<std::size_t>(dy.size()) != n) {
        throw py::value_error("ox, oy, dx and dy must have the same length");
    }
    Trips trips;
    trips.origins.resize(n);
    trips.destinations.resize(n);
    const auto a = ox.unchecked<1>(), b = oy.unchecked<1>(), c = dx.unchecked<1>(),
               d = dy.unchecked<1>();
    for (std::size_t k = 0; k < n; ++k) {
        const auto i = static_cast<py::ssize_t>(k);
        trips.origins[k] = {Coordinate(a(i), "ox", k), Coordinate(b(i), "oy", k)};
        trips.destinations[k] = {Coordinate(c(i), "dx", k), Coordinate(d(i), "dy", k)};
    }
    return trips;
}

// The few distinct texts of a column (kinds, failure messages, routes), each kept once: a
// row holds its text's number. Threads look texts up in a copy of their own first, so the
// shared list is locked only for a text a thread has not met yet.
// What one thread has met of a column's texts; the text of the row before is tried first,
// as neighbouring rows mostly share their kind and (no) failure.
struct SeenTexts {
    std::map<std::string, std::uint32_t, std::less<>> codes;
    std::string last;
    std::uint32_t lastCode = 0;
    bool any = false;
};

class TextCodes {
public:
    std::uint32_t CodeOf(std::string_view text, SeenTexts& seen) {
        if (seen.any && seen.last == text) return seen.lastCode;
        std::uint32_t code = 0;
        if (const auto known = seen.codes.find(text); known != seen.codes.end()) {
            code = known->second;
        } else {
            code = Shared(text);
            seen.codes.emplace(std::string(text), code);
        }
        seen.last.assign(text);
        seen.lastCode = code;
        seen.any = true;
        return code;
    }
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    std::uint32_t Shared(std::string_view text) {
        const std::lock_guard<std::mutex> lock(mutex_);
        auto [entry, added] =
            codes_.try_emplace(std::string(text), static_cast<std::uint32_t>(texts_.size()));
        if (added) texts_.emplace_back(text);
        return entry->second;
    }

    std::mutex mutex_;
    std::map<std::string, std::uint32_t, std::less<>> codes_;
    std::vector<std::string> texts_;
};

// The columns of the table, filled row by row from any thread: each row has its place.
// The arrays are NumPy's own, made while the interpreter's lock is held; the threads write
// into their memory through the pointers, and the arrays go to Python as they are.
struct Table {
    std::vector<std::string> numberNames, textNames;
    std::vector<py::array_t<std::int64_t>> numberArrays;
    std::vector<py::array_t<bool>> missingArrays;
    std::vector<py::array_t<std::uint32_t>> codeArrays;
    std::vector<std::int64_t*> numbers;
    std::vector<bool*> missing;
    std::vector<std::uint32_t*> textCodes;
    std::vector<std::unique_ptr<TextCodes>> texts;
    bool withRoute = false;

    void Resize(std::size_t rows) {
        const auto size = static_cast<py::ssize_t>(rows);
        for (std::size_t k = 0; k < numberNames.size(); ++k) {
            numberArrays.emplace_back(size);
            missingArrays.emplace_back(size);
            numbers.push_back(numberArrays.back().mutable_data());
            missing.push_back(missingArrays.back().mutable_data());
        }
        for (std::size_t k = 0; k < textNames.size(); ++k) {
            codeArrays.emplace_back(size);
            textCodes.push_back(codeArrays.back().mutable_data());
            texts.push_back(std::make_unique<TextCodes>());
        }
    }
};

// What one thread has met of each text column.
using SeenColumns = std::vector<SeenTexts>;

// Learns the column names from an empty row.
struct NameVisitor {
    Table& table;
    void Number(std::string_view name, std::optional<std::int64_t>) {
        table.numberNames.emplace_back(name);
    }
    void Text(std::string_view name, std::optional<std::string_view>) {
        if (name == "route" && !table.withRoute) return;
        table.textNames.emplace_back(name);
    }
};

struct RowVisitor {
    Table& table;
    SeenColumns& seen;
    std::size_t row;
    std::size_t number = 0, text = 0;
    void Number(std::string_view, std::optional<std::int64_t> value) {
        table.numbers[number][row] = value.value_or(0);
        table.missing[number][row] = !value.has_value();
        ++number;
    }
    void Text(std::string_view name, std::optional<std::string_view> value) {
        if (name == "route" && !table.withRoute) return;
        table.textCodes[text][row] =
            table.texts[text]->CodeOf(value.value_or(std::string_view()), seen[text]);
        ++text;
    }
};

struct Sweep {
    std::string name;
    Parameter parameter{};
    std::vector<std::int32_t> values;
};

// Every trip, and for a sweep every value for each trip, on `threads` threads with the
// interpreter's lock released; Ctrl-C stops the work within a tenth of a second.
void Compute(const Trips& trips, const AssumptionSet& assumptions,
             const std::optional<Sweep>& sweep, Table& table, int threads) {
    std::vector<FigureTerms> terms;
    if (!sweep) {
        terms.emplace_back(assumptions);
    } else {
        for (const std::int32_t value : sweep->values) {
            AssumptionSet swept = assumptions;
            swept.Set(sweep->parameter, value);
            terms.emplace_back(swept);
        }
    }
    const std::size_t perTrip = terms.size();
    const std::size_t rows = trips.origins.size() * perTrip;
    table.Resize(rows);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cancel{false};
    std::atomic<int> running{0};
    constexpr std::size_t kChunk = 4096;
    auto work = [&] {
        trips::TripRow row;
        SeenColumns seen(table.textNames.size());
        if (sweep) row.sweptName = sweep->name;
        for (std::size_t start = next.fetch_add(kChunk); start < trips.origins.size() && !cancel;
             start = next.fetch_add(kChunk)) {
            const std::size_t end = std::min(start + kChunk, trips.origins.size());
            for (std::size_t k = start; k < end; ++k) {
                for (std::size_t v = 0; v < perTrip; ++v) {
                    CalculateTrip(trips.origins[k], trips.destinations[k], terms[v], false,
                                  row.outcome);
                    if (sweep) row.sweptValue = sweep->values[v];
                    RowVisitor visitor{table, seen, k * perTrip + v};
                    trips::VisitColumns(row, visitor);
                }
            }
        }
        --running;
    };
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    {
        py::gil_scoped_release release;
        running = threads;
        for (int k = 0; k < threads; ++k) workers.emplace_back(work);
        while (running > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            py::gil_scoped_acquire acquire;
            if (PyErr_CheckSignals() != 0) {
                cancel = true;
                break;
            }
        }
        for (std::thread& worker : workers) worker.join();
    }
    if (cancel) throw py::error_already_set();
}

py::dict Columns(const Table& table) {
    py::dict columns;
    for (std::size_t c = 0; c < table.numberNames.size(); ++c) {
        columns[py::str(table.numberNames[c])] =
            py::make_tuple(table.numberArrays[c], table.missingArrays[c]);
    }
    // A text column as its codes and the texts they stand for.
    for (std::size_t c = 0; c < table.textNames.size(); ++c) {
        columns[py::str(table.textNames[c])] =
            py::make_tuple(table.codeArrays[c], py::cast(table.texts[c]->Texts()), true);
    }
    return columns;
}

py::dict Run(const Coordinates& ox, const Coordinates& oy, const Coordinates& dx,
             const Coordinates& dy, const py::dict& settings, bool withRoute, int threads,
             const std::optional<Sweep>& sweep) {
    const AssumptionSet assumptions = AssumptionsOf(settings);
    const Trips trips = TripsOf(ox, oy, dx, dy);
    Table table;
    table.withRoute = withRoute;
    trips::TripRow names;
    if (sweep) names.sweptName = sweep->name;
    NameVisitor visitor{table};
    trips::VisitColumns(names, visitor);
    Compute(trips, assumptions, sweep, table, threads);
    return Columns(table);
}

py::dict Trips_(const Coordinates& ox, const Coordinates& oy, const Coordinates& dx,
                const Coordinates& dy, const py::dict& settings, bool withRoute, int threads) {
    return Run(ox, oy, dx, dy, settings, withRoute, threads, std::nullopt);
}

py::dict Sweep_(const Coordinates& ox, const Coordinates& oy, const Coordinates& dx,
                const Coordinates& dy, const std::string& name, std::int64_t start,
                std::int64_t stop, std::int64_t step, const py::dict& settings, bool withRoute,
                int threads) {
    const std::string text = name + "=" + std::to_string(start) + ":" + std::to_string(stop) + ":" +
                             std::to_string(step);
    trips::ParsedSweep parsed = trips::ParseSweep(text);
    if (!parsed.error.empty()) throw py::value_error(parsed.error);
    if (!parsed.warning.empty() &&
        PyErr_WarnEx(PyExc_UserWarning, parsed.warning.c_str(), 2) != 0) {
        throw py::error_already_set();
    }
    Sweep sweep{std::string(parsed.sweep->name), parsed.sweep->parameter, parsed.sweep->values};
    return Run(ox, oy, dx, dy, settings, withRoute, threads, sweep);
}

// The same trips computed by the core alone on as many threads, keeping nothing: the
// floor the module's own cost is measured against (bench/python/kelnet_trips.py).
double CoreOnlySeconds(const Coordinates& ox, const Coordinates& oy, const Coordinates& dx,
                       const Coordinates& dy, int threads) {
    const Trips trips = TripsOf(ox, oy, dx, dy);
    const FigureTerms terms(AssumptionSet::Defaults());
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    py::gil_scoped_release release;
    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int k = 0; k < threads; ++k) {
        workers.emplace_back([&] {
            TripOutcome outcome;
            for (std::size_t i = next++; i < trips.origins.size(); i = next++) {
                CalculateTrip(trips.origins[i], trips.destinations[i], terms, false, outcome);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

py::dict Defaults() {
    py::dict defaults;
    for (const ParameterInfo& info : Parameters)
        defaults[py::str(std::string(info.name))] = info.defaultValue;
    return defaults;
}

py::list ParametersList() {
    py::list list;
    for (const ParameterInfo& info : Parameters) {
        py::dict entry;
        entry["name"] = std::string(info.name);
        entry["caption"] = std::string(info.caption);
        entry["unit"] = std::string(info.unit);
        entry["minimum"] = info.minimum;
        entry["maximum"] = info.maximum;
        entry["default"] = info.defaultValue;
        list.append(entry);
    }
    return list;
}

}  // namespace
}  // namespace kel::python

PYBIND11_MODULE(_kelnet, module) {
    using namespace kel::python;
    module.doc() = "The kel network's core: exact trip figures for many trips at once.";
    module.def("trips", &Trips_, py::arg("ox"), py::arg("oy"), py::arg("dx"), py::arg("dy"),
               py::arg("settings"), py::arg("with_route"), py::arg("threads"));
    module.def("sweep", &Sweep_, py::arg("ox"), py::arg("oy"), py::arg("dx"), py::arg("dy"),
               py::arg("name"), py::arg("start"), py::arg("stop"), py::arg("step"),
               py::arg("settings"), py::arg("with_route"), py::arg("threads"));
    module.def("defaults", &Defaults);
    module.def("_core_only_seconds", &CoreOnlySeconds);
    module.def("parameters", &ParametersList);
}
