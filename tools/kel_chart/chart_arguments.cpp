/*
 * Turns kel-chart's command-line words into a ParsedChartArguments: a ChartOptions plus one error
 * message, where an empty error means success. Words are read left to right, and the first error
 * ends the reading. A word that does not start with '-', or is a lone '-', is kept as a positional
 * value. After the loop the mode is chosen: with --reach there must be no positionals and the
 * output must be .png or .csv. Otherwise four coordinates, one --sweep and an output of a known
 * chart format are required. --set and --sweep go through kel-trips's own parsers, so both tools
 * accept the same text and give the same messages.
 */
#include "kel_chart/chart_arguments.h"

#include "charts/chart_file.h"
#include "kel_trips/arguments.h"
#include "kel_trips/trip_line.h"

namespace kel::chart {
namespace {

// toInt fails on non-numbers and on values too large for int, so both give nullopt, as do
// negatives and values above kMaxCoordinate. For example, "32768" and "-1" are refused, while "0"
// and "32767" are kept.
std::optional<std::int32_t> Coordinate(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > trips::kMaxCoordinate) return std::nullopt;
    return value;
}

// As kel-trips reads --set, with the same messages.
QString ApplySetting(const QString& setting, ChartOptions& options) {
    // trips::ApplySetting returns an empty string on success. Its warnings are added to
    // options.warnings, and its error, empty or not, becomes the result.
    std::vector<std::string> warnings;
    const std::string error =
        trips::ApplySetting(setting.toStdString(), options.assumptions, warnings);
    for (const std::string& warning : warnings) options.warnings << QString::fromStdString(warning);
    return QString::fromStdString(error);
}

QString ApplySize(const QString& text, ChartOptions& options) {
    // Splits on a lower-case 'x' only. "1000X640" gives one part, and "x640" gives an empty part
    // that fails toInt; both leave wide or high false, so they are rejected.
    const QStringList parts = text.split(QLatin1Char('x'));
    bool wide = false;
    bool high = false;
    const int width = parts.size() == 2 ? parts[0].toInt(&wide) : 0;
    const int height = parts.size() == 2 ? parts[1].toInt(&high) : 0;
    // Both sides must lie from 200 to 10000 pixels, so "150x640" is refused. On any refusal
    // options.size keeps its earlier value.
    if (!wide || !high || width < 200 || height < 200 || width > 10000 || height > 10000) {
        return QStringLiteral("--size needs WIDTHxHEIGHT, each from 200 to 10000, got '%1'")
            .arg(text);
    }
    options.size = QSize(width, height);
    return {};
}

QString CoordinateError(const QString& text) {
    return QStringLiteral("coordinate '%1' is not a whole number from 0 to %2")
        .arg(text)
        .arg(trips::kMaxCoordinate);
}

bool EndsWith(const QString& path, const char* suffix) {
    // Matches case-insensitively, so "MAP.PNG" passes as a PNG.
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// A reach map is written as a picture or as its values.
QString CheckReachOptions(const ChartOptions& options, const QStringList& points) {
    // The checks run in this order, so stray positionals are reported before a conflicting --sweep
    // or a missing or badly named output.
    if (!points.isEmpty()) return QStringLiteral("--reach takes the origin only, not a trip");
    if (options.sweep) return QStringLiteral("--reach and --sweep cannot be given together");
    if (options.output.isEmpty()) return QStringLiteral("-o FILE is needed");
    if (!EndsWith(options.output, ".png") && !EndsWith(options.output, ".csv")) {
        return QStringLiteral("a reach map is written as FILE.png or FILE.csv, not '%1'")
            .arg(options.output);
    }
    return {};
}

QString ReachMeasureNames() {
    // Builds the list from kReachMeasures in its order, so the --measure error names every
    // accepted measure.
    QStringList names;
    for (const charts::ReachMeasureInfo& info : charts::kReachMeasures)
        names << QString::fromUtf8(info.name.data(), info.name.size());
    return names.join(QStringLiteral(", "));
}

}  // namespace

ParsedChartArguments ParseChartArguments(const QStringList& args) {
    ParsedChartArguments parsed;
    ChartOptions& options = parsed.options;
    QStringList points;
    // The loop stops at the first error. -h, --help and --version return at once, ignoring any
    // wrong words after them, but an error in an earlier word ends the loop before they are
    // reached.
    for (qsizetype k = 0; k < args.size() && parsed.error.isEmpty(); ++k) {
        const QString& arg = args[k];
        // next consumes the following word by advancing k, so the loop's ++k then steps past it.
        // It returns nullopt when no word is left, as with a final "-o".
        const auto next = [&]() -> std::optional<QString> {
            if (k + 1 >= args.size()) return std::nullopt;
            return args[++k];
        };
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            options.help = true;
            return parsed;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
            return parsed;
        } else if (arg == QLatin1String("--sweep")) {
            const std::optional<QString> text = next();
            if (!text) {
                parsed.error = QStringLiteral("--sweep needs Name=From:To or Name=From:To:Step");
                break;
            }
            trips::ParsedSweep sweep = trips::ParseSweep(text->toStdString());
            if (!sweep.error.empty()) {
                parsed.error = QString::fromStdString(sweep.error);
            } else if (options.sweep) {
                parsed.error = QStringLiteral("only one --sweep may be given");
            } else {
                if (!sweep.warning.empty())
                    options.warnings << QString::fromStdString(sweep.warning);
                options.sweep = std::move(sweep.sweep);
            }
        } else if (arg == QLatin1String("--reach")) {
            // Both words are taken before any check, so "--reach 5" at the end fails because y is
            // missing.
            const std::optional<QString> x = next();
            const std::optional<QString> y = next();
            if (!x || !y) {
                parsed.error = QStringLiteral("--reach needs the origin as OX OY");
            } else if (!Coordinate(*x)) {
                parsed.error = CoordinateError(*x);
            } else if (!Coordinate(*y)) {
                parsed.error = CoordinateError(*y);
            } else {
                // Coordinate is called again here. Both calls were just shown to give values, so
                // dereferencing them is sound.
                options.reachOrigin = MapPoint{*Coordinate(*x), *Coordinate(*y)};
            }
        } else if (arg == QLatin1String("--measure")) {
            const std::optional<QString> name = next();
            const std::optional<charts::ReachMeasure> measure =
                name ? charts::ReachMeasureNamed(name->toStdString()) : std::nullopt;
            if (!measure) {
                parsed.error = QStringLiteral("--measure needs one of %1").arg(ReachMeasureNames());
            } else {
                options.measure = *measure;
            }
        } else if (arg == QLatin1String("--set")) {
            const std::optional<QString> text = next();
            // An empty result leaves the error empty, so the loop goes on to the next word.
            parsed.error =
                text ? ApplySetting(*text, options) : QStringLiteral("--set needs Name=Value");
        } else if (arg == QLatin1String("-o")) {
            const std::optional<QString> text = next();
            if (!text)
                parsed.error = QStringLiteral("-o needs a file name");
            else
                options.output = *text;
        } else if (arg == QLatin1String("--debug")) {
            options.debug = true;
        } else if (arg == QLatin1String("--size")) {
            const std::optional<QString> text = next();
            parsed.error =
                text ? ApplySize(*text, options) : QStringLiteral("--size needs WIDTHxHEIGHT");
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            parsed.error = QStringLiteral("unknown option '%1' (see kel-chart --help)").arg(arg);
        } else {
            points << arg;
        }
    }
    if (!parsed.error.isEmpty()) return parsed;
    // A --reach origin selects the reach-map mode. The trip, sweep and format checks below are
    // skipped, and CheckReachOptions alone decides the error.
    if (options.reachOrigin) {
        parsed.error = CheckReachOptions(options, points);
        return parsed;
    }
    // The count is checked first, so three coordinates give "got 3 values" rather than a
    // coordinate error.
    if (points.size() != 4) {
        parsed.error =
            QStringLiteral("expected the trip as OX OY DX DY, got %1 values").arg(points.size());
        return parsed;
    }
    std::optional<std::int32_t> values[4];
    // The first bad value, in the order OX OY DX DY, is the one reported.
    for (int k = 0; k < 4; ++k) {
        values[k] = Coordinate(points[k]);
        if (!values[k]) {
            parsed.error = CoordinateError(points[k]);
            return parsed;
        }
    }
    options.origin = {*values[0], *values[1]};
    options.destination = {*values[2], *values[3]};
    // A missing --sweep is reported before a missing -o. The output format is tested by
    // charts::ChartFormatOf only once a file name is present.
    if (!options.sweep)
        parsed.error = QStringLiteral("--sweep Name=From:To[:Step] is needed");
    else if (options.output.isEmpty())
        parsed.error = QStringLiteral("-o FILE is needed");
    else if (!charts::ChartFormatOf(options.output))
        parsed.error = charts::UnknownFormatError(options.output);
    return parsed;
}

// The ranges, sizes and file kinds stated here are not derived from the checks above, so they must
// be changed together with them. The exit statuses listed match kExitSuccess, kExitFailure and
// kExitUsageError.
QString ChartHelp() {
    return QStringLiteral(
        "Usage: kel-chart OX OY DX DY --sweep Name=From:To[:Step] [--set Name=Value]... -o FILE\n"
        "                 [--size WIDTHxHEIGHT] [--debug]\n"
        "       kel-chart --reach OX OY [--measure NAME] [--set Name=Value]... -o FILE\n"
        "\n"
        "Draws how the figures of one trip change with one assumption: travel time in\n"
        "minutes and energy per passenger in litres by car, kel and maxi-kel (and the kel's\n"
        "time on the rail network for a rail trip), over the swept values, with the value in\n"
        "use marked and its figures labelled. The figures are those of \"Show Route\" and\n"
        "of kel-trips --sweep. The file is replaced only once the new one is whole: a\n"
        "failed write leaves an earlier file as it was.\n"
        "\n"
        "  OX OY DX DY       the origin and destination map points, 0 to 32767\n"
        "  --sweep ...       the parameter and its values, as in kel-trips (at most 10000)\n"
        "  --set Name=Value  another assumption's value (repeatable)\n"
        "  -o FILE           the picture to write: FILE.svg or FILE.png\n"
        "  --size WxH        its size in pixels (default 1000x640)\n"
        "  --debug           also print the Qt library's own messages\n"
        "\n"
        "With --reach, draws a reach map instead: from the origin OX OY, the trip to every\n"
        "point of the map picture as \"Show Route\" computes it, coloured by one measure,\n"
        "with a legend, contours and a title naming the assumptions that differ from the\n"
        "defaults (FILE.png), or its values, one row a point (FILE.csv: x,y,kind, the\n"
        "figures as kel-trips names them, the measure, error).\n"
        "  --measure NAME    kel-minutes-saved (car time - kel time; the default),\n"
        "                    maxi-minutes-saved, kel-energy-share, maxi-energy-share (the\n"
        "                    mode's energy per passenger in % of the car's, one decimal),\n"
        "                    or kel-minutes (the kel's travel time)\n"
        "  -h, --help        print this help\n"
        "  --version         print the program's name and version\n"
        "\n"
        "Exit status:\n"
        "  0  The picture was written.\n"
        "  1  Nothing was drawn (a bicycle trip, or one that cannot be planned) or the file\n"
        "     could not be written; the reason is on standard error.\n"
        "  2  Bad command line; nothing was written.\n"
        "\n"
        "Example: kel-chart 160 690 470 160 --sweep RailSpeed=20:175:5 -o rail-speed.svg\n"
        "         kel-chart --reach 160 690 --measure kel-energy-share -o reach.png\n");
}

}  // namespace kel::chart
