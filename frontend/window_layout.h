// Where the two windows' controls stand, what they say and in which font: the layout both
// the desktop windows and the web page are built from. Positions are client pixels, which
// on the main window are also map picture pixels.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/assumptions.h"
#include "core/text_sink.h"

namespace kel {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// Character heights in pixels at the design resolution of 96 pixels per inch.
inline constexpr int kSmallFontPixels = 11;   // 8 point
inline constexpr int kNotesFontPixels = 13;   // 10 point
inline constexpr int kMediumFontPixels = 16;  // 12 point
inline constexpr int kLargeFontPixels = 19;   // 14 point

// --- The main window -------------------------------------------------------------------

inline constexpr std::string_view kMainWindowCaption = "KEL NETWORK DIRADERODU";
inline constexpr int kMapHeight = 722;  // the map's height on the window; its width follows
inline constexpr int kPictureWidth = 915, kPictureHeight = 730;
// The light grey panel of the picture that the buttons and figures stand on.
inline constexpr Box kControlPanel{631, 81, 248, 619};

struct CaptionLayout {
    std::string_view name;
    Box box;
    std::string_view caption;
};

// The instruction labels and headings, 14 point bold.
inline constexpr std::array<CaptionLayout, 6> kMainLabels = {{
    {"Label1", {664, 104, 166, 24}, "1) Select O and D"},
    {"Label2", {664, 136, 175, 24}, "2) Calculate Travel"},
    {"Label3", {664, 576, 192, 24}, "3) Select New Route"},
    {"Label4", {696, 312, 112, 24}, "Travel Time"},
    {"Label5", {656, 440, 201, 24}, "Energy Cons. / pass.:"},
    {"Label6", {680, 216, 129, 24}, "Travel Length"},
}};

// "Show Route" and "New O/D" (14 point bold) and "ASSUMPTIONS" (8 point bold).
inline constexpr CaptionLayout kShowRouteButton{"Rute", {648, 168, 217, 41}, "Show Route"};
inline constexpr CaptionLayout kNewPicksButton{"Ny", {648, 608, 217, 41}, "New O/D"};
inline constexpr CaptionLayout kAssumptionsButton{"Button1", {648, 664, 217, 25}, "ASSUMPTIONS"};

// The figure field that shows a text; the fields' numbering does not follow the screen.
Box FigureFieldBox(OutputField text);

// The bicycle notice, 12 point bold, hidden until a bicycle trip.
inline constexpr CaptionLayout kBicycleNotice{
    "Edit9", {288, 576, 257, 28}, "PLEASE USE YOUR BICYCLE"};

// --- The assumptions window -------------------------------------------------------------

inline constexpr std::string_view kAssumptionsWindowCaption = "ASSUMPTIONS";

struct AssumptionRowLayout {
    Box field;
    std::string_view labelName;  // the label numbers do not follow the rows
    int labelLeft = 80;
};

// The row of a parameter: its spin field and, to the right, its caption (14 point bold,
// 24 pixels high, as wide as the caption needs).
const AssumptionRowLayout& AssumptionRow(Parameter parameter);

// The one caption not in the window-text colour.
inline constexpr Parameter kMaroonCaption = Parameter::CarHighwaySpeed;
inline constexpr std::array<int, 3> kMaroon = {128, 0, 0};

struct FrameLayout {
    std::string_view name;
    Box box;
    std::string_view accessibleName;  // what the group holds, for screen readers
};

inline constexpr std::array<FrameLayout, 3> kAssumptionFrames = {{
    {"Bevel1", {8, 16, 457, 169}, "Speeds"},
    {"Bevel3", {8, 192, 457, 169}, "Junction delay, detour and fill factors"},
    {"Bevel2", {8, 368, 457, 265}, "Energy efficiencies and train factors"},
}};

// "RETURN", 14 point bold, and the notes, 10 point.
inline constexpr CaptionLayout kReturnButton{"Button1", {288, 648, 369, 65}, "RETURN"};
inline constexpr CaptionLayout kNotesField{
    "Memo1", {480, 16, 417, 617}, "Notes on the assumptions"};

}  // namespace kel
