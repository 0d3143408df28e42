/*
 * Paints the towns. Each town is a blob built from its fixed numbers, minus the water, filled with
 * the built-up colour and overlaid with a rotated street grid clipped to that area. The grid's
 * gaps come from a generator seeded from the town's seed. Suburbs are drawn first. The city is
 * drawn next with the old town cut out of its area, and the old town last in its own area, so the
 * two grids never overlap.
 */
#include "built_up_areas.h"

#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <cstdint>

#include "geography.h"
#include "road_map_palette.h"
#include "smooth_path.h"
#include "xorshift.h"

namespace kel::map_picture {

namespace {

struct Town {
    QPointF centre;
    double radiusX;
    double radiusY;
    // Degrees, as handed to QPainter::rotate.
    double streetAngle;
    // Distance between neighbouring streets, and the length of each street segment.
    double blockSize;
    // Share of grid stretches left out, so that suburbs look grown rather than ruled.
    double missingStreets;
    // Feeds both the blob outline and the grid's gap pattern.
    std::uint32_t seed;
};

// The old town is drawn separately on top of the city so its older, tighter and
// differently aligned streets show.
constexpr Town kCity{{432, 392}, 122, 96, 4, 10, 0.12, 0x501u};
constexpr Town kOldTown{{428, 399}, 44, 34, 27, 6.5, 0.05, 0x502u};

constexpr Town kSuburbs[] = {
    {{205, 455}, 52, 38, -8, 11, 0.25, 0x511u}, {{136, 226}, 46, 34, 15, 11, 0.25, 0x512u},
    {{305, 118}, 40, 34, 40, 11, 0.25, 0x513u}, {{425, 112}, 36, 30, -20, 11, 0.3, 0x514u},
    {{228, 592}, 36, 42, 30, 11, 0.25, 0x515u}, {{560, 440}, 32, 26, 10, 10, 0.25, 0x516u},
    {{46, 186}, 24, 17, 5, 10, 0.35, 0x517u},   {{108, 472}, 25, 20, -25, 10, 0.35, 0x518u},
    {{176, 690}, 24, 18, 12, 10, 0.35, 0x519u}, {{286, 34}, 22, 18, -10, 10, 0.35, 0x51Au},
    {{505, 205}, 22, 18, 20, 10, 0.35, 0x51Bu},
};

QPainterPath TownShape(const Town& town) {
    return Blob(town.centre, town.radiusX, town.radiusY, 0.2, town.seed);
}

// One direction of the grid, with streets as rows along the rotated x axis.
void AddStreetRows(QPainterPath& streets, double reach, const Town& town, bool across,
                   Xorshift32& random) {
    // Coordinates are around the origin, before the painter's translate and rotate. Each segment
    // is one block long, so a gap drops one block. For example, reach 20 and step 10 give rows at
    // -20, -10, 0, 10 and 20, with segments starting at -20, -10, 0 and 10.
    const double step = town.blockSize;
    for (double row = -reach; row <= reach; row += step) {
        for (double along = -reach; along < reach; along += step) {
            // One number is drawn per segment in loop order, so changing the loops changes the
            // picture.
            if (random.Uniform(0, 1) < town.missingStreets) continue;
            const QPointF from = across ? QPointF(row, along) : QPointF(along, row);
            const QPointF to = across ? QPointF(row, along + step) : QPointF(along + step, row);
            streets.moveTo(from);
            streets.lineTo(to);
        }
    }
}

void DrawStreetGrid(QPainter& painter, const QPainterPath& area, const Town& town) {
    // Both directions share this generator, so the across pass continues the sequence where the
    // along pass stopped.
    Xorshift32 random(town.seed * 40503u);
    const QRectF bounds = area.boundingRect();
    // Half the bounds' diagonal plus one block covers the area after a rotation by any angle. A
    // 100 x 100 box with 10-unit blocks gives about 80.7.
    const double reach = std::hypot(bounds.width(), bounds.height()) / 2 + town.blockSize;
    QPainterPath streets;
    AddStreetRows(streets, reach, town, false, random);
    AddStreetRows(streets, reach, town, true, random);
    // save and restore undo the clip, transform, pen and brush, so the next town starts from the
    // caller's state.
    painter.save();
    // Set before the translate, so the clip is in map coordinates while the streets are in grid
    // coordinates.
    painter.setClipPath(area, Qt::IntersectClip);
    painter.translate(bounds.center());
    painter.rotate(town.streetAngle);
    painter.setPen(QPen(kStreetColour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(streets);
    painter.restore();
}

void DrawTown(QPainter& painter, const QPainterPath& area, const Town& town) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBuiltUpColour);
    painter.drawPath(area);
    DrawStreetGrid(painter, area, town);
}

}  // namespace

void DrawBuiltUpAreas(QPainter& painter) {
    const QPainterPath water = WaterArea();
    for (const Town& suburb : kSuburbs) {
        DrawTown(painter, TownShape(suburb).subtracted(water), suburb);
    }
    const QPainterPath oldTown = TownShape(kOldTown).subtracted(water);
    DrawTown(painter, TownShape(kCity).subtracted(water).subtracted(oldTown), kCity);
    DrawTown(painter, oldTown, kOldTown);
}

}  // namespace kel::map_picture
