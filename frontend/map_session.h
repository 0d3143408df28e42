// What the main window does with a press on the map and with its three buttons, without
// the window: the picking of origin and destination, "Show Route", the recalculation after
// "RETURN" and "New O/D", step by step in their order. A front end gives it a MapSurface,
// which shows what it is told; the desktop window and the web page both run this one
// sequence, so they agree on what each press draws, writes, shows and hides.
#pragma once

#include <optional>

#include "core/assumptions.h"
#include "core/text_sink.h"
#include "core/trip_state.h"
#include "frontend/trip_drawing.h"

namespace kel {

// The window the session works on. Any of these may throw a failure, which ends the step
// that called it where it stands, as a failing toolkit operation would.
class MapSurface {
public:
    virtual ~MapSurface() = default;
    // "ASSUMPTIONS", "New O/D" and "Show Route" made visible by a press.
    virtual void ShowPickButtons() = 0;
    virtual void ShowAssumptionsButton() = 0;
    virtual void SetBicycleNoticeVisible(bool visible) = 0;
    virtual void Draw(const CanvasSteps& steps) = 0;
    // A trip's lines are all drawn; its figures follow.
    virtual void TripDrawn() {}
    // The trip on show has changed: planned by "Show Route" (empty when planning failed)
    // or cleared by "New O/D".
    virtual void TripOnShowChanged(std::optional<TripKind> /*kind*/) {}
    // Where the figures' texts go, one at a time as the calculation writes them.
    virtual TextSink& FigureSink() = 0;
    virtual void ClearFigureFields() = 0;
    // The clean map back in place of the picture, with a fresh canvas.
    virtual void RestoreCleanMap() = 0;
    // The assumptions as the fields hold them at this moment.
    virtual AssumptionSet ReadAssumptions() = 0;
};

class MapSession {
public:
    explicit MapSession(MapSurface& surface) : surface_(surface) {}

    // A press on the map: the origin, then the destination, then nothing.
    void Press(MapPoint point);
    // "Show Route": plans the trip on the stored points, draws it and writes its figures.
    // Returns the kind planned; a failure in planning leaves it empty and is rethrown.
    TripKind ShowRoute();
    // The assumptions changed ("RETURN"): the trip on the stored points again, with its
    // road-only line drawn anew. Returns the kind, empty when there is no trip to redo.
    std::optional<TripKind> Refresh();
    // "New O/D": the clean map, no picks, empty figures, no notice.
    void NewOriginDestination();

    const TripState& Trip() const { return trip_; }

private:
    void WriteFigures(TripKind kind);

    MapSurface& surface_;
    TripState trip_;
};

}  // namespace kel
