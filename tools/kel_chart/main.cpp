// kel-chart: the sensitivity chart of one trip, written as SVG or PNG.
#include <QApplication>
#include <cstdio>

#include "charts/sensitivity_chart.h"
#include "charts/trip_sweep.h"
#include "kel_chart/chart_arguments.h"

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsageError = 2;

void Say(const QString& text) { std::fprintf(stderr, "kel-chart: %s\n", qPrintable(text)); }

}  // namespace

int main(int argc, char* argv[]) {
    // A command-line tool draws without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const kel::chart::ParsedChartArguments parsed =
        kel::chart::ParseChartArguments(QApplication::arguments().mid(1));
    if (QApplication::arguments().contains(QLatin1String("--version"))) {
        std::printf("kel-chart (KEL network demonstrator) %s\n", KEL_VERSION);
        return kExitSuccess;
    }
    if (parsed.options.help) {
        std::fputs(qPrintable(kel::chart::ChartHelp()), stdout);
        return kExitSuccess;
    }
    if (!parsed.error.isEmpty()) {
        Say(parsed.error);
        return kExitUsageError;
    }
    const kel::chart::ChartOptions& options = parsed.options;
    for (const QString& warning : options.warnings) Say(QStringLiteral("warning: ") + warning);
    const kel::charts::TripSweep sweep =
        kel::charts::SweepTrip(options.origin, options.destination, options.assumptions,
                               options.sweep->parameter, options.sweep->values);
    if (sweep.points.empty()) {
        // A bicycle trip has no figures, and a trip that cannot be planned has no route.
        Say(kel::charts::TripTitle(sweep) +
            (sweep.planFailure.empty() ? QStringLiteral(": no figures to draw") : QString()));
        return kExitFailure;
    }
    const QString error = kel::charts::SaveChart(sweep, options.size, options.output);
    if (!error.isEmpty()) {
        Say(error);
        return error.startsWith(QLatin1String("the output file")) ? kExitUsageError : kExitFailure;
    }
    return kExitSuccess;
}
