// The open sensitivity charts and what they follow. A chart opens for the trip on show
// once the menu that asked for it has closed; afterwards it is drawn again for every trip
// "Show Route" plans and for the assumptions as "RETURN" leaves them, and says so when
// the trip it shows is no longer the one on show.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/assumptions.h"
#include "shown_trip.h"

namespace kel::gui {

class SensitivityView;

class SensitivityCharts : public QObject {
public:
    // owner is the window the charts are asked for from: failures to open one are shown
    // over it. readAssumptions gives the values the charts are drawn under.
    SensitivityCharts(QWidget& owner, std::function<AssumptionSet()> readAssumptions);
    // Deletes every chart window still there.
    ~SensitivityCharts() override;

    // Where the main window's controls stand on the screen, and the frame a window manager
    // puts around a window: chart windows open beside the controls, not over them.
    struct Surroundings {
        QRect controls;
        QMargins frame;
    };
    void SetSurroundings(std::function<Surroundings()> surroundings);

    // Whether a chart can be opened now, and why not.
    const std::optional<ShownTrip>& TripOnShow() const { return onShow_; }

    // Opens a chart of the trip on show against the parameter, from the event loop: the
    // caller's menu or button has finished with itself by then.
    void Open(Parameter parameter);

    // The trip on show has changed.
    void FollowTrip(const std::optional<ShownTrip>& trip);
    // The assumptions have been left with "RETURN".
    void FollowAssumptions();

    // The charts open now, oldest first.
    std::vector<SensitivityView*> OpenCharts() const;

private:
    struct OpenChart {
        QPointer<QWidget> window;
        SensitivityView* view;
        Parameter parameter;
        ShownTrip trip;
        std::string notice;
    };

    static bool IsOpen(const OpenChart& chart);
    void OpenNow(Parameter parameter, const ShownTrip& asked);
    void Draw(const OpenChart& chart);
    void DrawAll();
    void Place(SensitivityView& view);
    void ForgetClosed();

    QWidget& owner_;
    std::function<AssumptionSet()> readAssumptions_;
    std::function<Surroundings()> surroundings_;
    std::optional<ShownTrip> onShow_;
    std::vector<OpenChart> charts_;
};

}  // namespace kel::gui
