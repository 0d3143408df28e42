#include "land_and_water.h"

#include <QPen>

#include "geography.h"
#include "picture_layout.h"
#include "road_map_palette.h"

namespace kel::map_picture {

namespace {

// Shores first and water second, so that where the river meets the bay the two
// surfaces merge without a line across the mouth.
void DrawShores(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShoreColour, 2.4));
    painter.drawPath(SeaArea());
    painter.drawPath(LakeArea());
    painter.setPen(QPen(kShoreColour, kRiverWidth + 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(RiverCourse());
    painter.setPen(QPen(kShoreColour, kTributaryWidth + 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(TributaryCourse());
}

void DrawWaterSurfaces(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWaterColour);
    painter.drawPath(SeaArea());
    painter.drawPath(LakeArea());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kWaterColour, kRiverWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(RiverCourse());
    painter.setPen(QPen(kWaterColour, kTributaryWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(TributaryCourse());
}

// Quays reach out from the shore below the city centre. Only their seaward parts are
// drawn, so no pier outline shows on the land they start from.
void DrawHarbourPiers(QPainter& painter) {
    painter.save();
    painter.setClipPath(SeaArea(), Qt::IntersectClip);
    painter.setPen(QPen(kShoreColour, 1));
    painter.setBrush(kLandColour);
    const QRectF piers[] = {{436, 500, 7, 44}, {452, 495, 7, 37}, {468, 488, 7, 32}};
    for (const QRectF& pier : piers) painter.drawRect(pier);
    painter.restore();
}

}  // namespace

void DrawLand(QPainter& painter) { painter.fillRect(kMapFrame, kLandColour); }

void DrawWater(QPainter& painter) {
    DrawShores(painter);
    DrawWaterSurfaces(painter);
    DrawHarbourPiers(painter);
    painter.setPen(QPen(kShoreColour, 1.2));
    painter.setBrush(kLandColour);
    painter.drawPath(IslandArea());
}

}  // namespace kel::map_picture
