// Shows a sensitivity chart at whatever size it is given: the chart is laid out anew for
// that size, so the text stays readable as the window grows and shrinks.
#pragma once

#include <QImage>
#include <QWidget>

#include "charts/chart_svg.h"
#include "charts/sensitivity_chart.h"

namespace kel::gui {

class ChartCanvas : public QWidget {
public:
    explicit ChartCanvas(QWidget* parent = nullptr);

    void SetChart(charts::SensitivityChart chart);
    const charts::SensitivityChart& Chart() const { return chart_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    charts::SensitivityChart chart_;
    QImage picture_;  // the chart as last rendered, at the canvas's size in device pixels
};

// The size the chart is drawn at in its window at first, and saved at.
inline constexpr QSize kChartDesignSize(charts::kChartDesignWidth, charts::kChartDesignHeight);

}  // namespace kel::gui
