#include "side_panel.h"

#include "picture_layout.h"

namespace kel::map_picture {

// One flat colour and nothing else: controls painted on it must match it exactly.
void DrawSidePanel(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPanelColour);
    painter.drawRoundedRect(kPanel, kPanelRadius, kPanelRadius);
}

}  // namespace kel::map_picture
