// The trips the window tests pick, and the texts their figures give with the default
// assumptions, Edit1..Edit8 in field order.
#pragma once

#include <QPoint>
#include <QStringList>

namespace kel::gui::test {

inline const QPoint kRoadOrigin(400, 300);
inline const QPoint kRoadDestination(460, 300);
inline const QPoint kRailOrigin(160, 690);
inline const QPoint kRailDestination(470, 160);
inline const QPoint kBicycleOrigin(300, 400);
inline const QPoint kBicycleDestination(320, 420);

inline const QStringList kRoadTexts = {
    "Travel Time by Kel = 8 Min.",
    "Travel Time by Maxi-kel = 15 Min.",
    "Energy Consumption by Car = 0,348 liter",
    "Energy Consumption by Kel = 0,209 liter",
    "Energy Consumption by Maxi-kel = 0,151 liter",
    "Travel Time by Car = 8 Min.",
    "Road: 5018 m",
    "Rail: 0 m",
};

inline const QStringList kRailTexts = {
    "Travel Time by Kel = 34 min (29 = On-Line)",
    "Travel Time by Maxi-kel = 39 min",
    "Energy Consumption by Car = 2,846 liter",
    "Energy Consumption by Kel = 0,722 liter",
    "Energy Consumption by Maxi-kel = 0,347 liter",
    "Travel Time by Car = 65 min",
    "Road: 3143 m",
    "Rail: 47308 m",
};

}  // namespace kel::gui::test
