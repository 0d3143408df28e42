#include "chart_canvas.h"

#include <QPainter>
#include <QStringList>

#include "charts/chart_file.h"
#include "charts/chart_svg.h"

namespace kel::gui {
namespace {

// What a screen reader says of the chart: the figures in use and the notes.
QString Description(const charts::SensitivityChart& chart) {
    QStringList parts;
    for (const charts::ChartPanel& panel : chart.panels) {
        for (const charts::InUseFigure& figure : panel.inUse) {
            parts << QString::fromStdString(figure.text);
        }
    }
    for (const std::string& note : chart.notes) parts << QString::fromStdString(note);
    return parts.join(QStringLiteral("; "));
}

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartCanvas::SetChart(charts::SensitivityChart chart) {
    chart_ = std::move(chart);
    picture_ = QImage();
    setAccessibleName(QString::fromStdString(chart_.title));
    setAccessibleDescription(Description(chart_));
    update();
}

QSize ChartCanvas::sizeHint() const { return kChartDesignSize; }

// Below the size its layout is made for the chart is drawn smaller as a whole, so that the
// window still fits a small screen.
QSize ChartCanvas::minimumSizeHint() const { return {160, 120}; }

// Rendered when first painted at a size, in the paint itself: nothing waits for it.
void ChartCanvas::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() != pixels) {
        picture_ = charts::ChartPicture(charts::ChartSvg(chart_, width(), height()), pixels);
        picture_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace kel::gui
