/*
 * Draws a fixed table of town, water and wood names onto the map, each centred on a point given in
 * picture pixels. DrawPlaceNames walks the table in order. For each entry, the kind selects a font
 * through NameFont and a colour through NameColour, and DrawName measures the text in that same
 * font to turn the centre into a baseline. The painter is not saved or restored, so the last font
 * and pen stay set on it afterwards.
 */
#include "place_names.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "picture_layout.h"
#include "road_map_palette.h"

namespace kel::map_picture {

namespace {

// The kind picks both the font and the colour, so a new kind needs a case in both switches below.
enum class NameKind { Town, Water, Wood };

// centre is where the middle of the drawn text lands, not its baseline; text is read as UTF-8.
struct PlaceName {
    const char* text;
    QPointF centre;
    NameKind kind;
};

// Each name sits in a gap between junctions so it never hides under a rail mark.
constexpr PlaceName kNames[] = {
    {"ORIDAN", {336, 458}, NameKind::Town},      {"KASTRA", {178, 200}, NameKind::Town},
    {"SUNNABY", {168, 500}, NameKind::Town},     {"NORTHGATE", {286, 142}, NameKind::Town},
    {"EDRIN", {478, 118}, NameKind::Town},       {"LORVIK", {560, 476}, NameKind::Town},
    {"HALDEN", {262, 610}, NameKind::Town},      {"OSTERA", {40, 214}, NameKind::Town},
    {"Tessa Bay", {430, 640}, NameKind::Water},  {"Lake Mira", {535, 136}, NameKind::Water},
    {"Sel", {62, 380}, NameKind::Water},         {"Velmoor Forest", {70, 58}, NameKind::Wood},
    {"Harrow Hills", {50, 600}, NameKind::Wood},
};

// Town names are small, upright and spaced out; water names are larger, italic and spaced; wood
// names are small italic with normal spacing. The SansSerif hint is the fallback if the family is
// absent.
QFont NameFont(NameKind kind) {
    QFont font(kFontFamily);
    font.setStyleHint(QFont::SansSerif);
    switch (kind) {
        case NameKind::Town:
            font.setPixelSize(9);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
            break;
        case NameKind::Water:
            font.setPixelSize(11);
            font.setItalic(true);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
            break;
        case NameKind::Wood:
            font.setPixelSize(9);
            font.setItalic(true);
            break;
    }
    return font;
}

QColor NameColour(NameKind kind) {
    switch (kind) {
        case NameKind::Town: return kPlaceNameColour;
        case NameKind::Water: return kWaterNameColour;
        case NameKind::Wood: return kWoodNameColour;
    }
    // Reached only if kind holds a value outside the three enumerators.
    return kPlaceNameColour;
}

void DrawName(QPainter& painter, const PlaceName& name) {
    const QFont font = NameFont(name.kind);
    const QString text = QString::fromUtf8(name.text);
    const QFontMetricsF metrics(font);
    // Shifts left by half the text's advance and down by half of ascent minus descent, so the text
    // body sits centred on centre. For example, with ascent 9 and descent 2, a name centred at y
    // 458 gets its baseline at y 461.5.
    const QPointF baseline(name.centre.x() - metrics.horizontalAdvance(text) / 2,
                           name.centre.y() + (metrics.ascent() - metrics.descent()) / 2);
    painter.setFont(font);
    painter.setPen(NameColour(name.kind));
    painter.drawText(baseline, text);
}

}  // namespace

void DrawPlaceNames(QPainter& painter) {
    for (const PlaceName& name : kNames) DrawName(painter, name);
}

}  // namespace kel::map_picture
