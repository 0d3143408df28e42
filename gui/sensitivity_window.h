// A window of its own with the sensitivity chart of the last trip shown: its figures over
// the whole range of one assumption, with a button that saves the chart as SVG or PNG.
#pragma once

#include <QWidget>

#include "charts/trip_sweep.h"

namespace kel::gui {

class SensitivityWindow : public QWidget {
public:
    // A top-level, non-modal window that deletes itself when closed.
    explicit SensitivityWindow(charts::TripSweep sweep);

private:
    void Save();

    charts::TripSweep sweep_;
};

}  // namespace kel::gui
