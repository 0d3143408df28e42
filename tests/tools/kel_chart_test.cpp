// kel-chart: its lines against kel-trips --sweep, value by value, and the files it writes.
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sstream>

#include "charts/chart_svg.h"
#include "charts/sensitivity_chart.h"
#include "charts/trip_sweep.h"
#include "kel_trips/run_kel_trips.h"
#include "kel_trips/sweep.h"

namespace {

// kel-trips --sweep for one trip: per row, the columns by name.
QList<QMap<QString, QString>> SweepRows(const QString& trip, const QString& sweep,
                                        const QStringList& sets) {
    // One thread, so the rows come in sweep order.
    std::vector<std::string> args = {"--sweep", sweep.toStdString(), "--jobs", "1"};
    for (const QString& set : sets) args.insert(args.end(), {"--set", set.toStdString()});
    // The trip is fed as one input line, as kel-trips reads it.
    std::istringstream in(trip.toStdString() + "\n");
    std::ostringstream out;
    std::ostringstream err;
    kel::RunKelTrips(args, in, out, err);
    // The first line names the columns; each later line is one swept value.
    const QStringList lines = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
    const QStringList names = lines.first().split(',');
    QList<QMap<QString, QString>> rows;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QStringList values = lines[k].split(',');
        QMap<QString, QString> row;
        // values.value(c) gives an empty text for a missing cell, so a short row yields empty
        // columns rather than an out-of-range read.
        for (qsizetype c = 0; c < names.size(); ++c) row[names[c]] = values.value(c);
        rows << row;
    }
    return rows;
}

// The figure of a line at a value; empty in a gap.
std::optional<qint64> LinePoint(const kel::charts::ChartLine& line, int value) {
    for (const auto& run : line.runs) {
        for (const kel::charts::ChartPoint& p : run) {
            if (p.value == value) return p.figure;
        }
    }
    return std::nullopt;
}

// Joins the notes with newlines so a test can search them as one text.
QString Notes(const kel::charts::SensitivityChart& chart) {
    QStringList notes;
    for (const std::string& note : chart.notes) notes << QString::fromStdString(note);
    return notes.join('\n');
}

}  // namespace

class KelChartTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreTheSweepRows_data();
    void linesAreTheSweepRows();
    void writesSvgAndPngOfTheAskedSize();
    void refusesWhatItCannotDraw();
    void versionIsNotHelp();
};

void KelChartTest::linesAreTheSweepRows_data() {
    QTest::addColumn<QString>("trip");
    QTest::addColumn<QString>("sweep");
    QTest::addColumn<QStringList>("sets");
    // Each row: the four coordinates of a trip, the sweep as kel-trips takes it, and any further
    // --set assignments.
    QTest::newRow("rail speed, failing at 0 and 1") << "160 690 470 160"
                                                    << "RailSpeed=0:30" << QStringList();
    QTest::newRow("maxi fill, failing at 0")
        << "160 690 470 160"
        << "MaxiFillFactor=0:100:5" << QStringList{"KelRoadSpeed=60"};
    // A step of -4 sweeps from 80 down to 0.
    QTest::newRow("road-only, downwards") << "400 300 460 300"
                                          << "CarRoadSpeed=80:0:-4" << QStringList();
    QTest::newRow("car fill beyond its range")
        << "160 690 470 160"
        << "CarFillFactor=-5:5" << QStringList{"RailSpeed=60"};
}

void KelChartTest::linesAreTheSweepRows() {
    QFETCH(QString, trip);
    QFETCH(QString, sweep);
    QFETCH(QStringList, sets);
    // Four integers: origin x and y, then destination x and y.
    const QStringList points = trip.split(' ');
    kel::AssumptionSet assumptions = kel::AssumptionSet::Defaults();
    for (const QString& set : sets) {
        // The name before the first '=' is looked up as a parameter; everything after it is the
        // value.
        assumptions.Set(*kel::ParameterNamed(set.section('=', 0, 0).toStdString()),
                        set.section('=', 1).toInt());
    }
    const kel::trips::ParsedSweep parsed = kel::trips::ParseSweep(sweep.toStdString());
    QVERIFY(parsed.sweep.has_value());
    // The chart is built through the library from the same inputs the command line gets, so the
    // two paths can be compared value by value.
    const kel::charts::TripSweep data = kel::charts::SweepTrip(
        {points[0].toInt(), points[1].toInt()}, {points[2].toInt(), points[3].toInt()}, assumptions,
        parsed.sweep->parameter, parsed.sweep->values);
    const kel::charts::SensitivityChart chart = kel::charts::BuildSensitivityChart(data);
    const QString notes = Notes(chart);
    const QList<QMap<QString, QString>> rows = SweepRows(trip, sweep, sets);
    QCOMPARE(rows.size(), static_cast<qsizetype>(parsed.sweep->values.size()));

    const QString name = QString::fromUtf8(parsed.sweep->name.data());
    // The trip's kind decides how many time lines there are: a rail trip has a fourth, for
    // kel_online_min.
    const bool rail = rows.first()["kind"] == QLatin1String("Rail");
    const auto& timeLines = chart.panels.at(0).lines;
    const auto& energyLines = chart.panels.at(1).lines;
    QCOMPARE(timeLines.size(), std::size_t{rail ? 4u : 3u});
    // Listed in the order of the chart's lines, so m indexes both.
    const char* timeColumns[] = {"car_min", "kel_min", "maxi_min", "kel_online_min"};
    const char* energyColumns[] = {"car_ml", "kel_ml", "maxi_ml"};
    bool failed = false;
    for (const auto& row : rows) {
        const int value = row[name].toInt();
        for (std::size_t m = 0; m < timeLines.size(); ++m) {
            const QString cell = row[QLatin1String(timeColumns[m])];
            const std::optional<qint64> drawn = LinePoint(timeLines[m], value);
            // A line has a point exactly where the CSV cell is filled; a failing value leaves both
            // empty.
            QCOMPARE(drawn.has_value(), !cell.isEmpty());
            if (drawn) QCOMPARE(*drawn, cell.toLongLong());
        }
        for (std::size_t m = 0; m < energyLines.size(); ++m) {
            const QString cell = row[QLatin1String(energyColumns[m])];
            const std::optional<qint64> drawn = LinePoint(energyLines[m], value);
            QCOMPARE(drawn.has_value(), !cell.isEmpty());
            if (drawn) QCOMPARE(*drawn, cell.toLongLong());
        }
        // Every error text of a row must appear among the chart's notes.
        if (!row["error"].isEmpty()) {
            failed = true;
            QVERIFY2(notes.contains(row["error"]), qPrintable(notes));
        }
    }
    const auto [lowest, highest] =
        std::minmax_element(parsed.sweep->values.begin(), parsed.sweep->values.end());
    // The value in use can be drawn only inside the swept range; minmax handles a sweep that runs
    // downward.
    const bool inUseDrawn = data.valueInUse >= *lowest && data.valueInUse <= *highest;
    const bool cut = chart.panels[0].cut || chart.panels[1].cut;
    // The notes are empty exactly when no value failed, the value in use is drawn and neither
    // panel is cut.
    QCOMPARE(notes.isEmpty(), !failed && inUseDrawn && !cut);
    QCOMPARE(notes.contains(QLatin1String("lies outside the values drawn")), !inUseDrawn);
    QCOMPARE(notes.contains(QLatin1String("cut off at the top edge")), cut);
    const QString title = QString::fromStdString(chart.title);
    QVERIFY(title.contains(rail ? QLatin1String("Rail trip") : QLatin1String("Road-only")));
    // The title carries the trip's road metres, the same figure as the road_m column.
    QVERIFY(title.contains(QStringLiteral("road %1 m").arg(rows.first()["road_m"])));
}

void KelChartTest::writesSvgAndPngOfTheAskedSize() {
    QTemporaryDir dir;
    // Each format is written by the built kel-chart, chosen by the file's extension.
    for (const QString& name : {QStringLiteral("chart.svg"), QStringLiteral("chart.png")}) {
        const QString path = dir.filePath(name);
        QCOMPARE(QProcess::execute(QStringLiteral(KEL_CHART),
                                   {"160", "690", "470", "160", "--sweep", "RailSpeed=0:175:5",
                                    "--size", "800x500", "-o", path}),
                 0);
        if (name.endsWith(QLatin1String("png"))) {
            // A PNG is checked by its pixel size, an SVG by its view box.
            QCOMPARE(QImage(path).size(), QSize(800, 500));
        } else {
            const QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(0, 0, 800, 500));
        }
    }
}

void KelChartTest::refusesWhatItCannotDraw() {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("chart.svg"));
    // In turn: only three coordinates, no --sweep, the empty range 5:0, no -o, a .jpg output, and
    // a 10x10 size.
    const QList<QStringList> usage = {
        {"160", "690", "470", "--sweep", "RailSpeed=0:5", "-o", out},
        {"160", "690", "470", "160", "-o", out},
        {"160", "690", "470", "160", "--sweep", "RailSpeed=5:0", "-o", out},
        {"160", "690", "470", "160", "--sweep", "RailSpeed=0:5"},
        {"160", "690", "470", "160", "--sweep", "RailSpeed=0:5", "-o", dir.filePath("c.jpg")},
        {"160", "690", "470", "160", "--sweep", "RailSpeed=0:5", "--size", "10x10", "-o", out},
    };
    for (const QStringList& args : usage)
        QCOMPARE(QProcess::execute(QStringLiteral(KEL_CHART), args), 2);
    // A bicycle trip has nothing to draw.
    QCOMPARE(QProcess::execute(QStringLiteral(KEL_CHART),
                               {"300", "400", "320", "420", "--sweep", "RailSpeed=0:5", "-o", out}),
             1);
    // None of the refused runs left an output file behind.
    QVERIFY(!QFile::exists(out));
}

// Each asks for one answer, on standard output, with status 0; an option's value that reads
// "--version" is a value, not the question.
void KelChartTest::versionIsNotHelp() {
    // Runs kel-chart to completion and returns its exit status with what it printed on standard
    // output.
    const auto run = [](const QStringList& args) {
        QProcess chart;
        chart.start(QStringLiteral(KEL_CHART), args);
        chart.waitForFinished();
        return std::pair{chart.exitCode(), QString::fromUtf8(chart.readAllStandardOutput())};
    };
    const auto [versionStatus, version] = run({"--version"});
    QCOMPARE(versionStatus, 0);
    QVERIFY2(version.startsWith(QLatin1String("kel-chart (KEL network demonstrator) ")),
             qPrintable(version));
    // One newline only: the version is a single line.
    QCOMPARE(version.count(u'\n'), 1);
    const auto [helpStatus, help] = run({"--help"});
    QCOMPARE(helpStatus, 0);
    QVERIFY(help.startsWith(QLatin1String("Usage: kel-chart")));
    const auto [status, output] =
        run({"300", "400", "320", "420", "--sweep", "RailSpeed=0:5", "-o", "--version"});
    QCOMPARE(status, 2);
    QVERIFY(output.isEmpty());
}

QTEST_MAIN(KelChartTest)
#include "kel_chart_test.moc"
