/*
 * Draws the railcar picture and uses it twice. DrawLogo places it beside the name and region text
 * in the logo area, and DrawEmblem puts it on a rounded square scaled to any side for the icons.
 * The railcar is built in a 98 x 58 box with its top left at the origin. DrawRailcar translates
 * there and draws the wire and track, the pantograph, the wheels, and then the body and windows.
 * Because the body comes after the wheels, it paints over their top edge. Each step sets its own
 * pen and brush, and save/restore pairs give the caller back its painter state.
 */
#include "logo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "picture_layout.h"

namespace kel::map_picture {

namespace {

// The railcar is drawn in its own box of this size, top left at the origin.
constexpr double kCarWidth = 98;
constexpr double kCarHeight = 58;
// Horizontal space between the car's box and the text.
constexpr double kGapToName = 14;
// The emblem is drawn on a square of this side and scaled to the size asked for.
constexpr double kEmblemSide = 112;

const QColor kLogoWhite{255, 255, 255};
const QColor kLogoSoftBlue{178, 196, 226};
const QColor kLogoSteel{150, 162, 184};
const QColor kWindowColour{22, 42, 92};

QFont LogoFont(int pixelSize, bool bold) {
    // The style hint lets Qt fall back to a sans-serif face when the family is not available.
    QFont font(kFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A flat roof from x 8 to 78, a nose sloping down to x 94 at y 34, rounded corners and a floor at
// y 46.
QPainterPath CarBody() {
    QPainterPath body;
    body.moveTo(8, 18);
    body.lineTo(78, 18);
    body.quadTo(84, 18, 88, 24);
    body.lineTo(94, 34);
    body.lineTo(94, 44);
    body.quadTo(94, 46, 92, 46);
    body.lineTo(6, 46);
    body.quadTo(4, 46, 4, 44);
    body.lineTo(4, 22);
    body.quadTo(4, 18, 8, 18);
    return body;
}

void DrawWireAndTrack(QPainter& painter) {
    painter.setPen(QPen(kLogoSteel, 1));
    // The wire runs at y 4.5, just above the pantograph head at y 5. The rail at y 55 and the
    // sleepers down to y 58 fill the bottom of the box.
    painter.drawLine(QPointF(0, 4.5), QPointF(kCarWidth, 4.5));
    painter.setPen(QPen(kLogoSteel, 2));
    painter.drawLine(QPointF(0, 55), QPointF(kCarWidth, 55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLogoSteel);
    // Sleepers start at x 3 and repeat every 9 units, giving 11 of them up to x 93.
    for (double x = 3; x < kCarWidth; x += 9) painter.drawRect(QRectF(x, 56, 4, 2));
}

void DrawPantograph(QPainter& painter) {
    painter.setPen(QPen(kLogoSteel, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // One polyline forms two arms that rise from the roof at y 18 to the head bar at y 5.
    const QPointF arms[] = {{40, 18}, {48, 10}, {44, 5}, {56, 5}, {52, 10}, {60, 18}};
    painter.drawPolyline(arms, 6);
}

void DrawBodyAndWindows(QPainter& painter) {
    const QPainterPath body = CarBody();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNetworkYellow);
    painter.drawPath(body);
    painter.save();
    // Clipping to the body makes the stripe follow the nose and the rounded ends.
    painter.setClipPath(body, Qt::IntersectClip);
    painter.fillRect(QRectF(0, 37, kCarWidth, 4), kLinkGreen);
    painter.restore();
    painter.setBrush(kWindowColour);
    // Four windows, starting at x 10, 25, 40 and 55.
    for (double x = 10; x < 70; x += 15) painter.drawRoundedRect(QRectF(x, 23, 11, 9), 2, 2);
    // The windscreen's sloped edge runs alongside the nose.
    const QPointF windscreen[] = {{76, 23}, {84, 23}, {90, 32}, {76, 32}};
    painter.drawPolygon(windscreen, 4);
}

void DrawWheels(QPainter& painter) {
    painter.setPen(QPen(kWindowColour, 1.2));
    painter.setBrush(kLogoSteel);
    for (const double x : {18.0, 30.0, 68.0, 80.0}) painter.drawEllipse(QPointF(x, 49.5), 4, 4);
}

void DrawRailcar(QPainter& painter, QPointF topLeft) {
    painter.save();
    painter.translate(topLeft);
    DrawWireAndTrack(painter);
    DrawPantograph(painter);
    DrawWheels(painter);
    DrawBodyAndWindows(painter);
    painter.restore();
}

}  // namespace

void DrawEmblem(QPainter& painter, double side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is in a 112-unit square. A side of 256 scales it by about 2.29.
    painter.scale(side / kEmblemSide, side / kEmblemSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGroundColour);
    painter.drawRoundedRect(QRectF(0, 0, kEmblemSide, kEmblemSide), 18, 18);
    // Centres the car box in the square: (112 - 98) / 2 = 7 across and (112 - 58) / 2 = 27 down.
    DrawRailcar(painter, QPointF((kEmblemSide - kCarWidth) / 2, (kEmblemSide - kCarHeight) / 2));
    painter.restore();
}

void DrawLogo(QPainter& painter) {
    const QFont nameFont = LogoFont(38, true);
    const QFont regionFont = LogoFont(15, false);
    const QString name = QStringLiteral("KEL");
    const QString region = QStringLiteral("Diraderodu");
    // The wider of the two texts sets the group's width, so car, gap and text are centred as one
    // group.
    const double textWidth = std::max(QFontMetricsF(nameFont).horizontalAdvance(name),
                                      QFontMetricsF(regionFont).horizontalAdvance(region));
    const double groupWidth = kCarWidth + kGapToName + textWidth;
    const double left = kLogoArea.center().x() - groupWidth / 2;
    // Centres the car box vertically in the logo area; both text baselines are measured from this
    // top.
    const double top = kLogoArea.top() + (kLogoArea.height() - kCarHeight) / 2;
    DrawRailcar(painter, QPointF(left, top));
    const double textLeft = left + kCarWidth + kGapToName;
    painter.setPen(kLogoWhite);
    painter.setFont(nameFont);
    // Baselines are offsets from the car's top: 38 for the name and 57 for the region, one unit
    // above the box's bottom.
    painter.drawText(QPointF(textLeft, top + 38), name);
    painter.setPen(kLogoSoftBlue);
    painter.setFont(regionFont);
    painter.drawText(QPointF(textLeft + 1, top + 57), region);
}

}  // namespace kel::map_picture
