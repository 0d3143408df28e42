// The web page's view of the core: the page forwards every press, click and keystroke's
// text here and draws, shows and writes what it is told. The main window's sequence runs
// in a MapSession whose surface is the page's view object; the assumption fields' rules,
// the layout, the notes and the sensitivity chart come from the same C++ as the desktop's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_subject.h"
#include "charts/chart_svg.h"
#include "charts/reach_map.h"
#include "charts/reach_scale.h"
#include "charts/sensitivity_chart.h"
#include "charts/trip_sweep.h"
#include "core/route_table.h"
#include "frontend/assumption_notes.h"
#include "frontend/failure_text.h"
#include "frontend/map_session.h"
#include "frontend/trip_outcome.h"
#include "frontend/window_fields.h"
#include "frontend/window_layout.h"

namespace kel::web {
namespace {

using emscripten::val;

// Copies a string_view into a std::string to hand to the page.
std::string Text(std::string_view text) { return std::string(text); }

// Writes two lowercase hex digits per channel; for example, (255, 214, 0) becomes "#ffd600".
std::string HexColour(Rgb rgb) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex = "#";
    for (const std::uint8_t c : {rgb.r, rgb.g, rgb.b}) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

// Each canvas step becomes a plain object that names its step and carries only that kind's fields.
// MoveTo and LineTo share x and y, and an ellipse carries the two corners (x1, y1) and (x2, y2).
val StepObject(const CanvasStep& step) {
    val object = val::object();
    switch (step.kind) {
        case CanvasStep::Kind::PenWidth:
            object.set("step", "penWidth");
            object.set("width", step.width);
            break;
        case CanvasStep::Kind::PenColour:
            object.set("step", "penColour");
            object.set("colour", HexColour(step.colour));
            break;
        case CanvasStep::Kind::BrushColour:
            object.set("step", "brushColour");
            object.set("colour", HexColour(step.colour));
            break;
        case CanvasStep::Kind::MoveTo:
        case CanvasStep::Kind::LineTo:
            object.set("step", step.kind == CanvasStep::Kind::MoveTo ? "moveTo" : "lineTo");
            object.set("x", step.point.x);
            object.set("y", step.point.y);
            break;
        case CanvasStep::Kind::Ellipse:
            object.set("step", "ellipse");
            object.set("x1", step.point.x);
            object.set("y1", step.point.y);
            object.set("x2", step.corner.x);
            object.set("y2", step.corner.y);
            break;
    }
    return object;
}

// The assumptions the page's 18 field texts stand for, by the value rule.
AssumptionSet AssumptionsOf(const val& texts) {
    // Reads one text per row in index order, and each row's text must convert to a string. Each
    // text is turned into a value by FieldValue with that parameter's minimum.
    AssumptionSet set;
    for (int row = 0; row < kParameterCount; ++row) {
        const ParameterInfo& info = Parameters[static_cast<std::size_t>(row)];
        set.Set(info.parameter, FieldValue(texts[row].as<std::string>(), info.minimum));
    }
    return set;
}

// What the failure box says for whatever a handler threw.
std::string FailureMessage() {
    try {
        // Rethrows the exception being handled, so this must only be called from inside a catch
        // block. With no active exception, the rethrow calls std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        return FailureText("Out of memory");
    } catch (const std::exception& error) {
        return FailureText(error.what());
    } catch (...) {
        return FailureText("Unexpected failure");
    }
}

// Runs the handler and turns any exception into the failure box's text. An empty result means it
// ran through, and the page tells the two cases apart by emptiness.
template <typename Handler>
std::string Guarded(Handler&& handler) {
    try {
        handler();
        return {};
    } catch (...) {
        return FailureMessage();
    }
}

// Writes each figure's text into its field on the page as soon as it is computed.
class PageFieldSink : public TextSink {
public:
    // Keeps a reference to the owning PageMap's view_, so the sink must not outlive that map.
    explicit PageFieldSink(val& view) : view_(view) {}
    void Write(OutputField field, std::string_view text) override {
        // The page finds the field by the name WindowFieldOf gives for it.
        view_.call<void>("writeField", Text(WindowFieldOf(field).name), Text(text));
    }

private:
    val& view_;
};

// The main window of the page. Each call returns the failure box's message, or an empty
// text when the handler ran through.
class PageMap : private MapSurface {
public:
    // The page's view object receives every call back from the surface methods below.
    explicit PageMap(val view) : view_(std::move(view)) {}

    std::string Press(int x, int y) {
        return Guarded([&] { session_.Press(MapPoint{x, y}); });
    }
    std::string ShowRoute() {
        return Guarded([&] { session_.ShowRoute(); });
    }
    std::string Refresh() {
        return Guarded([&] { session_.Refresh(); });
    }
    std::string NewOriginDestination() {
        return Guarded([&] { session_.NewOriginDestination(); });
    }

private:
    // The overrides below are called by session_ while it handles a press or button.
    void ShowPickButtons() override { view_.call<void>("showPickButtons"); }
    void ShowAssumptionsButton() override { view_.call<void>("showAssumptionsButton"); }
    void SetBicycleNoticeVisible(bool visible) override {
        view_.call<void>("setBicycleNoticeVisible", visible);
    }
    // The whole list of steps goes to the page in a single draw call.
    void Draw(const CanvasSteps& steps) override {
        val list = val::array();
        for (const CanvasStep& step : steps) list.call<void>("push", StepObject(step));
        view_.call<void>("draw", list);
    }
    void TripOnShowChanged(std::optional<TripKind> kind) override {
        // No trip on show is passed to the page as null.
        if (!kind) {
            view_.call<void>("tripOnShowChanged", val::null());
            return;
        }
        // The origin and destination are read from the session at the moment of the change.
        const TripState& trip = session_.Trip();
        val shown = val::object();
        shown.set("kind", Text(KindName(*kind)));
        shown.set("ox", trip.OriginPoint.x);
        shown.set("oy", trip.OriginPoint.y);
        shown.set("dx", trip.DestinationPoint.x);
        shown.set("dy", trip.DestinationPoint.y);
        view_.call<void>("tripOnShowChanged", shown);
    }
    TextSink& FigureSink() override { return sink_; }
    void ClearFigureFields() override { view_.call<void>("clearFigureFields"); }
    void RestoreCleanMap() override { view_.call<void>("restoreCleanMap"); }
    AssumptionSet ReadAssumptions() override {
        return AssumptionsOf(view_.call<val>("assumptionTexts"));
    }

    // Member order matters: view_ must be built before sink_ binds a reference to it, and session_
    // is built last because it is handed *this as its surface.
    val view_;
    PageFieldSink sink_{view_};
    MapSession session_{*this};
};

// --- The assumption fields -------------------------------------------------------------

const ParameterInfo& Row(int row) {
    // Outside 0 to kParameterCount - 1 this throws. Inside Guarded that becomes failure text; in
    // the free functions bound below, the exception reaches the page.
    if (row < 0 || row >= kParameterCount) throw std::out_of_range("no such assumption field");
    return Parameters[static_cast<std::size_t>(row)];
}

val BoxObject(Box box) {
    val object = val::object();
    object.set("left", box.left);
    object.set("top", box.top);
    object.set("width", box.width);
    object.set("height", box.height);
    return object;
}

val CaptionObject(const CaptionLayout& layout) {
    val object = val::object();
    object.set("name", Text(layout.name));
    object.set("caption", Text(layout.caption));
    object.set("box", BoxObject(layout.box));
    return object;
}

// The trailing underscore keeps this apart from the Parameters table it reads. Each entry merges a
// parameter's limits and texts with its row's layout.
val Parameters_() {
    val list = val::array();
    for (const ParameterInfo& info : Parameters) {
        const AssumptionRowLayout& row = AssumptionRow(info.parameter);
        val object = val::object();
        object.set("name", Text(info.name));
        object.set("field", Text(info.field));
        object.set("caption", Text(info.caption));
        object.set("unit", Text(info.unit));
        object.set("minimum", info.minimum);
        object.set("maximum", info.maximum);
        object.set("defaultText", std::to_string(info.defaultValue));
        object.set("box", BoxObject(row.field));
        object.set("labelName", Text(row.labelName));
        object.set("labelLeft", row.labelLeft);
        // Only the parameter equal to kMaroonCaption is flagged true.
        object.set("maroon", info.parameter == kMaroonCaption);
        list.call<void>("push", object);
    }
    return list;
}

int FieldValueOf(int row, const std::string& text) { return FieldValue(text, Row(row).minimum); }

std::string CommittedTextOf(int row, const std::string& text) {
    // Row is looked up twice, and either lookup throws for a bad row.
    return CommittedText(text, Row(row).minimum, Row(row).maximum);
}

std::string SteppedTextOf(int row, const std::string& text, int direction) {
    return SteppedText(text, direction, Row(row).minimum, Row(row).maximum);
}

bool TypedAccepted(int codePoint, int decimalSeparator) {
    // Negative code points are rejected before the cast, which would otherwise wrap them to large
    // char32_t values.
    if (codePoint < 0) return false;
    return TypedCharacterAccepted(static_cast<char32_t>(codePoint),
                                  static_cast<char32_t>(decimalSeparator));
}

// --- Layout and texts -------------------------------------------------------------------

val Layout() {
    // Gathers every size, box, caption, font size, timing and fixed text the page needs to lay
    // itself out, in one object.
    val layout = val::object();
    layout.set("mainCaption", Text(kMainWindowCaption));
    layout.set("assumptionsCaption", Text(kAssumptionsWindowCaption));
    layout.set("pictureWidth", kPictureWidth);
    layout.set("pictureHeight", kPictureHeight);
    layout.set("mapHeight", kMapHeight);
    layout.set("panel", BoxObject(kControlPanel));
    val labels = val::array();
    for (const CaptionLayout& label : kMainLabels) labels.call<void>("push", CaptionObject(label));
    layout.set("labels", labels);
    layout.set("showRoute", CaptionObject(kShowRouteButton));
    layout.set("newPicks", CaptionObject(kNewPicksButton));
    layout.set("assumptions", CaptionObject(kAssumptionsButton));
    layout.set("bicycleNotice", CaptionObject(kBicycleNotice));
    val fields = val::array();
    for (const WindowField& field : kWindowFields) {
        val object = val::object();
        object.set("name", Text(field.name));
        object.set("accessibleName", Text(field.accessibleName));
        object.set("box", BoxObject(FigureFieldBox(field.text)));
        fields.call<void>("push", object);
    }
    layout.set("figureFields", fields);
    val frames = val::array();
    for (const FrameLayout& frame : kAssumptionFrames) {
        val object = val::object();
        object.set("name", Text(frame.name));
        object.set("accessibleName", Text(frame.accessibleName));
        object.set("box", BoxObject(frame.box));
        frames.call<void>("push", object);
    }
    layout.set("frames", frames);
    layout.set("returnButton", CaptionObject(kReturnButton));
    layout.set("notes", CaptionObject(kNotesField));
    val fonts = val::object();
    fonts.set("small", kSmallFontPixels);
    fonts.set("notes", kNotesFontPixels);
    fonts.set("medium", kMediumFontPixels);
    fonts.set("large", kLargeFontPixels);
    layout.set("fonts", fonts);
    val timing = val::object();
    timing.set("firstRepeatDelay", kSpinFirstRepeatDelayMs);
    timing.set("repeatInterval", kSpinRepeatIntervalMs);
    layout.set("spinTiming", timing);
    val texts = val::object();
    texts.set("failureTitle", Text(kFailureBoxTitle));
    texts.set("sensitivityItem", std::string(charts::kSensitivityItem));
    texts.set("noTripYet", std::string(charts::kNoTripYet));
    texts.set("bicycleTrip", std::string(charts::kBicycleTrip));
    layout.set("chartWidth", charts::kChartDesignWidth);
    layout.set("chartHeight", charts::kChartDesignHeight);
    layout.set("texts", texts);
    return layout;
}

std::string NotesText() {
    std::string text;
    // Joins the lines with newlines and no trailing newline; no lines give an empty text.
    for (const std::string& line : AssumptionNoteLines()) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

// --- The sensitivity chart ----------------------------------------------------------------

std::optional<TripKind> KindNamed(const val& kind) {
    // Null, undefined or a name matching none of the three kinds' KindName all give no kind.
    if (kind.isNull() || kind.isUndefined()) return std::nullopt;
    const std::string name = kind.as<std::string>();
    for (const TripKind k : {TripKind::Bicycle, TripKind::RoadOnly, TripKind::Rail}) {
        if (KindName(k) == name) return k;
    }
    return std::nullopt;
}

bool ChartableKind(val kind) { return charts::Chartable(KindNamed(kind)); }

std::string EarlierTripNoticeFor(val kind) {
    return Text(charts::EarlierTripNotice(KindNamed(kind)));
}

// The chart of the trip from (ox, oy) to (dx, dy) over the whole range of one field, under
// the assumptions the texts stand for, as an SVG document of the given size; or the
// failure box's message, with an empty drawing.
val ChartSvgOf(int row, int ox, int oy, int dx, int dy, val texts, int width, int height) {
    // svg stays empty if the handler throws, so the answer always carries both keys.
    val answer = val::object();
    std::string svg;
    const std::string failure = Guarded([&] {
        const Parameter parameter = Row(row).parameter;
        const charts::TripSweep sweep =
            charts::SweepTrip(MapPoint{ox, oy}, MapPoint{dx, dy}, AssumptionsOf(texts), parameter,
                              charts::WholeRange(parameter));
        svg = charts::ChartSvg(charts::BuildSensitivityChart(sweep), width, height);
    });
    answer.set("svg", svg);
    answer.set("failure", failure);
    return answer;
}

// --- The reach map -------------------------------------------------------------------------

charts::ReachMeasure MeasureNumbered(int measure) {
    // Checks the number against the measure table before casting it to the enum.
    if (measure < 0 || measure >= static_cast<int>(charts::kReachMeasures.size()))
        throw std::out_of_range("no such reach measure");
    return static_cast<charts::ReachMeasure>(measure);
}

// For a worker: the measure at every point of some rows, as pairs of 32-bit integers
// (value, state), row by row.
val ReachRows(int ox, int oy, int measure, val texts, int firstRow, int rowCount) {
    // Rows must lie inside the picture; a rowCount of 0 gives an empty array.
    if (firstRow < 0 || rowCount < 0 || firstRow + rowCount > kPictureHeight)
        throw std::out_of_range("rows outside the map");
    // The buffer is row-major, width kPictureWidth, holding rowCount rows from firstRow.
    std::vector<charts::ReachValue> values(static_cast<std::size_t>(rowCount) * kPictureWidth);
    charts::ComputeReachRows(MapPoint{ox, oy}, AssumptionsOf(texts), MeasureNumbered(measure),
                             kPictureWidth, firstRow, rowCount, values.data());
    std::vector<std::int32_t> pairs;
    pairs.reserve(values.size() * 2);
    for (const charts::ReachValue& v : values) {
        pairs.push_back(v.value);
        pairs.push_back(static_cast<std::int32_t>(v.state));
    }
    // A new Int32Array built from the view copies the numbers out, so the result does not depend
    // on pairs, which is freed on return.
    return val::global("Int32Array")
        .new_(emscripten::typed_memory_view(pairs.size(), pairs.data()));
}

// The page's reach map as its rows arrive from the workers: drawn as an overlay in the
// colours of the values so far, with its legend and read-out.
class PageReach {
public:
    // Every pixel starts as value 0 in the Failed state until its rows arrive through SetRows.
    PageReach(int ox, int oy, int measure) {
        map_.origin = MapPoint{ox, oy};
        map_.measure = MeasureNumbered(measure);
        map_.width = kPictureWidth;
        map_.height = kPictureHeight;
        map_.values.assign(static_cast<std::size_t>(kPictureWidth) * kPictureHeight,
                           charts::ReachValue{0, charts::ReachState::Failed});
    }

    // Takes (value, state) pairs laid out as ReachRows produces them, and keeps only the state's
    // low two bits.
    void SetRows(int firstRow, val pairs) {
        const std::vector<std::int32_t> numbers =
            emscripten::convertJSArrayToNumberVector<std::int32_t>(pairs);
        const std::size_t first = static_cast<std::size_t>(firstRow) * kPictureWidth;
        // Stops at the last complete pair and at the end of the map, so an odd trailing number and
        // rows past the bottom are dropped.
        for (std::size_t k = 0; k + 1 < numbers.size() && first + k / 2 < map_.values.size();
             k += 2) {
            map_.values[first + k / 2] = {numbers[k],
                                          static_cast<charts::ReachState>(numbers[k + 1] & 3)};
        }
        // New values invalidate the colour scale; Render or Legend rebuilds it from all values so
        // far.
        scale_.reset();
    }

    // The overlay's pixels (red, green, blue, alpha) for some rows.
    val Render(int firstRow, int rowCount) {
        if (!scale_) scale_ = charts::ScaleFor(map_);
        // Clamping means a request outside the map yields fewer rows or none.
        firstRow = std::clamp(firstRow, 0, kPictureHeight);
        rowCount = std::clamp(rowCount, 0, kPictureHeight - firstRow);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowCount) * kPictureWidth * 4);
        std::size_t k = 0;
        for (int y = firstRow; y < firstRow + rowCount; ++y) {
            for (int x = 0; x < kPictureWidth; ++x, k += 4) {
                const std::optional<Rgb> colour = charts::ReachOverlayColour(map_, *scale_, x, y);
                // Pixels with no colour stay zeroed, which makes them fully transparent.
                if (!colour) continue;
                pixels[k] = colour->r;
                pixels[k + 1] = colour->g;
                pixels[k + 2] = colour->b;
                pixels[k + 3] = charts::kReachAlpha;
            }
        }
        // Built from the view, so the pixels are copied before the local buffer is freed.
        return val::global("Uint8ClampedArray")
            .new_(emscripten::typed_memory_view(pixels.size(), pixels.data()));
    }

    val Legend() {
        if (!scale_) scale_ = charts::ScaleFor(map_);
        val list = val::array();
        for (const charts::ReachLegendEntry& entry : charts::ReachLegend(*scale_)) {
            val object = val::object();
            object.set("colour", HexColour(entry.colour));
            object.set("text", entry.text);
            object.set("line", entry.line);
            list.call<void>("push", object);
        }
        return list;
    }

    std::string Title(val texts) {
        return charts::ReachTitle(map_.origin, map_.measure, AssumptionsOf(texts));
    }

    std::string ValueText(int x, int y) {
        // Outside the map the read-out is empty.
        if (x < 0 || y < 0 || x >= map_.width || y >= map_.height) return {};
        return charts::ReachValueText(map_.At(x, y), map_.measure);
    }

private:
    charts::ReachMap map_;
    std::optional<charts::ReachScale> scale_;
};

val ReachMeasures() {
    val list = val::array();
    for (const charts::ReachMeasureInfo& info : charts::kReachMeasures) {
        val object = val::object();
        object.set("name", Text(info.name));
        object.set("title", Text(info.title));
        list.call<void>("push", object);
    }
    return list;
}

void Start() { FillNetworkTables(); }

}  // namespace

// These are the names the page calls; renaming one here means renaming it on the page as well.
EMSCRIPTEN_BINDINGS(kel_core) {
    // The page builds a PageMap from its view object, and each method returns failure text or an
    // empty text.
    emscripten::class_<PageMap>("PageMap")
        .constructor<val>()
        .function("press", &PageMap::Press)
        .function("showRoute", &PageMap::ShowRoute)
        .function("refresh", &PageMap::Refresh)
        .function("newOriginDestination", &PageMap::NewOriginDestination);
    emscripten::function("start", &Start);
    emscripten::function("layout", &Layout);
    emscripten::function("parameters", &Parameters_);
    emscripten::function("notesText", &NotesText);
    emscripten::function("fieldValue", &FieldValueOf);
    emscripten::function("committedText", &CommittedTextOf);
    emscripten::function("steppedText", &SteppedTextOf);
    emscripten::function("typedCharacterAccepted", &TypedAccepted);
    emscripten::function("chartable", &ChartableKind);
    emscripten::function("earlierTripNotice", &EarlierTripNoticeFor);
    emscripten::function("chartSvg", &ChartSvgOf);
    emscripten::function("reachRows", &ReachRows);
    emscripten::function("reachMeasures", &ReachMeasures);
    emscripten::class_<PageReach>("PageReach")
        .constructor<int, int, int>()
        .function("setRows", &PageReach::SetRows)
        .function("render", &PageReach::Render)
        .function("legend", &PageReach::Legend)
        .function("title", &PageReach::Title)
        .function("valueText", &PageReach::ValueText);
}

}  // namespace kel::web
