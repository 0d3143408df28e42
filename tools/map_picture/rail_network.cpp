#include "rail_network.h"

#include <QPen>
#include <QRadialGradient>

#include "core/junction_network.h"
#include "picture_layout.h"

namespace kel::map_picture {

namespace {

// A junction's position names a pixel; its middle is half a pixel further on. A ball of
// odd width round that middle is centred exactly on the pixel.
QPointF JunctionMiddle(int junction) {
    return {JunctionX[junction] + 0.5, JunctionY[junction] + 0.5};
}

constexpr double kBallDiameter = 9;
constexpr double kLinkWidth = 2.6;

void DrawLinks(QPainter& painter) {
    painter.setPen(QPen(kLinkGreen, kLinkWidth, Qt::SolidLine, Qt::RoundCap));
    for (const RouteLink& link : RouteLinks) {
        painter.drawLine(JunctionMiddle(link.from), JunctionMiddle(link.to));
    }
}

// Lit from the upper left; the dark rim lets the yellow stand out on the pale map.
void DrawBall(QPainter& painter, QPointF middle) {
    const double radius = kBallDiameter / 2;
    QRadialGradient shading(middle, radius, middle + QPointF(-1.6, -1.6));
    shading.setColorAt(0.0, QColor(255, 250, 200));
    shading.setColorAt(0.4, kNetworkYellow);
    shading.setColorAt(1.0, QColor(214, 160, 0));
    painter.setPen(QPen(QColor(96, 72, 0), 1));
    painter.setBrush(shading);
    painter.drawEllipse(middle, radius - 0.5, radius - 0.5);
}

}  // namespace

void DrawRailNetwork(QPainter& painter) {
    DrawLinks(painter);
    for (int junction = 1; junction <= kJunctionCount; ++junction) {
        DrawBall(painter, JunctionMiddle(junction));
    }
}

}  // namespace kel::map_picture
