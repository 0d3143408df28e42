/*
 * Paints woods and parks as blobs built from each patch's fixed numbers. Woods are cut by the
 * water area, filled with the wood colour and sprinkled with tree dots from a generator seeded
 * from the wood's seed. Parks are filled as they are, with no water cut and no dots. The order
 * between these layers and the towns is left to the caller.
 */
#include "green_areas.h"

#include <QPainterPath>
#include <cstdint>

#include "geography.h"
#include "road_map_palette.h"
#include "smooth_path.h"
#include "xorshift.h"

namespace kel::map_picture {

namespace {

struct GreenPatch {
    QPointF centre;
    double radiusX;
    double radiusY;
    std::uint32_t seed;
};

// Woods lie where the network leaves room: the northern and south-western hills, the
// high ground east of the centre and a strip between the northern suburbs.
constexpr GreenPatch kWoods[] = {
    {{66, 60}, 60, 44, 0x301u},   {{48, 585}, 56, 78, 0x302u}, {{92, 694}, 48, 26, 0x303u},
    {{557, 252}, 36, 56, 0x304u}, {{566, 52}, 36, 42, 0x305u}, {{244, 196}, 22, 32, 0x306u},
    {{118, 330}, 30, 16, 0x307u},
};

constexpr GreenPatch kParks[] = {
    {{352, 396}, 15, 11, 0x401u}, {{232, 336}, 18, 13, 0x402u}, {{540, 326}, 13, 10, 0x403u},
    {{306, 252}, 14, 11, 0x404u}, {{486, 420}, 8, 6, 0x405u},
};

QPainterPath PatchShape(const GreenPatch& patch) {
    return Blob(patch.centre, patch.radiusX, patch.radiusY, 0.22, patch.seed);
}

// A sprinkle of darker dots is the usual map shorthand for forest.
void DrawTrees(QPainter& painter, const QPainterPath& wood, std::uint32_t seed) {
    Xorshift32 random(seed * 2654435761u);
    const QRectF bounds = wood.boundingRect();
    // Tries one dot per 45 square units of the bounding box and drops those outside the shape, so
    // a 120 x 88 box tries 234 spots.
    const int count = static_cast<int>(bounds.width() * bounds.height() / 45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTreeColour);
    for (int i = 0; i < count; ++i) {
        const QPointF spot(random.Uniform(bounds.left(), bounds.right()),
                           random.Uniform(bounds.top(), bounds.bottom()));
        // Both coordinates are drawn on every try, hit or miss, so the dot pattern depends only on
        // the seed and the box.
        if (wood.contains(spot)) painter.drawEllipse(spot, 1.6, 1.6);
    }
}

void DrawPatch(QPainter& painter, const QPainterPath& shape, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(shape);
}

}  // namespace

void DrawWoods(QPainter& painter) {
    const QPainterPath water = WaterArea();
    for (const GreenPatch& wood : kWoods) {
        const QPainterPath shape = PatchShape(wood).subtracted(water);
        DrawPatch(painter, shape, kWoodColour);
        DrawTrees(painter, shape, wood.seed);
    }
}

void DrawParks(QPainter& painter) {
    // Parks are not cut by the water area.
    for (const GreenPatch& park : kParks) DrawPatch(painter, PatchShape(park), kParkColour);
}

}  // namespace kel::map_picture
