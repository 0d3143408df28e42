/*
 * Draws three classes of road as smoothed curves through hand-placed points: country roads, then
 * the arterials together with the ring road, then the motorway. Each class is stroked as one path
 * with a wider casing under a narrower surface, so a later, wider class covers the earlier ones
 * where they cross. Many routes end at coordinates such as -5, 600 or 735, outside the map frame,
 * so the roads run off the frame's edge where the road map's clip cuts them. The ring road's
 * unevenness comes from a fixed-seed generator, so it comes out the same on every run.
 */
#include "roads.h"

#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <numbers>
#include <vector>

#include "road_map_palette.h"
#include "smooth_path.h"
#include "xorshift.h"

namespace kel::map_picture {

namespace {

using Route = std::vector<QPointF>;

// Every arterial starts here, and the ring road is centred on it.
constexpr QPointF kCityCentre{430, 395};

// Roads out of the city towards the neighbouring towns and past the map's edge.
const std::vector<Route> kArterials = {
    {kCityCentre, {330, 300}, {200, 205}, {90, 112}, {-5, 70}},
    {kCityCentre, {402, 250}, {362, 130}, {330, -5}},
    {kCityCentre, {492, 268}, {560, 140}, {600, 88}},
    {kCityCentre, {520, 398}, {600, 422}},
    {kCityCentre, {330, 472}, {240, 560}, {182, 650}, {130, 735}},
    {kCityCentre, {300, 420}, {180, 442}, {-5, 432}},
    {kCityCentre, {424, 470}, {412, 526}},
};

// Several routes begin at a point of another route, for example (136, 226), (205, 455) and (305,
// 118), so branches meet their road exactly.
const std::vector<Route> kCountryRoads = {
    {{-5, 192}, {46, 186}, {92, 206}, {136, 226}, {200, 252}, {262, 292}},
    {{136, 226}, {122, 330}, {108, 472}, {62, 560}, {-5, 602}},
    {{108, 472}, {205, 455}, {300, 430}},
    {{205, 455}, {228, 592}, {176, 690}, {150, 735}},
    {{305, 118}, {286, 34}, {262, -5}},
    {{305, 118}, {425, 112}, {500, 72}, {600, 30}},
    {{425, 112}, {446, 205}, {476, 262}},
    {{505, 205}, {560, 140}},
    {{560, 440}, {600, 456}},
    {{136, 226}, {158, 130}, {200, 62}, {212, -5}},
    {{228, 592}, {300, 600}, {336, 585}},
};

const Route kMotorway = {{230, -5},  {228, 120}, {252, 250}, {238, 350},
                         {176, 480}, {120, 600}, {60, 735}};

// The ring is a loop round the centre, a little uneven as rings built in stages are.
QPainterPath RingRoad() {
    // A fixed seed gives the same ring every run; changing the seed, the corner count or the order
    // of Uniform calls reshapes it.
    Xorshift32 random(0x6116u);
    std::vector<QPointF> loop;
    constexpr int kCorners = 12;
    for (int corner = 0; corner < kCorners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / kCorners;
        // Each corner's distance varies by up to 8%. For example, corner 0 at angle 0 lands at y
        // 395 with x between 430 + 108.56 = 538.56 and 430 + 127.44 = 557.44.
        const double scale = 1 + random.Uniform(-0.08, 0.08);
        loop.emplace_back(kCityCentre.x() + 118 * scale * std::cos(angle),
                          kCityCentre.y() + 88 * scale * std::sin(angle));
    }
    return SmoothClosedPath(loop);
}

// Each route becomes its own subpath of a single path, so one stroke draws the whole class and its
// crossings merge.
QPainterPath RoutesPath(const std::vector<Route>& routes) {
    QPainterPath path;
    for (const Route& route : routes) path.addPath(SmoothOpenPath(route));
    return path;
}

// Casing first, then the surface, so crossings of one class merge into one road.
void DrawCasedRoad(QPainter& painter, const QPainterPath& path, const QColor& casing,
                   const QColor& surface, double width) {
    painter.setBrush(Qt::NoBrush);
    // The casing is 1.6 pixels wider than the surface, leaving a 0.8-pixel edge on each side.
    painter.setPen(QPen(casing, width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(surface, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

}  // namespace

void DrawRoads(QPainter& painter) {
    DrawCasedRoad(painter, RoutesPath(kCountryRoads), kRoadCasingColour, kMinorRoadColour, 1.6);
    QPainterPath majorRoads = RoutesPath(kArterials);
    // The ring joins the arterials' path, so it shares their casing and merges with them where
    // they meet.
    majorRoads.addPath(RingRoad());
    DrawCasedRoad(painter, majorRoads, kRoadCasingColour, kArterialColour, 3);
    // The motorway is drawn last and widest, over every other road.
    DrawCasedRoad(painter, SmoothOpenPath(kMotorway), kMotorwayCasingColour, kMotorwayColour, 3.6);
}

}  // namespace kel::map_picture
