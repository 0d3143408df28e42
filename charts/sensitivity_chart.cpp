#include "charts/sensitivity_chart.h"

#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <optional>

namespace kel::charts {
namespace {

using Figure = std::function<std::optional<std::int32_t>(const SweepPoint&)>;

// Fixed colours from a palette that colour-blind readers tell apart, each mode also with a
// line style of its own, so the chart reads in grey print too.
struct Mode {
    const char* name;
    QColor colour;
    Qt::PenStyle style;
    qreal width;
    Figure time;
    Figure energy;
};

const QList<Mode>& Modes() {
    static const QList<Mode> modes = {
        {"car", QColor(213, 94, 0), Qt::SolidLine, 2.5,
         [](const SweepPoint& p) { return p.carMinutes; },
         [](const SweepPoint& p) { return p.carMillilitres; }},
        {"kel", QColor(0, 114, 178), Qt::DashLine, 2.5,
         [](const SweepPoint& p) { return p.kelMinutes; },
         [](const SweepPoint& p) { return p.kelMillilitres; }},
        {"maxi-kel", QColor(0, 158, 115), Qt::DashDotLine, 2.5,
         [](const SweepPoint& p) { return p.maxiMinutes; },
         [](const SweepPoint& p) { return p.maxiMillilitres; }},
    };
    return modes;
}

const Mode kOnLine{"kel on-line",
                   QColor(0, 114, 178),
                   Qt::DotLine,
                   1.2,
                   [](const SweepPoint& p) { return p.kelOnLineMinutes; },
                   nullptr};

QString ParameterName(const TripSweep& sweep) {
    return QString::fromStdString(sweep.parameterName);
}

// The lowest and highest value swept; the sweep has at least one.
std::pair<std::int32_t, std::int32_t> ValueRange(const TripSweep& sweep) {
    const auto [lowest, highest] = std::minmax_element(
        sweep.points.begin(), sweep.points.end(),
        [](const SweepPoint& a, const SweepPoint& b) { return a.value < b.value; });
    return {lowest->value, highest->value};
}

// The unbroken stretches of one figure along the sweep, scaled for the axis.
SensitivityScene::Line LineOf(const QString& name, const TripSweep& sweep, const Figure& figure,
                              qreal scale) {
    SensitivityScene::Line line{name, {}};
    QList<QPointF> run;
    for (const SweepPoint& point : sweep.points) {
        if (const std::optional<std::int32_t> value = figure(point)) {
            run.append(QPointF(point.value, *value / scale));
        } else if (!run.isEmpty()) {
            line.runs.append(run);
            run.clear();
        }
    }
    if (!run.isEmpty()) line.runs.append(run);
    return line;
}

void AddLine(QChart& chart, const SensitivityScene::Line& line, const Mode& mode, QValueAxis& x,
             QValueAxis& y) {
    bool named = false;
    for (const QList<QPointF>& run : line.runs) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        series->append(run);
        series->setPen(QPen(mode.colour, mode.width, mode.style, Qt::RoundCap, Qt::RoundJoin));
        chart.addSeries(series);
        series->attachAxis(&x);
        series->attachAxis(&y);
        // One legend entry a mode, however many stretches its line has.
        if (named) chart.legend()->markers(series).first()->setVisible(false);
        named = true;
    }
}

// The lowest and highest figure of the lines, with 0 always inside.
std::pair<qreal, qreal> FigureSpan(const QList<SensitivityScene::Line>& lines) {
    qreal lowest = 0;
    qreal highest = 0;
    for (const auto& line : lines) {
        for (const auto& run : line.runs) {
            for (const QPointF& p : run) {
                lowest = std::min(lowest, p.y());
                highest = std::max(highest, p.y());
            }
        }
    }
    return {lowest, highest};
}

QChart* Panel(const TripSweep& sweep, const QList<SensitivityScene::Line>& lines,
              const QList<Mode>& modes, const QString& yTitle, bool withXTitle) {
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignRight);
    // Each entry shows its line as drawn, style and all, for grey print.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    const auto [lowest, highest] = ValueRange(sweep);
    x->setRange(lowest, std::max(highest, lowest + 1));
    x->applyNiceNumbers();
    x->setLabelFormat(QStringLiteral("%g"));
    if (withXTitle) x->setTitleText(ParameterCaption(sweep));
    y->setTitleText(yTitle);
    const auto [bottom, top] = FigureSpan(lines);
    y->setRange(bottom, top > 0 ? top * 1.08 : 1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (qsizetype k = 0; k < lines.size(); ++k) AddLine(*chart, lines[k], modes[k], *x, *y);

    // The value in use, marked by a grey upright line across the panel.
    if (sweep.valueInUse >= x->min() && sweep.valueInUse <= x->max()) {
        auto* mark = new QLineSeries;
        mark->setName(QStringLiteral("in use: %1").arg(sweep.valueInUse));
        mark->append(sweep.valueInUse, y->min());
        mark->append(sweep.valueInUse, y->max());
        mark->setPen(QPen(QColor(90, 90, 90), 1.5, Qt::SolidLine));
        chart->addSeries(mark);
        mark->attachAxis(x);
        mark->attachAxis(y);
    }
    return chart;
}

// Lists each stretch of values where the calculation failed, with its message.
QString FailureNote(const TripSweep& sweep) {
    QStringList notes;
    const QString name = ParameterName(sweep);
    for (qsizetype k = 0; k < static_cast<qsizetype>(sweep.points.size());) {
        const SweepPoint& first = sweep.points[static_cast<std::size_t>(k)];
        qsizetype end = k + 1;
        while (end < static_cast<qsizetype>(sweep.points.size()) &&
               sweep.points[static_cast<std::size_t>(end)].failure == first.failure) {
            ++end;
        }
        if (!first.failure.empty()) {
            const SweepPoint& last = sweep.points[static_cast<std::size_t>(end - 1)];
            const QString values =
                first.value == last.value
                    ? QStringLiteral("%1 = %2").arg(name).arg(first.value)
                    : QStringLiteral("%1 = %2 to %3").arg(name).arg(first.value).arg(last.value);
            notes << QStringLiteral("%1: \"%2\"; the lines break where their figures are missing.")
                         .arg(values, QString::fromStdString(first.failure));
        }
        k = end;
    }
    if (sweep.points.empty()) return notes.join(QLatin1Char('\n'));
    const auto [lowest, highest] = ValueRange(sweep);
    if (sweep.valueInUse < lowest || sweep.valueInUse > highest) {
        notes << QStringLiteral("The value in use, %1 = %2, lies outside the values drawn.")
                     .arg(name)
                     .arg(sweep.valueInUse);
    }
    return notes.join(QLatin1Char('\n'));
}

}  // namespace

QString ParameterCaption(const TripSweep& sweep) {
    return QString::fromStdString(sweep.parameterCaption);
}

QString TripTitle(const TripSweep& sweep) {
    const QString trip = QStringLiteral("(%1, %2) to (%3, %4)")
                             .arg(sweep.origin.x)
                             .arg(sweep.origin.y)
                             .arg(sweep.destination.x)
                             .arg(sweep.destination.y);
    if (!sweep.planFailure.empty()) {
        return QStringLiteral("Trip %1: %2").arg(trip, QString::fromStdString(sweep.planFailure));
    }
    const char* kind = sweep.kind == TripKind::Rail       ? "Rail trip"
                       : sweep.kind == TripKind::RoadOnly ? "Road-only trip"
                                                          : "Bicycle trip";
    return QStringLiteral("%1 %2, junction %3 to junction %4: road %5 m, rail %6 m")
        .arg(QLatin1String(kind), trip)
        .arg(sweep.entryJunction)
        .arg(sweep.exitJunction)
        .arg(sweep.roadMetres)
        .arg(sweep.railMetres);
}

SensitivityScene::SensitivityScene(const TripSweep& sweep, QSize size) {
    setSceneRect(0, 0, size.width(), size.height());
    setBackgroundBrush(Qt::white);
    title_ = TripTitle(sweep);
    note_ = FailureNote(sweep);

    QFont titleFont;
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    auto* title = addSimpleText(title_, titleFont);
    title->setPos((size.width() - title->boundingRect().width()) / 2, 8);
    const qreal top = 8 + title->boundingRect().height() + 4;

    qreal noteHeight = 0;
    if (!note_.isEmpty()) {
        auto* note = addText(note_);
        note->setTextWidth(size.width() - 40);
        noteHeight = note->boundingRect().height() + 6;
        note->setPos(20, size.height() - noteHeight);
    }
    if (sweep.points.empty()) return;

    QList<Mode> timeModes = Modes();
    for (const Mode& mode : timeModes) {
        timeLines_.append(LineOf(QString::fromLatin1(mode.name), sweep, mode.time, 1));
    }
    if (sweep.kind == TripKind::Rail) {
        timeModes.append(kOnLine);
        timeLines_.append(LineOf(QString::fromLatin1(kOnLine.name), sweep, kOnLine.time, 1));
    }
    for (const Mode& mode : Modes()) {
        energyLines_.append(LineOf(QString::fromLatin1(mode.name), sweep, mode.energy, 1000));
    }
    const qreal panelHeight = (size.height() - top - noteHeight) / 2;
    QChart* time = Panel(sweep, timeLines_, timeModes, QStringLiteral("Travel time [min]"), false);
    QChart* energy =
        Panel(sweep, energyLines_, Modes(), QStringLiteral("Energy/passenger [litre]"), true);
    for (auto [chart, y] : {std::pair{time, top}, std::pair{energy, top + panelHeight}}) {
        addItem(chart);
        chart->setGeometry(QRectF(0, y, size.width(), panelHeight));
    }
    // Both plot areas span the same width, so the two panels share one axis of values: lay
    // the charts out, then widen the margin of the one whose plot area starts further left
    // (its axis labels are narrower) by the difference, and the same on the right.
    QCoreApplication::processEvents();
    const qreal left = std::max(time->plotArea().left(), energy->plotArea().left());
    const qreal right = std::min(time->plotArea().right(), energy->plotArea().right());
    for (QChart* chart : {time, energy}) {
        QMargins margins = chart->margins();
        margins.setLeft(margins.left() + qRound(left - chart->plotArea().left()));
        margins.setRight(margins.right() + qRound(chart->plotArea().right() - right));
        chart->setMargins(margins);
    }
    QCoreApplication::processEvents();
}

QString SaveChart(const TripSweep& sweep, QSize size, const QString& path) {
    SensitivityScene scene(sweep, size);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // At 96 dots per inch the picture's size in the file is the asked size in CSS pixels.
        svg.setResolution(96);
        svg.setTitle(scene.Title());
        QPainter painter;
        if (!painter.begin(&svg)) return QStringLiteral("cannot write '%1'").arg(path);
        scene.render(&painter, QRectF(QPoint(0, 0), size), scene.sceneRect());
        painter.end();
        return {};
    }
    if (suffix == QLatin1String("png")) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPoint(0, 0), size), scene.sceneRect());
        painter.end();
        if (!image.save(path, "PNG")) return QStringLiteral("cannot write '%1'").arg(path);
        return {};
    }
    return QStringLiteral("the output file must end in .svg or .png, got '%1'").arg(path);
}

}  // namespace kel::charts
