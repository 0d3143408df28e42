#include "sensitivity_charts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "chart_placement.h"
#include "charts/trip_sweep.h"
#include "sensitivity_chart_opener.h"
#include "toolkit/failure_report.h"

namespace kel::gui {
namespace {

constexpr const char* kNoTripNow = "This chart is of an earlier trip, no longer on the map.";
constexpr const char* kBicycleTripNow =
    "This chart is of an earlier trip: the trip on the map now is a bicycle trip.";

bool Chartable(const std::optional<ShownTrip>& trip) {
    return trip && trip->kind != TripKind::Bicycle;
}

// Why a chart does not show the trip on show, which it cannot chart.
std::string EarlierTripNotice(const std::optional<ShownTrip>& onShow) {
    return onShow ? kBicycleTripNow : kNoTripNow;
}

std::vector<std::int32_t> WholeRange(Parameter parameter) {
    const ParameterInfo& info = InfoOf(parameter);
    std::vector<std::int32_t> values;
    for (std::int32_t value = info.minimum; value <= info.maximum; ++value) values.push_back(value);
    return values;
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
    OpenChart chart{&view.Window(), &view, parameter, asked, {}};
    if (Chartable(onShow_)) {
        chart.trip = *onShow_;
    } else {
        chart.notice = EarlierTripNotice(onShow_);
    }
    Draw(chart);
    Place(view.Window());
    charts_.push_back(chart);
    view.Window().show();
    view.Window().raise();
    view.Window().activateWindow();
}

void SensitivityCharts::Draw(OpenChart& chart) {
    const charts::TripSweep sweep =
        charts::SweepTrip(chart.trip.origin, chart.trip.destination, readAssumptions_(),
                          chart.parameter, WholeRange(chart.parameter));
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
        Draw(chart);
    }
}

void SensitivityCharts::FollowAssumptions() {
    ForgetClosed();
    for (OpenChart& chart : charts_) Draw(chart);
}

std::vector<SensitivityView*> SensitivityCharts::OpenCharts() const {
    std::vector<SensitivityView*> views;
    for (const OpenChart& chart : charts_) {
        if (chart.window) views.push_back(chart.view);
    }
    return views;
}

void SensitivityCharts::ForgetClosed() {
    std::erase_if(charts_, [](const OpenChart& chart) { return chart.window.isNull(); });
}

// On the screen of the window it was asked from, beside the main window's controls.
void SensitivityCharts::Place(QWidget& window) {
    const QScreen* screen =
        owner_.screen() != nullptr ? owner_.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const Surroundings around = surroundings_ ? surroundings_() : Surroundings{};
    const QSize frame(around.frame.left() + around.frame.right(),
                      around.frame.top() + around.frame.bottom());
    ChartPlacementRequest request{screen->availableGeometry(),
                                  window.sizeHint() + frame,
                                  window.minimumSizeHint() + frame,
                                  around.controls,
                                  {}};
    for (const OpenChart& other : charts_) {
        if (other.window) request.taken << other.window->frameGeometry().topLeft();
    }
    const QRect place = PlaceChartWindow(request);
    window.resize(place.size() - frame);
    window.move(place.topLeft());
}

}  // namespace kel::gui
