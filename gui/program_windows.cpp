/*
 * Builds the main window and the reach windows, then the assumptions window either at once or on
 * the main window's StartUpCompleted signal, and wires their signals together. The reach windows
 * read assumptions through form2_ when it exists and use the defaults until then.
 */
#include "program_windows.h"

#include "KELCPH.h"
#include "assumptions.h"
#include "charts/reach_measure.h"
#include "reach_windows.h"

namespace kel::gui {

ProgramWindows::ProgramWindows(AssumptionsWindow when)
    : form1_(std::make_unique<TForm1>()), reach_(std::make_unique<ReachWindows>([this] {
          // Checked on every read, so maps opened before the assumptions window exists are
          // computed under the defaults.
          return form2_ ? form2_->ReadAssumptions() : AssumptionSet::Defaults();
      })) {
    QObject::connect(form1_.get(), &TForm1::ReachMapAsked, reach_.get(),
                     [this](MapPoint origin, OutputField field) {
                         reach_->Open(origin, charts::ReachMeasureForField(field));
                     });
    if (when == AssumptionsWindow::AtOnce) {
        MakeAssumptionsWindow();
        return;
    }
    QObject::connect(form1_.get(), &TForm1::StartUpCompleted, form1_.get(),
                     [this] { MakeAssumptionsWindow(); });
}

ProgramWindows::~ProgramWindows() {
    reach_.reset();
    form2_.reset();
}

void ProgramWindows::MakeAssumptionsWindow() {
    // A second StartUpCompleted makes no second window.
    if (form2_) return;
    form2_ = std::make_unique<TForm2>();
    TForm1& form1 = *form1_;
    TForm2& form2 = *form2_;
    form1.SetAssumptionsWindow(&form2);
    QObject::connect(&form2, &TForm2::Returned, &form1, &TForm1::Refresh);
    QObject::connect(&form2, &TForm2::Returned, reach_.get(), &ReachWindows::FollowAssumptions);

    SensitivityCharts& charts = form2.Charts();
    // Given the trip already on show, since TripShown only reports later changes.
    charts.FollowTrip(form1.LastShownTrip());
    QObject::connect(&form1, &TForm1::TripShown, &charts, &SensitivityCharts::FollowTrip);
    charts.SetSurroundings([&form1] {
        // Frame margins from the two rectangles: a frame at (0,0)–(809,629) around an inside at
        // (8,30)–(801,621) gives margins 8, 30, 8, 8.
        const QRect frame = form1.frameGeometry();
        const QRect inside = form1.geometry();
        return SensitivityCharts::Surroundings{
            form1.ControlsOnScreen(),
            QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                     frame.right() - inside.right(), frame.bottom() - inside.bottom())};
    });
}

}  // namespace kel::gui
