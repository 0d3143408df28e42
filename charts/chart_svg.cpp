/*
 * Lays out and draws a sensitivity chart as SVG text. ChartSvg first chooses a view at least as
 * large as the minimum layout. LayOut then places the title, legend, two panel frames and wrapped
 * notes, all in tenths of a pixel. The Draw functions write into one SvgWriter in a fixed order:
 * background, title, legend, each panel's frame and figure axis, the shared value axis, the lines
 * clipped at each axis top, the value-in-use mark with its figures, and the notes. Text widths are
 * estimated from character counts rather than measured.
 */
#include "charts/chart_svg.h"

#include <algorithm>
#include <string_view>

#include "charts/concat.h"
#include "charts/svg_writer.h"

namespace kel::charts {
namespace {

// Every coordinate is in tenths of a pixel, so kMargin, 12 px, is 120.
constexpr Tenths kPx = 10;
constexpr Tenths kMargin = 12 * kPx;
// The average advance of a character in a sans-serif face as a share of its size, a little
// generous, so that estimated text rarely runs past the room kept for it.
constexpr int kCharWidthPercent = 56;

// Font sizes are in tenths of a pixel as well: 160 is 16 px, and 80 is the 8 px floor the fitting
// functions use.
constexpr int kTitleSize = 160;
constexpr int kLegendSize = 120;
constexpr int kTickSize = 110;
constexpr int kNoteSize = 115;
constexpr Tenths kNoteLine = 16 * kPx;
constexpr Tenths kLabelLine = 14 * kPx;

// Left of the figure labels: the panels' titles, upright, in one line or two.
constexpr Tenths kTitleBand = 36 * kPx;

const char* const kInk = "#202020";
const char* const kGrid = "#e4e4e4";
const char* const kFrame = "#909090";
const char* const kInUseColour = "#5a5a5a";
constexpr std::string_view kInUseDashes = "6 4";

struct Frame {
    Tenths left, right, top, bottom;
};

std::size_t Characters(std::string_view text) {
    // UTF-8: every byte but the continuation bytes starts a character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Ten characters at size 110 are estimated at 10 × 110 × 56 / 100 = 616 tenths, about 62 px.
Tenths TextWidth(std::string_view text, int size) {
    return static_cast<Tenths>(Characters(text)) * size * kCharWidthPercent / 100;
}

// The largest size up to size at which the text fits the width, but no smaller than 8 px.
int SizeToFit(std::string_view text, int size, Tenths width) {
    const Tenths wanted = TextWidth(text, size);
    // Beyond the width the size shrinks in proportion: 20 characters at 160 want 1792 tenths, so
    // in a width of 1000 the size becomes 1000 × 160 / 1792 = 89.
    if (wanted <= width) return size;
    return static_cast<int>(std::max<Tenths>(80, width * size / wanted));
}

std::vector<std::string> Wrap(std::string_view text, int size, Tenths width) {
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        const std::string candidate = line.empty() ? std::string(word) : Concat(line, " ", word);
        // A line is only broken once it holds something, so a single word wider than the width
        // stays whole on a line of its own.
        if (!line.empty() && TextWidth(candidate, size) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = candidate;
        }
        // With no space left the remaining text was the last word, and the loop ends.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// offset * length / span, rounded half up; offset and span are not negative.
Tenths Scale(std::int64_t offset, Tenths length, std::int64_t span) {
    // Adding half the span rounds to nearest: offset 3, length 1000 and span 7 give (3000 + 3) / 7
    // = 429. The span must be positive.
    return (offset * length + span / 2) / span;
}

Tenths XOf(std::int64_t value, const ChartAxis& axis, const Frame& frame) {
    return frame.left + Scale(value - axis.low, frame.right - frame.left, axis.high - axis.low);
}

Tenths YOf(std::int64_t figure, const ChartAxis& axis, const Frame& frame) {
    // SVG's y grows downward, so figures are measured up from the bottom, and axis.low lies on
    // frame.bottom.
    return frame.bottom - Scale(figure - axis.low, frame.bottom - frame.top, axis.high - axis.low);
}

// width and height are the view's pixels; every other position is in tenths.
struct Layout {
    int width, height;
    Tenths titleBaseline, legendBaseline;
    std::vector<Frame> frames;
    std::vector<std::string> noteLines;
    Tenths notesBaseline;
};

Layout LayOut(const SensitivityChart& chart, int width, int height) {
    Layout layout{width, height, 26 * kPx, 50 * kPx, {}, {}, 0};
    for (const std::string& note : chart.notes) {
        // Notes are wrapped to the full view width less a margin on each side.
        for (std::string& line : Wrap(note, kNoteSize, width * kPx - 2 * kMargin)) {
            layout.noteLines.push_back(std::move(line));
        }
    }
    const Tenths notesHeight =
        static_cast<Tenths>(layout.noteLines.size()) * kNoteLine + (chart.notes.empty() ? 0 : kPx);
    if (chart.panels.empty()) {
        // Without panels no frames are made, and the notes sit just under the title.
        layout.notesBaseline = 60 * kPx;
        return layout;
    }
    // The note block fills the bottom of the view, its first baseline 8 px below its top.
    layout.notesBaseline = height * kPx - notesHeight + 8 * kPx;
    const Tenths top = 80 * kPx;
    // 44 px stay free below the lower frame for the value labels, 16 px down, and the caption, 36
    // px down.
    const Tenths bottom = height * kPx - notesHeight - 44 * kPx;
    const Tenths gap = 16 * kPx;
    // Two panels share the height left after a 16 px gap, each at least 1 px. For a 600 px view
    // without notes: bottom 5560, so (5560 − 800 − 160) / 2 = 2300 tenths each.
    const Tenths panelHeight = std::max<Tenths>(kPx, (bottom - top - gap) / 2);
    // Room for the upright panel titles, then for the widest figure label.
    Tenths widest = 0;
    for (const ChartPanel& panel : chart.panels) {
        for (const std::string& label : panel.axis.labels) {
            widest = std::max(widest, TextWidth(label, kTickSize));
        }
    }
    // Frames start at least 64 px in, or further when the widest figure label needs more room.
    const Tenths left = std::max<Tenths>(64 * kPx, kTitleBand + widest + 10 * kPx);
    const Tenths right = width * kPx - 18 * kPx;
    layout.frames.push_back({left, right, top, top + panelHeight});
    layout.frames.push_back({left, right, top + panelHeight + gap, top + 2 * panelHeight + gap});
    return layout;
}

Stroke StrokeOf(const ChartLine& line) {
    return {line.colour.c_str(), line.widthTenths, line.dashes};
}

void DrawTitle(SvgWriter& svg, const SensitivityChart& chart, const Layout& layout) {
    const int size = SizeToFit(chart.title, kTitleSize, layout.width * kPx - 2 * kMargin);
    svg.Text({layout.width * kPx / 2, layout.titleBaseline}, chart.title,
             {size, kInk, "middle", true});
}

void DrawLegend(SvgWriter& svg, const SensitivityChart& chart, const Layout& layout) {
    struct Item {
        std::string_view name;
        Stroke stroke;
    };
    std::vector<Item> items;
    for (const ChartLine& line : chart.panels.front().lines)
        items.push_back({line.name, StrokeOf(line)});
    // The dashed mark of the value in use gets its own legend entry only when there is one.
    if (chart.valueInUse) items.push_back({"value in use", {kInUseColour, 15, kInUseDashes}});
    const Tenths sample = 26 * kPx;
    const Tenths spacing = 18 * kPx;
    int size = kLegendSize;
    const auto widthAt = [&](int at) {
        Tenths total = 0;
        for (const Item& item : items)
            total += sample + 6 * kPx + TextWidth(item.name, at) + spacing;
        return total - spacing;
    };
    while (size > 80 && widthAt(size) > layout.width * kPx - 2 * kMargin) size -= 10;
    // Centred, yet never starting left of the margin when it is still too wide.
    Tenths x = std::max(kMargin, (layout.width * kPx - widthAt(size)) / 2);
    const Tenths y = layout.legendBaseline;
    for (const Item& item : items) {
        svg.Line({x, y - 4 * kPx}, {x + sample, y - 4 * kPx}, item.stroke);
        x += sample + 6 * kPx;
        svg.Text({x, y}, item.name, {size, kInk, "start", false});
        x += TextWidth(item.name, size) + spacing;
    }
}

// Upright beside the panel: in two lines, the unit apart, when one is longer than the panel
// is high, and smaller still where that does not do.
void DrawPanelTitle(SvgWriter& svg, const std::string& title, const Frame& frame) {
    const Tenths room = frame.bottom - frame.top - 4 * kPx;
    const Tenths middle = (frame.top + frame.bottom) / 2;
    const std::size_t unit = title.rfind(" [");
    // One line, shrunk to fit, when the title fits the panel's height or has no " [" unit to split
    // at.
    if (TextWidth(title, kLegendSize) <= room || unit == std::string::npos) {
        svg.Text({20 * kPx, middle}, title,
                 {SizeToFit(title, kLegendSize, room), kInk, "middle", false}, true);
        return;
    }
    // "Time saved [min]" becomes "Time saved" and "[min]": the space before the bracket is
    // dropped.
    const std::string lines[] = {title.substr(0, unit), title.substr(unit + 1)};
    // Both lines take the smaller of their fitted sizes, so they match.
    const int size =
        std::min(SizeToFit(lines[0], kLegendSize, room), SizeToFit(lines[1], kLegendSize, room));
    svg.Text({15 * kPx, middle}, lines[0], {size, kInk, "middle", false}, true);
    svg.Text({29 * kPx, middle}, lines[1], {size, kInk, "middle", false}, true);
}

void DrawFigureAxis(SvgWriter& svg, const ChartPanel& panel, const Frame& frame) {
    svg.Rect({frame.left, frame.top}, frame.right - frame.left, frame.bottom - frame.top, "#ffffff",
             kFrame);
    for (std::size_t k = 0; k < panel.axis.ticks.size(); ++k) {
        const Tenths y = YOf(panel.axis.ticks[k], panel.axis, frame);
        // No grid line is drawn on the top or bottom edge, where the frame already lies, but every
        // tick is still labelled.
        if (y > frame.top && y < frame.bottom) {
            svg.Line({frame.left, y}, {frame.right, y}, {kGrid, 10, {}});
        }
        // Right-aligned 6 px left of the frame, and 4 px lower so the text sits roughly level with
        // its grid line.
        svg.Text({frame.left - 6 * kPx, y + 4 * kPx}, panel.axis.labels[k],
                 {kTickSize, kInk, "end", false});
    }
    DrawPanelTitle(svg, panel.title, frame);
}

void DrawValueAxis(SvgWriter& svg, const SensitivityChart& chart, const Layout& layout) {
    const ChartAxis& axis = chart.valueAxis;
    // Vertical grid lines go into every frame, but tick labels and the caption only go under the
    // lowest one.
    for (const Frame& frame : layout.frames) {
        for (const std::int64_t tick : axis.ticks) {
            const Tenths x = XOf(tick, axis, frame);
            if (x > frame.left && x < frame.right) {
                svg.Line({x, frame.top}, {x, frame.bottom}, {kGrid, 10, {}});
            }
        }
    }
    const Frame& lowest = layout.frames.back();
    for (std::size_t k = 0; k < axis.ticks.size(); ++k) {
        svg.Text({XOf(axis.ticks[k], axis, lowest), lowest.bottom + 16 * kPx}, axis.labels[k],
                 {kTickSize, kInk, "middle", false});
    }
    svg.Text({(lowest.left + lowest.right) / 2, lowest.bottom + 36 * kPx}, chart.valueCaption,
             {kLegendSize, kInk, "middle", false});
}

SvgPoint At(const ChartPoint& point, const ChartAxis& values, const ChartAxis& figures,
            const Frame& frame) {
    return {XOf(point.value, values, frame), YOf(point.figure, figures, frame)};
}

// Where the segment from a to b crosses the top of the axis, exactly one of them above it.
SvgPoint TopCrossing(const ChartPoint& a, const ChartPoint& b, const ChartAxis& values,
                     const ChartAxis& figures, const Frame& frame) {
    const Tenths xa = XOf(a.value, values, frame);
    const Tenths xb = XOf(b.value, values, frame);
    // Making rise positive lets one rounding rule serve both directions. For xa 1000, xb 1200,
    // figures 50 and 150, and top 100: part 10000, rise 100, shift (20000 + 100) / 200 = 100, so
    // the crossing is at x 1100.
    std::int64_t rise = b.figure - a.figure;
    std::int64_t part = (xb - xa) * (figures.high - a.figure);
    if (rise < 0) {
        rise = -rise;
        part = -part;
    }
    // part / rise, rounded to the nearest tenth; its magnitude is below the panel's width.
    const Tenths shift =
        part >= 0 ? (2 * part + rise) / (2 * rise) : -((-2 * part + rise) / (2 * rise));
    return {xa + shift, frame.top};
}

// The run as drawn: the stretches of it at or below the top of the axis.
std::vector<std::vector<SvgPoint>> Clipped(const std::vector<ChartPoint>& run,
                                           const ChartAxis& values, const ChartAxis& figures,
                                           const Frame& frame) {
    std::vector<std::vector<SvgPoint>> pieces;
    std::vector<SvgPoint> piece;
    for (std::size_t k = 0; k < run.size(); ++k) {
        const bool inside = run[k].figure <= figures.high;
        // The crossing point ends a piece when the run leaves the axis and starts the next one
        // when it comes back, so drawn lines reach exactly to the top edge.
        if (k > 0 && inside != (run[k - 1].figure <= figures.high)) {
            piece.push_back(TopCrossing(run[k - 1], run[k], values, figures, frame));
            if (!inside) {
                pieces.push_back(std::move(piece));
                piece.clear();
            }
        }
        if (inside) piece.push_back(At(run[k], values, figures, frame));
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

void DrawLines(SvgWriter& svg, const SensitivityChart& chart, const ChartPanel& panel,
               const Frame& frame) {
    for (const ChartLine& line : panel.lines) {
        for (const auto& run : line.runs) {
            for (const auto& piece : Clipped(run, chart.valueAxis, panel.axis, frame)) {
                // A piece of one point has no segment to stroke, so it is drawn as a dot of the
                // line's width.
                if (piece.size() == 1) {
                    svg.Dot(piece.front(), line.widthTenths, line.colour.c_str());
                } else {
                    svg.Polyline(piece, StrokeOf(line));
                }
            }
        }
    }
}

// The three modes' figures at the value in use, beside the mark, moved apart where they
// would overlap and kept inside the panel.
void DrawInUseFigures(SvgWriter& svg, const ChartPanel& panel, Tenths x, const Frame& frame) {
    struct Placed {
        const InUseFigure* figure;
        Tenths y;
    };
    std::vector<Placed> placed;
    for (const InUseFigure& figure : panel.inUse) {
        // Figures above the axis top are placed at the top; the added 4 px moves the baseline to
        // about the middle of the text.
        const Tenths y = std::max(frame.top, YOf(figure.figure, panel.axis, frame));
        placed.push_back({&figure, y + 4 * kPx});
    }
    // Sorted top to bottom, then each is pushed down to at least 14 px below the one above, the
    // first at least 12 px below the frame's top.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.y < b.y; });
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const Tenths floor = k == 0 ? frame.top + 12 * kPx : placed[k - 1].y + kLabelLine;
        placed[k].y = std::max(placed[k].y, floor);
    }
    // When the lowest label runs past the bottom less 4 px, all of them move up by the same
    // amount, keeping their spacing.
    const Tenths overrun = placed.empty() ? 0 : placed.back().y - (frame.bottom - 4 * kPx);
    // Labels go to the right of the mark while it lies in the left 60% of the frame: with left 0
    // and width 1000, x 590 gives 5900 < 6000, so right.
    const bool right = (x - frame.left) * 10 < (frame.right - frame.left) * 6;
    for (Placed& label : placed) {
        if (overrun > 0) label.y -= overrun;
        const Tenths width = TextWidth(label.figure->text, kTickSize) + 4 * kPx;
        const Tenths start = right ? x + 4 * kPx : x - 4 * kPx - width;
        // A white backing, 85% opaque, keeps the figures readable over grid and lines.
        svg.Rect({start, label.y - 11 * kPx}, width, 14 * kPx, "#ffffff", nullptr, "0.85");
        svg.Text({right ? start + 2 * kPx : start + width - 2 * kPx, label.y}, label.figure->text,
                 {kTickSize, label.figure->colour.c_str(), right ? "start" : "end", true});
    }
}

void DrawValueInUse(SvgWriter& svg, const SensitivityChart& chart, const Layout& layout) {
    if (!chart.valueInUse) return;
    const Frame& first = layout.frames.front();
    // Taken from the first frame, since every frame shares the same left and right edges.
    const Tenths x = XOf(*chart.valueInUse, chart.valueAxis, first);
    for (const Frame& frame : layout.frames) {
        svg.Line({x, frame.top}, {x, frame.bottom}, {kInUseColour, 15, kInUseDashes});
    }
    const std::string text = Concat("in use: ", std::to_string(*chart.valueInUse));
    const Tenths half = TextWidth(text, kTickSize) / 2;
    // Clamps the label inside the first frame; the max keeps the upper bound no lower than the
    // lower one, as std::clamp requires, when the frame is narrower than the text.
    const Tenths centre =
        std::clamp(x, first.left + half, std::max(first.left + half, first.right - half));
    svg.Text({centre, first.top - 6 * kPx}, text, {kTickSize, kInUseColour, "middle", false});
    for (std::size_t k = 0; k < chart.panels.size(); ++k) {
        DrawInUseFigures(svg, chart.panels[k], x, layout.frames[k]);
    }
}

void DrawNotes(SvgWriter& svg, const Layout& layout) {
    Tenths y = layout.notesBaseline;
    for (const std::string& line : layout.noteLines) {
        svg.Text({kMargin, y}, line, {kNoteSize, kInk, "start", false});
        y += kNoteLine;
    }
}

}  // namespace

std::string ChartSvg(const SensitivityChart& chart, int width, int height) {
    // Sizes below 1 are raised to 1, so the scaling below never divides by zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Smaller than the layout is made for: laid out larger in the same proportions, and
    // scaled down as a whole.
    int viewWidth = width;
    int viewHeight = height;
    if (width < kChartMinimumWidth || height < kChartMinimumHeight) {
        const std::int64_t w = width;
        const std::int64_t h = height;
        // Comparing cross products compares proportions without division. The narrower shape fixes
        // the width at the minimum and rounds the height up, and the other shape does the reverse.
        // Half the minimum in both directions becomes exactly the minimum.
        if (kChartMinimumWidth * h >= kChartMinimumHeight * w) {
            viewWidth = kChartMinimumWidth;
            viewHeight = static_cast<int>((h * kChartMinimumWidth + w - 1) / w);
        } else {
            viewHeight = kChartMinimumHeight;
            viewWidth = static_cast<int>((w * kChartMinimumHeight + h - 1) / h);
        }
    }
    const Layout layout = LayOut(chart, viewWidth, viewHeight);
    // The output size and the view size differ only when the view was enlarged above, so the whole
    // drawing is scaled down into the output.
    SvgWriter svg(width, height, viewWidth, viewHeight, chart.title);
    svg.Rect({0, 0}, viewWidth * kPx, viewHeight * kPx, "#ffffff");
    DrawTitle(svg, chart, layout);
    // Without panels only the title and notes are drawn; the legend reads the first panel and the
    // axes read the frames, which LayOut leaves empty.
    if (!chart.panels.empty()) {
        DrawLegend(svg, chart, layout);
        for (std::size_t k = 0; k < chart.panels.size(); ++k) {
            DrawFigureAxis(svg, chart.panels[k], layout.frames[k]);
        }
        DrawValueAxis(svg, chart, layout);
        for (std::size_t k = 0; k < chart.panels.size(); ++k) {
            DrawLines(svg, chart, chart.panels[k], layout.frames[k]);
        }
        DrawValueInUse(svg, chart, layout);
    }
    DrawNotes(svg, layout);
    return svg.Finish();
}

}  // namespace kel::charts
