// The reach map window: from the origin of a trip shown, the map coloured by one measure
// of the trip to every point, with a choice of measure, a save button (PNG or CSV) and a
// read-out of the measure under the pointer. The map is computed on every core off the
// user-interface thread while the window shows its progress and stays usable; a new
// computation (another measure, new assumptions) replaces one still running.
#pragma once

#include <QImage>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "charts/reach_map.h"
#include "core/assumptions.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kel::gui {

class ReachView;

class ReachWindow : public QWidget {
    Q_OBJECT

public:
    ReachWindow(MapPoint origin, charts::ReachMeasure measure,
                std::function<AssumptionSet()> readAssumptions, QWidget* parent = nullptr);
    ~ReachWindow() override;

    // Computes the map again with the assumptions as they are now.
    void Recompute();

    // Whether a computation is under way, and the map last computed.
    bool Computing() const { return computation_ != nullptr; }
    const std::optional<charts::ReachMap>& Map() const { return map_; }
    charts::ReachMeasure Measure() const;

signals:
    // A computation has ended and its map is shown.
    void MapShown();

private:
    struct Computation;

    void Poll();
    void Stop();
    void Show(charts::ReachMap map);
    void Save();
    void ReadOut(std::optional<QPoint> picturePoint);

    MapPoint origin_;
    std::function<AssumptionSet()> readAssumptions_;
    AssumptionSet assumptions_;  // those of the map shown or being computed
    QComboBox* measure_ = nullptr;
    QPushButton* save_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* readOut_ = nullptr;
    ReachView* view_ = nullptr;
    QTimer* poll_ = nullptr;
    std::unique_ptr<Computation> computation_;
    std::optional<charts::ReachMap> map_;
};

}  // namespace kel::gui
