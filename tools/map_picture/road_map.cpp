/*
 * Paints the road map's layers clipped to the rounded frame, bottom to top, so each later layer
 * covers the ones before it. It then strokes a light rim round the frame outside the clip.
 */
#include "road_map.h"

#include <QPainterPath>
#include <QPen>

#include "built_up_areas.h"
#include "green_areas.h"
#include "land_and_water.h"
#include "picture_layout.h"
#include "place_names.h"
#include "roads.h"

namespace kel::map_picture {

namespace {

// Uses the same rectangle and radius as kMapFrame, so the clip and the rim line up.
QPainterPath FrameShape() {
    QPainterPath frame;
    frame.addRoundedRect(kMapFrame, kMapFrameRadius, kMapFrameRadius);
    return frame;
}

// A thin light rim keeps the map's edge crisp against the dark ground.
void DrawFrameRim(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 164, 188), 1.5));
    // Insets by half the 1.5-pixel pen width, and shrinks the radius by the same amount, so the
    // whole stroke falls on the frame's inside edge.
    const QRectF rim = kMapFrame.adjusted(0.75, 0.75, -0.75, -0.75);
    painter.drawRoundedRect(rim, kMapFrameRadius - 0.75, kMapFrameRadius - 0.75);
}

}  // namespace

void DrawRoadMap(QPainter& painter) {
    // save and restore scope the clip to the layers, so the rim and anything drawn later are not
    // clipped. Place names come last so no fill covers them.
    painter.save();
    painter.setClipPath(FrameShape());
    DrawLand(painter);
    DrawWoods(painter);
    DrawBuiltUpAreas(painter);
    DrawParks(painter);
    DrawWater(painter);
    DrawRoads(painter);
    DrawPlaceNames(painter);
    painter.restore();
    DrawFrameRim(painter);
}

}  // namespace kel::map_picture
