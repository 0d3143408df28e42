// kel-chart: the sensitivity chart of one trip, written as SVG or PNG.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "charts/chart_file.h"
#include "charts/chart_svg.h"
#include "charts/reach_csv.h"
#include "charts/reach_map.h"
#include "charts/reach_picture.h"
#include "charts/sensitivity_chart.h"
#include "charts/trip_sweep.h"
#include "charts/whole_file.h"
#include "exit_status.h"
#include "frontend/window_layout.h"
#include "kel_chart/chart_arguments.h"

namespace {

using kel::kExitFailure;
using kel::kExitSuccess;
using kel::kExitUsageError;

// Each message is one line on standard error with the tool's name in front, apart from anything
// printed on standard output.
void Say(const QString& text) { std::fprintf(stderr, "kel-chart: %s\n", qPrintable(text)); }

// The handler that was installed before KeepQtQuiet; it stays null when --debug leaves Qt's
// handler in place.
QtMessageHandler qtHandler = nullptr;

// The tool speaks for itself: what the Qt library has to say (about a missing runtime
// folder, a device it could not open) reaches the terminal only with --debug. A fatal
// error, after which Qt ends the program, is still told.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Every message that is not fatal is dropped; a fatal one goes to the recorded handler when
    // there is one.
    if (type == QtFatalMsg && qtHandler != nullptr) qtHandler(type, context, message);
}

// Leaves out argv[0] and decodes each argument with the local 8-bit encoding.
QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 1; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

// The built-in map picture, compiled in as raw pixels (blue, green, red, alpha).
QImage MapPicture() {
    QFile file(QStringLiteral(":/map_picture.rgb32"));
    // A missing resource, like a file of the wrong size, gives a null image, which is passed on as
    // is.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QImage picture(kel::kPictureWidth, kel::kPictureHeight, QImage::Format_RGB32);
    // Four bytes a pixel; the width is widened before multiplying so the product cannot overflow
    // int. A 3 by 2 picture needs exactly 24 bytes.
    if (bytes.size() != qsizetype{picture.width()} * picture.height() * 4) return {};
    const auto* pixel = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x, pixel += 4)
            line[x] = qRgb(pixel[2], pixel[1], pixel[0]);
    }
    return picture;
}

int WriteReach(const kel::chart::ChartOptions& options, int argc, char* argv[]) {
    const kel::MapPoint origin = *options.reachOrigin;
    QByteArray contents;
    // A .csv output, in any letter case, is written as text and needs no Qt application; every
    // other name gets a PNG.
    if (options.output.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        contents = QByteArray::fromStdString(kel::charts::ReachCsv(
            origin, options.assumptions, options.measure, kel::kPictureWidth, kel::kPictureHeight));
    } else {
        // Without a display the offscreen platform is used unless the user chose one; the
        // application must exist while the picture is drawn, and it lives to the end of this
        // block.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        const kel::charts::ReachMap map = kel::charts::ComputeReachMap(
            origin, options.assumptions, options.measure, kel::kPictureWidth, kel::kPictureHeight);
        const QImage picture = kel::charts::ReachPicture(
            map, MapPicture(),
            kel::charts::ReachTitle(origin, options.measure, options.assumptions));
        QBuffer buffer(&contents);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    const QString reason = kel::charts::WriteWholeFile(contents, options.output);
    if (!reason.isEmpty()) {
        Say(QStringLiteral("%1 could not be written: %2").arg(options.output, reason));
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = Arguments(argc, argv);
    const kel::chart::ParsedChartArguments parsed = kel::chart::ParseChartArguments(arguments);
    // Installed right after parsing, before any Qt application exists, so even Qt's first message
    // is filtered.
    if (!parsed.options.debug) qtHandler = qInstallMessageHandler(KeepQtQuiet);
    // Version is checked before help, and both before the parse error, so --version wins over the
    // rest.
    if (parsed.options.version) {
        std::printf("kel-chart (KEL network demonstrator) %s\n", KEL_VERSION);
        return kExitSuccess;
    }
    if (parsed.options.help) {
        std::fputs(qPrintable(kel::chart::ChartHelp()), stdout);
        return kExitSuccess;
    }
    // A bad command line gets its own exit status, apart from a chart that could not be built or
    // written.
    if (!parsed.error.isEmpty()) {
        Say(parsed.error);
        return kExitUsageError;
    }
    const kel::chart::ChartOptions& options = parsed.options;
    for (const QString& warning : options.warnings) Say(QStringLiteral("warning: ") + warning);
    // A reach origin takes the place of the sweep, and the trip chart below is skipped.
    if (options.reachOrigin) return WriteReach(options, argc, argv);
    // options.sweep is dereferenced, so on this path it must hold a value.
    const kel::charts::TripSweep sweep =
        kel::charts::SweepTrip(options.origin, options.destination, options.assumptions,
                               options.sweep->parameter, options.sweep->values);
    if (sweep.points.empty()) {
        // A bicycle trip has no figures, and a trip that cannot be planned has no route.
        Say(QString::fromStdString(kel::charts::TripTitle(sweep)) +
            (sweep.planFailure.empty() ? QStringLiteral(": no figures to draw") : QString()));
        return kExitFailure;
    }
    // The chart is always built as SVG text first; WriteChartFile gets that text with the
    // requested size, whatever the output format.
    const std::string svg = kel::charts::ChartSvg(kel::charts::BuildSensitivityChart(sweep),
                                                  options.size.width(), options.size.height());
    // A picture is drawn with fonts, which need the application; a command-line tool draws
    // without a display.
    std::unique_ptr<QGuiApplication> application;
    // Only a PNG output creates the application; the unique_ptr keeps it alive until main returns,
    // past WriteChartFile.
    if (kel::charts::ChartFormatOf(options.output) == kel::charts::ChartFormat::Png) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const kel::charts::ChartFileResult written =
        kel::charts::WriteChartFile(svg, options.size, options.output);
    // Any outcome other than Written counts as a failure, and its error is told.
    if (written.outcome != kel::charts::ChartFileResult::Outcome::Written) {
        Say(written.error);
        return kExitFailure;
    }
    return kExitSuccess;
}
