// Where the parts of the map picture stand and the colours they share. The desktop
// program puts its controls on the panel and the core's junction positions are pixels
// of this picture, so the geometry here is a contract, not a matter of taste.
#pragma once

#include <QColor>
#include <QRectF>

namespace kel::map_picture {

inline constexpr int kPictureWidth = 915;
inline constexpr int kPictureHeight = 730;

// Road map frame, pixels x 4..592 and y 5..717.
inline constexpr QRectF kMapFrame{4, 5, 589, 713};
inline constexpr double kMapFrameRadius = 12;

// Control panel, pixels x 631..878 and y 81..699; controls need its colour to be flat.
inline constexpr QRectF kPanel{631, 81, 248, 619};
inline constexpr double kPanelRadius = 10;

// The logo stays strictly above the panel.
inline constexpr QRectF kLogoArea{631, 5, 248, 70};

inline const QColor kGroundColour{18, 34, 78};
inline const QColor kPanelColour{212, 208, 200};
inline const QColor kNetworkYellow{255, 214, 0};
inline const QColor kLinkGreen{0, 160, 0};

// The one font family every Debian desktop has; named so that no machine picks a
// serif or symbol font behind our back.
inline constexpr const char* kFontFamily = "DejaVu Sans";

}  // namespace kel::map_picture
