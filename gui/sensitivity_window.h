// A window of its own with the sensitivity chart of a trip: its figures over the whole
// range of one assumption, drawn to the window's size, with a button that saves the chart
// as SVG or PNG.
#pragma once

#include <QWidget>

#include "charts/sensitivity_chart.h"
#include "charts/trip_sweep.h"
#include "sensitivity_module_entry.h"

class QLabel;

namespace kel::gui {

class ChartCanvas;

class SensitivityWindow : public QWidget, public SensitivityView {
public:
    // A top-level, non-modal window, hidden until shown, that deletes itself when closed.
    SensitivityWindow();

    QWidget& Window() override { return *this; }
    void Show(const charts::TripSweep& sweep, const std::string& notice) override;

    QSize SmallestReadableSize() const override;
    const charts::SensitivityChart& Chart() const override;
    std::string Notice() const override;

private:
    void Save();

    QString parameterName_;
    QLabel* notice_ = nullptr;
    ChartCanvas* canvas_ = nullptr;
};

}  // namespace kel::gui
