/*
 * Writes a reach map as CSV. Trips to every point are computed on several threads, each picture
 * row into its own string, and the rows are then joined under a header built from kFigureColumns
 * and the measure's name. RowWriter narrows kel-trips's column visit down to the kind, the listed
 * figures and the error.
 */
#include "charts/reach_csv.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "core/figures.h"
#include "kel_trips/csv_row.h"
#include "kel_trips/trip_columns.h"

namespace kel::charts {
namespace {

// The columns a reach map's row takes from kel-trips's, in kel-trips's order.
constexpr std::string_view kFigureColumns[] = {"car_min", "kel_min", "kel_online_min", "maxi_min",
                                               "car_ml",  "kel_ml",  "maxi_ml"};

// Each listed number gets a leading comma and is left empty when absent. The kind follows the
// point's trailing comma directly. The error is held back so it can go last, and every other
// column is dropped.
class RowWriter {
public:
    explicit RowWriter(std::string& line) : line_(line) {}
    void Number(std::string_view name, std::optional<std::int64_t> value) {
        if (std::find(std::begin(kFigureColumns), std::end(kFigureColumns), name) ==
            std::end(kFigureColumns))
            return;
        line_ += ',';
        if (value) line_ += std::to_string(*value);
    }
    void Text(std::string_view name, std::optional<std::string_view> text) {
        if (name == "kind") {
            if (text) trips::AppendCsvField(line_, *text);
        } else if (name == "error") {
            error_ = text;
        }
    }
    std::optional<std::string_view> Error() const { return error_; }

private:
    std::string& line_;
    std::optional<std::string_view> error_;
};

void AppendRow(std::string& text, const trips::TripRow& row, ReachMeasure measure) {
    const MapPoint d = row.outcome.trip.DestinationPoint;
    text += std::to_string(d.x);
    text += ',';
    text += std::to_string(d.y);
    text += ',';
    RowWriter writer(text);
    trips::VisitColumns(row, writer);
    text += ',';
    const ReachValue value = MeasureOf(measure, row.outcome);
    if (value.state == ReachState::Valued) {
        // Shares are written as tenths, so 301 becomes 30.1; a point without a value leaves the
        // field empty.
        text += InfoOf(measure).tenths ? TenthsText(value.value) : std::to_string(value.value);
    }
    text += ',';
    if (const std::optional<std::string_view> error = writer.Error())
        trips::AppendCsvField(text, *error);
    text += '\n';
}

}  // namespace

std::string ReachCsv(MapPoint origin, const AssumptionSet& assumptions, ReachMeasure measure,
                     int width, int height, int threads) {
    std::vector<std::string> rows(static_cast<std::size_t>(std::max(height, 0)));
    std::atomic<int> next{0};
    const FigureTerms terms(assumptions);
    auto work = [&] {
        trips::TripRow row;
        // The atomic counter gives each row to one thread only, so its string needs no lock. A
        // negative height makes no rows, and surplus threads find the counter past the end at
        // once.
        for (int y = next++; y < height; y = next++) {
            std::string& text = rows[static_cast<std::size_t>(y)];
            for (int x = 0; x < width; ++x) {
                CalculateTrip(origin, MapPoint{x, y}, terms, /*withTexts=*/false, row.outcome);
                AppendRow(text, row, measure);
            }
        }
    };
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (int k = 1; k < threads; ++k) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();

    std::string csv = "x,y,kind";
    // The header's order must match the order in which VisitColumns reaches these columns, since
    // Number appends in visit order.
    for (const std::string_view column : kFigureColumns) (csv += ',') += column;
    ((csv += ',') += InfoOf(measure).name) += ",error\n";
    for (const std::string& row : rows) csv += row;
    return csv;
}

}  // namespace kel::charts
