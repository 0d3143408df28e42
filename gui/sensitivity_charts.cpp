#include "sensitivity_charts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "chart_placement.h"
#include "charts/chart_subject.h"
#include "charts/trip_sweep.h"
#include "sensitivity_chart_opener.h"
#include "toolkit/failure_report.h"

namespace kel::gui {
namespace {

std::optional<TripKind> KindOf(const std::optional<ShownTrip>& trip) {
    if (!trip) return std::nullopt;
    return trip->kind;
}

bool Chartable(const std::optional<ShownTrip>& trip) { return charts::Chartable(KindOf(trip)); }

std::string EarlierTripNotice(const std::optional<ShownTrip>& onShow) {
    return std::string(charts::EarlierTripNotice(KindOf(onShow)));
}

}  // namespace

SensitivityCharts::SensitivityCharts(QWidget& owner, std::function<AssumptionSet()> readAssumptions)
    : QObject(&owner), owner_(owner), readAssumptions_(std::move(readAssumptions)) {}

SensitivityCharts::~SensitivityCharts() {
    for (OpenChart& chart : charts_) delete chart.window.data();
}

void SensitivityCharts::SetSurroundings(std::function<Surroundings()> surroundings) {
    surroundings_ = std::move(surroundings);
}

void SensitivityCharts::Open(Parameter parameter) {
    if (!Chartable(onShow_)) return;
    QTimer::singleShot(0, this, [this, parameter, asked = *onShow_] {
        Guarded(&owner_, [&] { OpenNow(parameter, asked); });
    });
}

// The trip on show when the chart opens, which input handled since the menu may have
// changed; the one asked for, marked as earlier, when there is none to chart now.
void SensitivityCharts::OpenNow(Parameter parameter, const ShownTrip& asked) {
    ForgetClosed();
    SensitivityView& view = MakeSensitivityWindow();
    // Deleted again should it fail before it is shown.
    std::unique_ptr<QWidget> unshown(&view.Window());
    OpenChart chart{&view.Window(), &view, parameter, asked, {}};
    if (Chartable(onShow_)) {
        chart.trip = *onShow_;
    } else {
        chart.notice = EarlierTripNotice(onShow_);
    }
    Draw(chart);
    Place(view);
    charts_.push_back(chart);
    unshown.release();
    view.Window().show();
    view.Window().raise();
    view.Window().activateWindow();
}

void SensitivityCharts::Draw(const OpenChart& chart) {
    if (!chart.window) return;
    const charts::TripSweep sweep =
        charts::SweepTrip(chart.trip.origin, chart.trip.destination, readAssumptions_(),
                          chart.parameter, charts::WholeRange(chart.parameter));
    chart.view->Show(sweep, chart.notice);
}

void SensitivityCharts::FollowTrip(const std::optional<ShownTrip>& trip) {
    onShow_ = trip;
    ForgetClosed();
    for (OpenChart& chart : charts_) {
        if (Chartable(trip)) {
            chart.trip = *trip;
            chart.notice.clear();
        } else {
            chart.notice = EarlierTripNotice(trip);
        }
    }
    DrawAll();
}

void SensitivityCharts::FollowAssumptions() {
    ForgetClosed();
    DrawAll();
}

// Each chart drawn in turn; one that fails says so over its own window and leaves the
// others, and the handler that asked, to go on. A failure box runs an event loop of its
// own, in which a chart may open or close: each is taken from the list afresh.
void SensitivityCharts::DrawAll() {
    for (std::size_t k = 0; k < charts_.size(); ++k) {
        const OpenChart chart = charts_[k];
        Guarded(chart.window.data(), [&] { Draw(chart); });
    }
}

bool SensitivityCharts::IsOpen(const OpenChart& chart) {
    return chart.window && !chart.window->isHidden();
}

std::vector<SensitivityView*> SensitivityCharts::OpenCharts() const {
    std::vector<SensitivityView*> views;
    for (const OpenChart& chart : charts_) {
        if (IsOpen(chart)) views.push_back(chart.view);
    }
    return views;
}

// Closed charts are deleted a moment later; until then they are neither drawn nor placed
// around.
void SensitivityCharts::ForgetClosed() {
    std::erase_if(charts_, [](const OpenChart& chart) { return !IsOpen(chart); });
}

// On the screen of the main window's controls, beside them.
void SensitivityCharts::Place(SensitivityView& view) {
    QWidget& window = view.Window();
    const Surroundings around = surroundings_ ? surroundings_() : Surroundings{};
    const QScreen* screen = QGuiApplication::screenAt(around.controls.center());
    if (screen == nullptr) screen = owner_.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize frame(around.frame.left() + around.frame.right(),
                      around.frame.top() + around.frame.bottom());
    ChartPlacementRequest request{screen->availableGeometry(),
                                  window.sizeHint() + frame,
                                  view.SmallestReadableSize() + frame,
                                  around.controls,
                                  {}};
    for (const OpenChart& other : charts_) {
        if (IsOpen(other)) request.taken << other.window->frameGeometry().topLeft();
    }
    const QRect place = PlaceChartWindow(request);
    window.resize(place.size() - frame);
    window.move(place.topLeft());
}

}  // namespace kel::gui
