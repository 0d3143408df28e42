/*
 * Paints a reach map with Qt. ReachOverlay blends each point's colour from the scale into a copy
 * of the map picture and marks the origin. ReachPicture then sets that overlay on a larger white
 * canvas, under a title and beside a legend drawn from ReachLegend.
 */
#include "charts/reach_picture.h"

#include <QFont>
#include <QPainter>

#include "frontend/trip_drawing.h"

namespace kel::charts {
namespace {

constexpr int kTitleHeight = 44;
constexpr int kLegendWidth = 300;

QColor Colour(Rgb rgb, int alpha = 255) { return QColor(rgb.r, rgb.g, rgb.b, alpha); }

QRgb Blend(QRgb under, Rgb over, int alpha) {
    // Per channel, a weighted mean with rounding: alpha 128 with 255 over 0 gives (32640 + 127) /
    // 255 = 128.
    const auto mix = [&](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return qRgb(mix(qRed(under), over.r), mix(qGreen(under), over.g), mix(qBlue(under), over.b));
}

void DrawLegend(QPainter& painter, const ReachScale& scale, int height) {
    const ReachMeasureInfo& info = InfoOf(scale.measure);
    painter.fillRect(0, 0, kLegendWidth, height, Qt::white);
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(
        QRect(16, 12, kLegendWidth - 24, 40), Qt::TextWordWrap,
        QString::fromUtf8(info.title.data(), info.title.size()) + QStringLiteral(" [") +
            QString::fromUtf8(info.unit.data(), info.unit.size()) + QStringLiteral("]"));
    font.setBold(false);
    painter.setFont(font);
    // Entries start below the two-line title box and stand 24 pixels apart.
    int top = 60;
    for (const ReachLegendEntry& entry : ReachLegend(scale)) {
        // A line entry is a one-pixel stroke across the swatch's middle; the others are 28 × 18
        // filled boxes with a grey frame.
        if (entry.line) {
            painter.setPen(QPen(Colour(entry.colour), 1));
            painter.drawLine(16, top + 9, 44, top + 9);
        } else {
            painter.setPen(QColor(60, 60, 60));
            painter.setBrush(Colour(entry.colour));
            painter.drawRect(16, top, 28, 18);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(52, top - 2, kLegendWidth - 60, 22), Qt::AlignVCenter,
                         QString::fromStdString(entry.text));
        top += 24;
    }
}

}  // namespace

QImage ReachOverlay(const ReachMap& map, const ReachScale& scale, const QImage& mapPicture) {
    // RGB32 lets each scan line be read and written as QRgb values.
    QImage picture = mapPicture.convertToFormat(QImage::Format_RGB32);
    // Only the area that both the picture and the map cover is coloured; the rest of the picture
    // is kept as it is.
    const int width = std::min(picture.width(), map.width);
    const int height = std::min(picture.height(), map.height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::optional<Rgb> colour = ReachOverlayColour(map, scale, x, y);
            // Points with no colour, such as those in the control panel's column, keep the map
            // pixel.
            if (colour) line[x] = Blend(line[x], *colour, kReachAlpha);
        }
    }
    // The origin as the desktop marks it.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Colour(kOriginGreen), kTripPenWidth));
    painter.setBrush(Colour(kOriginGreen));
    // Drawn after the blending so the marker sits on top: a filled green disc, then a black ring
    // two pixels outside it.
    painter.drawEllipse(QPoint(map.origin.x, map.origin.y), kMarkerRadius, kMarkerRadius);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(map.origin.x, map.origin.y), kMarkerRadius + 2, kMarkerRadius + 2);
    return picture;
}

QImage ReachPicture(const ReachMap& map, const QImage& mapPicture, const std::string& title) {
    const ReachScale scale = ScaleFor(map);
    const QImage overlay = ReachOverlay(map, scale, mapPicture);
    // The legend takes 300 pixels on the right and the title 44 above; the legend is as tall as
    // the overlay.
    QImage picture(overlay.width() + kLegendWidth, overlay.height() + kTitleHeight,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(12, 0, picture.width() - 24, kTitleHeight),
                     Qt::AlignVCenter | Qt::TextWordWrap, QString::fromStdString(title));
    painter.drawImage(0, kTitleHeight, overlay);
    // DrawLegend works from (0, 0), so the painter is first moved to the overlay's top right
    // corner.
    painter.translate(overlay.width(), kTitleHeight);
    DrawLegend(painter, scale, overlay.height());
    painter.end();
    return picture;
}

}  // namespace kel::charts
