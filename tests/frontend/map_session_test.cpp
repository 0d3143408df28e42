/*
 * Checks the order of calls MapSession makes to its MapSurface and TextSink while picking points
 * with Press, showing a route, refreshing, and clearing for a new origin and destination.
 * RecordingSurface logs each call as a short string and acts as its own figure sink. It can be set
 * to throw from Draw or from RestoreCleanMap. Take returns and clears the log so each step is
 * checked on its own. The tests also fix what a thrown drawing or restoring error leaves in the
 * session's trip.
 */
#include "frontend/map_session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/window_fields.h"

namespace kel {
namespace {

// A window that notes, in order, what the session asks of it; drawing and restoring the
// clean map can be made to fail as a vector picture and a foreign clipboard make them.
class RecordingSurface : public MapSurface, public TextSink {
public:
    std::vector<std::string> calls;
    // When set, Draw throws before logging anything, and RestoreCleanMap does the same when
    // restoringFails is set.
    bool drawingFails = false;
    bool restoringFails = false;
    AssumptionSet assumptions = AssumptionSet::Defaults();

    void ShowPickButtons() override { calls.push_back("pick buttons"); }
    void ShowAssumptionsButton() override { calls.push_back("assumptions button"); }
    void SetBicycleNoticeVisible(bool visible) override {
        calls.push_back(visible ? "notice shown" : "notice hidden");
    }
    void Draw(const CanvasSteps& steps) override {
        if (drawingFails)
            throw std::runtime_error("Can only modify an image if it contains a bitmap");
        // An empty list of steps is not logged, so "draw" marks only a drawing that has content.
        if (!steps.empty()) calls.push_back("draw");
    }
    void TripDrawn() override { calls.push_back("drawn"); }
    void TripOnShowChanged(std::optional<TripKind> kind) override {
        // The kind is logged as its integer value; in these tests 0 is a bicycle trip and 2 is a
        // rail trip.
        calls.push_back(kind ? "on show " + std::to_string(static_cast<int>(*kind))
                             : "none on show");
    }
    TextSink& FigureSink() override { return *this; }
    void Write(OutputField field, std::string_view) override {
        // Logs the window field name that WindowFieldOf gives for the output field, not the text.
        calls.push_back("write " + std::string(WindowFieldOf(field).name));
    }
    void ClearFigureFields() override { calls.push_back("clear fields"); }
    void RestoreCleanMap() override {
        if (restoringFails) throw std::runtime_error("Invalid clipboard format");
        calls.push_back("clean map");
    }
    AssumptionSet ReadAssumptions() override { return assumptions; }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

// Once both points are set, a third press still shows the pick buttons but draws nothing.
TEST(MapSessionTest, PressesPickOriginThenDestinationThenNothing) {
    RecordingSurface surface;
    MapSession session(surface);
    session.Press({100, 200});
    session.Press({500, 400});
    session.Press({300, 300});
    EXPECT_EQ(surface.Take(),
              (Calls{"pick buttons", "draw", "pick buttons", "draw", "pick buttons"}));
    EXPECT_EQ(session.Trip().OriginPoint, (MapPoint{100, 200}));
    EXPECT_EQ(session.Trip().DestinationPoint, (MapPoint{500, 400}));
}

// The pick buttons are shown before the marker is drawn. When drawing throws, the origin is
// neither marked set nor moved from its default.
TEST(MapSessionTest, AMarkerThatCannotBeDrawnStoresNoPoint) {
    RecordingSurface surface;
    surface.drawingFails = true;
    MapSession session(surface);
    EXPECT_THROW(session.Press({100, 200}), std::runtime_error);
    EXPECT_EQ(surface.Take(), (Calls{"pick buttons"}));
    EXPECT_FALSE(session.Trip().OriginSet);
    EXPECT_EQ(session.Trip().OriginPoint, (MapPoint{0, 0}));
}

// The notice is hidden and the trip kind announced before the route is drawn and "drawn" is
// reported. The figure writes come only after that. A bicycle trip skips the drawing and the
// writes and shows the notice instead.
TEST(MapSessionTest, ShowRouteDrawsBeforeItWritesAndABicycleTripOnlyShowsTheNotice) {
    RecordingSurface surface;
    MapSession session(surface);
    session.Press({100, 200});
    session.Press({500, 400});
    surface.Take();
    EXPECT_EQ(session.ShowRoute(), TripKind::Rail);
    const Calls rail{"notice hidden", "assumptions button", "on show 2",   "draw",
                     "drawn",         "write Edit6",        "write Edit1", "write Edit2",
                     "write Edit3",   "write Edit4",        "write Edit5", "write Edit7",
                     "write Edit8"};
    EXPECT_EQ(surface.Take(), rail);

    session.NewOriginDestination();
    session.Press({450, 360});
    session.Press({460, 365});
    surface.Take();
    EXPECT_EQ(session.ShowRoute(), TripKind::Bicycle);
    EXPECT_EQ(surface.Take(),
              (Calls{"notice hidden", "assumptions button", "on show 0", "notice shown"}));
}

// Draw throws before "drawn" is reported, so no figure is written.
TEST(MapSessionTest, ARouteThatCannotBeDrawnWritesNoFigure) {
    RecordingSurface surface;
    MapSession session(surface);
    session.Press({100, 200});
    session.Press({500, 400});
    surface.drawingFails = true;
    surface.Take();
    EXPECT_THROW(session.ShowRoute(), std::runtime_error);
    EXPECT_EQ(surface.Take(), (Calls{"notice hidden", "assumptions button", "on show 2"}));
}

// With no trip, Refresh returns nullopt and only hides the notice and shows the assumptions
// button. A rail refresh makes those two calls plus one write per field and no drawing. A
// road-only refresh draws as its third call.
TEST(MapSessionTest, RefreshRedrawsOnlyARoadOnlyLine) {
    RecordingSurface surface;
    MapSession session(surface);
    EXPECT_EQ(session.Refresh(), std::nullopt);
    EXPECT_EQ(surface.Take(), (Calls{"notice hidden", "assumptions button"}));

    session.Press({100, 200});
    session.Press({500, 400});
    session.ShowRoute();
    surface.Take();
    EXPECT_EQ(session.Refresh(), TripKind::Rail);
    EXPECT_EQ(surface.Take().size(), 2u + kOutputFieldCount);

    session.NewOriginDestination();
    session.Press({300, 300});
    session.Press({330, 310});
    session.ShowRoute();
    surface.Take();
    EXPECT_EQ(session.Refresh(), TripKind::RoadOnly);
    const Calls calls = surface.Take();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[2], "draw");
}

// When the clean map cannot be restored, nothing is logged and the trip keeps its points. After a
// successful restore the flags are cleared, but OriginPoint keeps its old value.
TEST(MapSessionTest, NewOriginDestinationChangesNothingWhenTheCleanMapCannotBeHad) {
    RecordingSurface surface;
    MapSession session(surface);
    session.Press({100, 200});
    session.Press({500, 400});
    surface.restoringFails = true;
    surface.Take();
    EXPECT_THROW(session.NewOriginDestination(), std::runtime_error);
    EXPECT_TRUE(surface.Take().empty());
    EXPECT_TRUE(session.Trip().DestinationSet);

    surface.restoringFails = false;
    session.NewOriginDestination();
    EXPECT_EQ(surface.Take(),
              (Calls{"clean map", "none on show", "clear fields", "notice hidden"}));
    EXPECT_FALSE(session.Trip().OriginSet);
    EXPECT_FALSE(session.Trip().DestinationSet);
    EXPECT_EQ(session.Trip().OriginPoint, (MapPoint{100, 200}));
}

}  // namespace
}  // namespace kel
