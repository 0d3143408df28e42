#include "map_picture.h"

#include <QPainter>

#include "logo.h"
#include "picture_layout.h"
#include "rail_network.h"
#include "road_map.h"
#include "scale_bar.h"
#include "side_panel.h"

namespace kel::map_picture {

QImage DrawMapPicture() {
    // Painting goes through the fast 32-bit path; the result is opaque, so narrowing it
    // to 24 bits at the end loses nothing.
    QImage canvas(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    canvas.fill(kGroundColour);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawRoadMap(painter);
    DrawRailNetwork(painter);
    DrawScaleBar(painter);
    DrawSidePanel(painter);
    DrawLogo(painter);
    painter.end();
    return canvas.convertToFormat(QImage::Format_RGB888);
}

}  // namespace kel::map_picture
