#include "geography.h"

#include <QPainterPathStroker>
#include <vector>

#include "smooth_path.h"
#include "xorshift.h"

namespace kel::map_picture {

namespace {

// The bay's shore from beyond the eastern edge round to beyond the southern edge; the
// harbour district sits on the stretch south of the city centre.
const std::vector<QPointF> kCoastPoints = {
    {600, 502}, {572, 497}, {548, 487}, {528, 490}, {505, 500}, {480, 498},
    {455, 512}, {430, 528}, {408, 540}, {384, 548}, {360, 566}, {340, 590},
    {318, 610}, {300, 636}, {286, 664}, {264, 690}, {250, 735}};

// The Sel comes in from the western hills, bends south past the old suburbs and meets
// the bay west of the harbour.
const std::vector<QPointF> kRiverPoints = {
    {-5, 345},  {40, 352},  {80, 366},  {120, 372}, {160, 368}, {200, 376}, {235, 388},
    {252, 415}, {248, 445}, {262, 478}, {272, 522}, {292, 556}, {316, 580}, {350, 610}};

const std::vector<QPointF> kTributaryPoints = {{150, -5},  {160, 40},  {172, 90},
                                               {175, 122}, {185, 170}, {190, 240},
                                               {185, 315}, {192, 350}, {200, 376}};

}  // namespace

QPainterPath SeaArea() {
    Xorshift32 random(0xC0A57u);
    QPainterPath sea = SmoothOpenPath(Roughen(kCoastPoints, 4, 2.5, random));
    sea.lineTo(600, 735);
    sea.closeSubpath();
    return sea;
}

QPainterPath IslandArea() { return Blob({505, 603}, 27, 12, 0.25, 0x15A4Du); }

QPainterPath LakeArea() { return Blob({535, 135}, 34, 22, 0.18, 0x1A4Eu); }

QPainterPath RiverCourse() {
    Xorshift32 random(0x5E1u);
    return SmoothOpenPath(Roughen(kRiverPoints, 2, 3.0, random));
}

QPainterPath TributaryCourse() {
    Xorshift32 random(0x7B1Bu);
    return SmoothOpenPath(Roughen(kTributaryPoints, 2, 2.5, random));
}

QPainterPath WaterArea() {
    QPainterPathStroker river;
    river.setWidth(kRiverWidth + 1);
    QPainterPathStroker tributary;
    tributary.setWidth(kTributaryWidth + 1);
    QPainterPath water = SeaArea().subtracted(IslandArea());
    water = water.united(LakeArea());
    water = water.united(river.createStroke(RiverCourse()));
    return water.united(tributary.createStroke(TributaryCourse()));
}

}  // namespace kel::map_picture
