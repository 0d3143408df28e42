// The sensitivity chart drawn as an SVG document of a given size in pixels: the one
// drawing of the chart, which the desktop window renders, the files hold and a web page
// can show as it is. Text is set in the reader's sans-serif font; widths of text are
// estimated, so layout never depends on the fonts of the machine that drew it.
#pragma once

#include <string>

#include "charts/sensitivity_chart.h"

namespace kel::charts {

// The smallest size the layout is made for; a smaller picture is laid out at least this
// large, in its own proportions, and scaled down.
inline constexpr int kChartMinimumWidth = 480;
inline constexpr int kChartMinimumHeight = 400;
// The size a chart is saved at.
inline constexpr int kChartDesignWidth = 1000;
inline constexpr int kChartDesignHeight = 640;

std::string ChartSvg(const SensitivityChart& chart, int width, int height);

}  // namespace kel::charts
