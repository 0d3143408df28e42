// The command line of kel-chart: the trip, the sweep, settings, the output file and size.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "charts/reach_measure.h"
#include "core/assumptions.h"
#include "core/trip_state.h"
#include "kel_trips/sweep.h"

namespace kel::chart {

struct ChartOptions {
    bool help = false;
    bool version = false;
    MapPoint origin, destination;
    std::optional<trips::Sweep> sweep;
    // A reach map from this origin instead of a sweep, of this measure.
    std::optional<MapPoint> reachOrigin;
    charts::ReachMeasure measure = charts::ReachMeasure::KelMinutesSaved;
    AssumptionSet assumptions = AssumptionSet::Defaults();
    QString output;
    QSize size{1000, 640};
    bool debug = false;  // let the Qt library's own messages through
    QStringList warnings;
};

struct ParsedChartArguments {
    ChartOptions options;
    QString error;  // empty when usable
};

ParsedChartArguments ParseChartArguments(const QStringList& args);

QString ChartHelp();

}  // namespace kel::chart
