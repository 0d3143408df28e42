// The sensitivity chart of one trip: travel time and energy per passenger by car, kel and
// maxi-kel against one assumption, in two panels over the same axis of values.
#pragma once

#include <QGraphicsScene>
#include <QSize>
#include <QString>

#include "charts/trip_sweep.h"

namespace kel::charts {

// The chart laid out for a picture of the given size.
class SensitivityScene : public QGraphicsScene {
public:
    SensitivityScene(const TripSweep& sweep, QSize size);

    // The series drawn, for checking them against the sweep: per panel and mode the points
    // (value, figure) in order, gaps where a figure is missing.
    struct Line {
        QString name;
        QList<QList<QPointF>> runs;  // unbroken stretches
    };
    const QList<Line>& TimeLines() const { return timeLines_; }
    const QList<Line>& EnergyLines() const { return energyLines_; }
    QString Title() const { return title_; }
    QString Note() const { return note_; }

private:
    QList<Line> timeLines_;
    QList<Line> energyLines_;
    QString title_;
    QString note_;
};

// Writes the chart to path as SVG (".svg") or PNG (".png"); the error, or empty.
QString SaveChart(const TripSweep& sweep, QSize size, const QString& path);

// The caption of the swept parameter's field, which titles the axis of values.
QString ParameterCaption(const TripSweep& sweep);

// The title naming the trip: its kind, junctions and lengths.
QString TripTitle(const TripSweep& sweep);

}  // namespace kel::charts
