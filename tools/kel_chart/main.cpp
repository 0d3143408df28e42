// kel-chart: the sensitivity chart of one trip, written as SVG or PNG.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "charts/chart_file.h"
#include "charts/chart_svg.h"
#include "charts/sensitivity_chart.h"
#include "charts/trip_sweep.h"
#include "exit_status.h"
#include "kel_chart/chart_arguments.h"

namespace {

using kel::kExitFailure;
using kel::kExitSuccess;
using kel::kExitUsageError;

void Say(const QString& text) { std::fprintf(stderr, "kel-chart: %s\n", qPrintable(text)); }

QtMessageHandler qtHandler = nullptr;

// The tool speaks for itself: what the Qt library has to say (about a missing runtime
// folder, a device it could not open) reaches the terminal only with --debug. A fatal
// error, after which Qt ends the program, is still told.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && qtHandler != nullptr) qtHandler(type, context, message);
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 1; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = Arguments(argc, argv);
    const kel::chart::ParsedChartArguments parsed = kel::chart::ParseChartArguments(arguments);
    if (!parsed.options.debug) qtHandler = qInstallMessageHandler(KeepQtQuiet);
    if (parsed.options.version) {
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
        Say(QString::fromStdString(kel::charts::TripTitle(sweep)) +
            (sweep.planFailure.empty() ? QStringLiteral(": no figures to draw") : QString()));
        return kExitFailure;
    }
    const std::string svg = kel::charts::ChartSvg(kel::charts::BuildSensitivityChart(sweep),
                                                  options.size.width(), options.size.height());
    // A picture is drawn with fonts, which need the application; a command-line tool draws
    // without a display.
    std::unique_ptr<QGuiApplication> application;
    if (kel::charts::ChartFormatOf(options.output) == kel::charts::ChartFormat::Png) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const kel::charts::ChartFileResult written =
        kel::charts::WriteChartFile(svg, options.size, options.output);
    if (written.outcome != kel::charts::ChartFileResult::Outcome::Written) {
        Say(written.error);
        return kExitFailure;
    }
    return kExitSuccess;
}
