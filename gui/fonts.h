// The windows' fonts. They are designed for "MS Sans Serif"; where that face is missing the
// closest sans-serif the machine has stands in for it (Liberation Sans shares Arial's
// metrics, DejaVu Sans is the last resort). Sizes are character heights in pixels.
#pragma once

#include <QFont>

namespace kel::gui {

inline constexpr int kSmallFontPixels = 11;   // 8 point at 96 pixels per inch
inline constexpr int kNotesFontPixels = 13;   // 10 point
inline constexpr int kMediumFontPixels = 16;  // 12 point
inline constexpr int kLargeFontPixels = 19;   // 14 point

QFont DesignFont(int pixelHeight, bool bold = false);

}  // namespace kel::gui
