/*
 * Links the two windows: the main window gets the assumptions window, and the charts follow the
 * main window's shown trips and learn where its controls and frame are.
 */
#include "window_wiring.h"

#include "KELCPH.h"
#include "assumptions.h"

namespace kel::gui {

void ConnectWindows(TForm1& form1, TForm2& form2) {
    form1.SetAssumptionsWindow(&form2);
    SensitivityCharts& charts = form2.Charts();
    // The charts begin with the trip already shown and then follow each TripShown.
    charts.FollowTrip(form1.LastShownTrip());
    QObject::connect(&form1, &TForm1::TripShown, &charts, &SensitivityCharts::FollowTrip);
    charts.SetSurroundings([&form1] {
        const QRect frame = form1.frameGeometry();
        const QRect inside = form1.geometry();
        // The frame's thickness on each side: frame left 100 and client left 108 give 8.
        return SensitivityCharts::Surroundings{
            form1.ControlsOnScreen(),
            QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                     frame.right() - inside.right(), frame.bottom() - inside.bottom())};
    });
}

}  // namespace kel::gui
