#include "charts/reach_picture.h"

#include <QFont>
#include <QPainter>

#include "frontend/trip_drawing.h"

namespace kel::charts {
namespace {

constexpr int kTitleHeight = 44;
constexpr int kLegendWidth = 300;
constexpr int kOverlayAlpha = 150;  // of 255: the map shows through

QColor Colour(Rgb rgb, int alpha = 255) { return QColor(rgb.r, rgb.g, rgb.b, alpha); }

Rgb PointColour(const ReachValue& v, const ReachScale& scale) {
    switch (v.state) {
        case ReachState::Valued: return scale.ColourOf(v.value);
        case ReachState::Bicycle: return kBicycleColour;
        case ReachState::Failed: return kFailedColour;
        case ReachState::NotValued: return kNotValuedColour;
    }
    return kFailedColour;
}

QRgb Blend(QRgb under, Rgb over, int alpha) {
    const auto mix = [&](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return qRgb(mix(qRed(under), over.r), mix(qGreen(under), over.g), mix(qBlue(under), over.b));
}

void DrawLegendEntry(QPainter& painter, int top, QColor colour, const QString& text) {
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(colour);
    painter.drawRect(16, top, 28, 18);
    painter.setPen(Qt::black);
    painter.drawText(QRect(52, top - 2, kLegendWidth - 60, 22), Qt::AlignVCenter, text);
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
    int top = 60;
    // Highest first, as a reader scans a scale from the top.
    for (int k = static_cast<int>(scale.colours.size()) - 1; k >= 0; --k) {
        QString range;
        const auto bound = [&](int index) {
            return QString::fromStdString(scale.Label(scale.bounds[index]));
        };
        if (scale.bounds.empty()) {
            range = QStringLiteral("every value");
        } else if (k == 0) {
            range = QStringLiteral("below ") + bound(0);
        } else if (k == static_cast<int>(scale.bounds.size())) {
            range = bound(k - 1) + QStringLiteral(" and above");
        } else {
            range = bound(k - 1) + QStringLiteral(" to below ") + bound(k);
        }
        DrawLegendEntry(painter, top, Colour(scale.colours[static_cast<std::size_t>(k)]), range);
        top += 24;
    }
    top += 12;
    DrawLegendEntry(painter, top, Colour(kBicycleColour), QString::fromLatin1(kBicycleLegend));
    DrawLegendEntry(painter, top + 24, Colour(kFailedColour), QString::fromLatin1(kFailedLegend));
    if (info.tenths) {
        DrawLegendEntry(painter, top + 48, Colour(kNotValuedColour),
                        QString::fromLatin1(kNotValuedLegend));
    }
    painter.setPen(QPen(Colour(kContourColour), 1));
    painter.drawLine(16, top + 84, 44, top + 84);
    painter.setPen(Qt::black);
    painter.drawText(QRect(52, top + 74, kLegendWidth - 60, 22), Qt::AlignVCenter,
                     QStringLiteral("contour every %1 %2")
                         .arg(QString::fromStdString(scale.Label(scale.step)),
                              QString::fromUtf8(info.unit.data(), info.unit.size())));
    DrawLegendEntry(painter, top + 108, Colour(kOriginGreen), QStringLiteral("origin"));
}

}  // namespace

QImage ReachOverlay(const ReachMap& map, const ReachScale& scale, const QImage& mapPicture) {
    QImage picture = mapPicture.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(picture.width(), map.width);
    const int height = std::min(picture.height(), map.height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!ReachOverlaidAt(x, y)) continue;
            const Rgb colour =
                OnContour(map, scale, x, y) ? kContourColour : PointColour(map.At(x, y), scale);
            const bool hatch = map.At(x, y).state == ReachState::Bicycle && (x + y) % 6 < 2;
            line[x] = Blend(line[x], hatch ? kFailedColour : colour, kOverlayAlpha);
        }
    }
    // The origin as the desktop marks it.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Colour(kOriginGreen), kTripPenWidth));
    painter.setBrush(Colour(kOriginGreen));
    painter.drawEllipse(QPoint(map.origin.x, map.origin.y), kMarkerRadius, kMarkerRadius);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(map.origin.x, map.origin.y), kMarkerRadius + 2, kMarkerRadius + 2);
    return picture;
}

QImage ReachPicture(const ReachMap& map, const QImage& mapPicture, const std::string& title) {
    const ReachScale scale = ScaleFor(map);
    const QImage overlay = ReachOverlay(map, scale, mapPicture);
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
    painter.translate(overlay.width(), kTitleHeight);
    DrawLegend(painter, scale, overlay.height());
    painter.end();
    return picture;
}

}  // namespace kel::charts
