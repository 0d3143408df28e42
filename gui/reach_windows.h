// The reach map windows opened from the figure fields' menus: each follows the
// assumptions, computing its map again after "RETURN".
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "charts/reach_measure.h"
#include "core/assumptions.h"
#include "reach_window.h"

namespace kel::gui {

class ReachWindows : public QObject {
    Q_OBJECT

public:
    explicit ReachWindows(std::function<AssumptionSet()> readAssumptions);
    ~ReachWindows() override;

    void Open(MapPoint origin, charts::ReachMeasure measure);
    void FollowAssumptions();
    // The windows open now, oldest first.
    std::vector<ReachWindow*> Windows();

private:
    std::function<AssumptionSet()> readAssumptions_;
    std::vector<QPointer<ReachWindow>> windows_;
};

}  // namespace kel::gui
