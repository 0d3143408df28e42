/*
 * Builds an SVG document as one growing string. The constructor writes the XML declaration, the
 * root element with its size, viewBox and title, and opens a group that sets the font. Each
 * drawing call appends one element, and Finish closes the group and the root. Every attribute
 * value passes through Attribute, which escapes it, and every length passes through Length. Finish
 * moves the string out, so it must be the last call.
 */
#include "charts/svg_writer.h"

#include "charts/concat.h"

namespace kel::charts {
namespace {

// Escapes the characters that could end a text or a double-quoted value. The unsigned cast keeps
// bytes of 0x80 and above out of the control test, so UTF-8 sequences pass unchanged while a '\r'
// becomes a space.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // XML 1.0 allows no control characters but tab and line breaks: a failure
            // message is the one text from outside that could hold one.
            default:
                out += (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') ? ' ' : c;
        }
    }
}

// The leading space lets attributes be concatenated directly: ("x", "12.5") gives ` x="12.5"`.
std::string Attribute(const char* name, std::string_view value) {
    std::string text = " ";
    text += name;
    text += "=\"";
    AppendEscaped(text, value);
    text += '"';
    return text;
}

std::string Point(SvgPoint point) { return Concat(Length(point.x), ",", Length(point.y)); }

}  // namespace

// The sign is taken off first so that / and % work on a non-negative magnitude: -125 gives
// "-12.5", -5 gives "-0.5" and 400 gives "40".
std::string Length(Tenths tenths) {
    const bool negative = tenths < 0;
    const Tenths magnitude = negative ? -tenths : tenths;
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += Concat(".", std::to_string(magnitude % 10));
    return text;
}

// Width and height set the output size, and the viewBox sets the coordinate range the elements
// use.
SvgWriter::SvgWriter(int width, int height, int viewWidth, int viewHeight, std::string_view title) {
    svg_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    svg_ += " version=\"1.2\" baseProfile=\"tiny\"";
    svg_ += Attribute("width", std::to_string(width));
    svg_ += Attribute("height", std::to_string(height));
    svg_ += Attribute("viewBox",
                      Concat("0 0 ", std::to_string(viewWidth), " ", std::to_string(viewHeight)));
    svg_ += ">\n<title>";
    AppendEscaped(svg_, title);
    svg_ += "</title>\n<g font-family=\"sans-serif\">\n";
}

// Fill opacity is written only when given; an outline is drawn one unit wide only when a colour is
// passed.
void SvgWriter::Rect(SvgPoint corner, Tenths width, Tenths height, const char* fill,
                     const char* outline, std::string_view opacity) {
    svg_ += Concat("<rect", Attribute("x", Length(corner.x)), Attribute("y", Length(corner.y)),
                   Attribute("width", Length(width)), Attribute("height", Length(height)),
                   Attribute("fill", fill));
    if (!opacity.empty()) svg_ += Attribute("fill-opacity", opacity);
    if (outline != nullptr) {
        svg_ += Concat(Attribute("stroke", outline), Attribute("stroke-width", "1"));
    }
    svg_ += "/>\n";
}

void SvgWriter::StrokeAttributes(const Stroke& stroke) {
    // Fill is none so polylines are never filled in; round caps and joins soften line ends and
    // bends.
    svg_ += Concat(Attribute("fill", "none"), Attribute("stroke", stroke.colour),
                   Attribute("stroke-width", Length(stroke.widthTenths)));
    if (!stroke.dashes.empty()) svg_ += Attribute("stroke-dasharray", stroke.dashes);
    svg_ += Concat(Attribute("stroke-linecap", "round"), Attribute("stroke-linejoin", "round"));
}

void SvgWriter::Line(SvgPoint from, SvgPoint to, const Stroke& stroke) {
    svg_ += Concat("<line", Attribute("x1", Length(from.x)), Attribute("y1", Length(from.y)),
                   Attribute("x2", Length(to.x)), Attribute("y2", Length(to.y)));
    StrokeAttributes(stroke);
    svg_ += "/>\n";
}

void SvgWriter::Polyline(const std::vector<SvgPoint>& points, const Stroke& stroke) {
    std::string list;
    for (const SvgPoint& point : points) {
        if (!list.empty()) list += ' ';
        list += Point(point);
    }
    svg_ += Concat("<polyline", Attribute("points", list));
    StrokeAttributes(stroke);
    svg_ += "/>\n";
}

void SvgWriter::Dot(SvgPoint centre, Tenths radius, const char* fill) {
    svg_ += Concat("<circle", Attribute("cx", Length(centre.x)), Attribute("cy", Length(centre.y)),
                   Attribute("r", Length(radius)), Attribute("fill", fill), "/>\n");
}

void SvgWriter::Text(SvgPoint at, std::string_view text, const TextStyle& style, bool upright) {
    svg_ += Concat("<text", Attribute("x", Length(at.x)), Attribute("y", Length(at.y)),
                   Attribute("font-size", Length(style.sizeTenths)), Attribute("fill", style.fill));
    // "start" is SVG's default anchor, so it is left out; the rotation turns the text about its
    // own anchor point.
    if (std::string_view(style.anchor) != "start") svg_ += Attribute("text-anchor", style.anchor);
    if (style.bold) svg_ += Attribute("font-weight", "bold");
    if (upright) {
        svg_ += Attribute("transform", Concat("rotate(-90 ", Length(at.x), " ", Length(at.y), ")"));
    }
    svg_ += ">";
    AppendEscaped(svg_, text);
    svg_ += "</text>\n";
}

std::string SvgWriter::Finish() {
    svg_ += "</g>\n</svg>\n";
    return std::move(svg_);
}

}  // namespace kel::charts
