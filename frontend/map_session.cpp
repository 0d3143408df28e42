#include "frontend/map_session.h"

#include "core/figures.h"
#include "core/trip_classification.h"

namespace kel {

void MapSession::Press(MapPoint point) {
    surface_.ShowPickButtons();
    // The marker goes in first: should drawing fail, no point is stored and no flag set.
    if (!trip_.OriginSet) {
        surface_.Draw(PickMarkerSteps(point, /*origin=*/true));
        trip_.OriginPoint = point;
    } else if (!trip_.DestinationSet) {
        surface_.Draw(PickMarkerSteps(point, /*origin=*/false));
        trip_.DestinationPoint = point;
        trip_.DestinationSet = true;
    }
    trip_.OriginSet = true;
}

void MapSession::WriteFigures(TripKind kind) {
    ComputeFigures(kind, trip_, surface_.ReadAssumptions(), surface_.FigureSink());
}

TripKind MapSession::ShowRoute() {
    surface_.SetBicycleNoticeVisible(false);
    surface_.ShowAssumptionsButton();
    TripKind kind{};
    try {
        kind = PlanTrip(trip_);
    } catch (...) {
        surface_.TripOnShowChanged(std::nullopt);
        throw;
    }
    surface_.TripOnShowChanged(kind);
    if (kind == TripKind::Bicycle) {
        surface_.SetBicycleNoticeVisible(true);
        return kind;
    }
    surface_.Draw(kind == TripKind::RoadOnly ? RoadOnlyTripSteps(trip_) : RailTripSteps(trip_));
    surface_.TripDrawn();
    WriteFigures(kind);
    return kind;
}

std::optional<TripKind> MapSession::Refresh() {
    surface_.SetBicycleNoticeVisible(false);
    surface_.ShowAssumptionsButton();
    const std::optional<TripKind> kind = ReclassifyTrip(trip_);
    if (!kind) return kind;
    if (*kind == TripKind::Bicycle) {
        surface_.SetBicycleNoticeVisible(true);
        return kind;
    }
    // A rail trip's lines do not depend on the assumptions and are not drawn again.
    if (*kind == TripKind::RoadOnly) surface_.Draw(RoadOnlyTripSteps(trip_));
    WriteFigures(*kind);
    return kind;
}

void MapSession::NewOriginDestination() {
    // Nothing changes when the clean map cannot be had.
    surface_.RestoreCleanMap();
    surface_.TripOnShowChanged(std::nullopt);
    trip_.OriginSet = false;
    trip_.DestinationSet = false;
    surface_.ClearFigureFields();
    surface_.SetBicycleNoticeVisible(false);
}

}  // namespace kel
