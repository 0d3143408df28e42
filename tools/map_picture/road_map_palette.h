// The road map's colours. They are kept pale and close together on purpose: the map is
// only the ground the rail network is read against, and must never compete with it.
#pragma once

#include <QColor>

namespace kel::map_picture {

inline const QColor kLandColour{239, 236, 227};
inline const QColor kBuiltUpColour{229, 223, 213};
inline const QColor kStreetColour{248, 247, 243};
inline const QColor kWoodColour{212, 225, 202};
inline const QColor kTreeColour{199, 215, 190};
inline const QColor kParkColour{217, 231, 206};
inline const QColor kWaterColour{203, 220, 233};
inline const QColor kShoreColour{184, 205, 222};
inline const QColor kRoadCasingColour{206, 199, 186};
inline const QColor kMinorRoadColour{250, 249, 245};
inline const QColor kArterialColour{246, 237, 204};
inline const QColor kMotorwayCasingColour{205, 184, 160};
inline const QColor kMotorwayColour{242, 219, 189};
inline const QColor kPlaceNameColour{160, 153, 142};
inline const QColor kWaterNameColour{143, 170, 196};
inline const QColor kWoodNameColour{150, 172, 140};

}  // namespace kel::map_picture
