// A small writer of SVG elements. Lengths are whole tenths of a pixel, so the document is
// the same, byte for byte, wherever it is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kel::charts {

using Tenths = std::int64_t;

struct SvgPoint {
    Tenths x = 0;
    Tenths y = 0;
};

struct TextStyle {
    int sizeTenths = 120;
    const char* fill = "#202020";
    const char* anchor = "start";  // start, middle or end
    bool bold = false;
};

struct Stroke {
    const char* colour = "#000000";
    int widthTenths = 10;
    std::string_view dashes = {};  // an SVG dash pattern; solid when empty
};

class SvgWriter {
public:
    SvgWriter(int width, int height, int viewWidth, int viewHeight, std::string_view title);

    void Rect(SvgPoint corner, Tenths width, Tenths height, const char* fill,
              const char* outline = nullptr, std::string_view opacity = {});
    void Line(SvgPoint from, SvgPoint to, const Stroke& stroke);
    void Polyline(const std::vector<SvgPoint>& points, const Stroke& stroke);
    void Dot(SvgPoint centre, Tenths radius, const char* fill);
    // Text whose baseline starts, centres or ends at the point; turned a quarter turn
    // anticlockwise about it when upright is set.
    void Text(SvgPoint at, std::string_view text, const TextStyle& style, bool upright = false);

    std::string Finish();

private:
    void StrokeAttributes(const Stroke& stroke);

    std::string svg_;
};

// Tenths as SVG writes a length: "12.5", "40".
std::string Length(Tenths tenths);

}  // namespace kel::charts
