// Saving a sensitivity chart from its window: the user picks a file (the dialog starts in
// the folder last chosen in this run), replacing an existing one is confirmed, and a
// failure is reported with its reason; a failed save leaves any earlier file as it was.
#pragma once

#include <QString>

#include "charts/sensitivity_chart.h"

class QWidget;

namespace kel::gui {

void SaveChartFromWindow(QWidget& window, const charts::SensitivityChart& chart,
                         const QString& suggestedName);

// The name as saved: with ".svg" or ".png" added, by the chosen filter, when it has
// neither.
QString WithChartExtension(const QString& path, const QString& chosenFilter);

// The dialog's filters, the SVG one first.
extern const char* const kSvgFilter;
extern const char* const kPngFilter;

}  // namespace kel::gui
