#include "scale_bar.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRect>

#include "picture_layout.h"

namespace kel::map_picture {

namespace {

// The bar covers exactly this many pixel columns; it is the length readers measure by.
constexpr int kBarLength = 122;
constexpr int kBarLeft = 451;
constexpr int kBarTop = 698;
constexpr int kBarThickness = 4;
constexpr int kTickHeight = 6;

// A dark plate behind the bar, since yellow on the pale map and the bay would be faint.
void DrawPlate(QPainter& painter) {
    QColor plate = kGroundColour;
    plate.setAlpha(215);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(kBarLeft - 11, kBarTop - 28, kBarLength + 22, 40), 6, 6);
}

// Drawn as whole pixels, without smoothing, so that the length is exact.
void DrawBar(QPainter& painter) {
    const int right = kBarLeft + kBarLength - 2;
    painter.fillRect(QRect(kBarLeft, kBarTop, kBarLength, kBarThickness), kNetworkYellow);
    painter.fillRect(QRect(kBarLeft, kBarTop - kTickHeight, 2, kTickHeight), kNetworkYellow);
    painter.fillRect(QRect(right, kBarTop - kTickHeight, 2, kTickHeight), kNetworkYellow);
}

void DrawLabel(QPainter& painter) {
    QFont font(kFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setBold(true);
    const QString label = QStringLiteral("10 km");
    const double width = QFontMetricsF(font).horizontalAdvance(label);
    painter.setFont(font);
    painter.setPen(kNetworkYellow);
    painter.drawText(QPointF(kBarLeft + (kBarLength - width) / 2, kBarTop - 6), label);
}

}  // namespace

void DrawScaleBar(QPainter& painter) {
    DrawPlate(painter);
    DrawBar(painter);
    DrawLabel(painter);
}

}  // namespace kel::map_picture
