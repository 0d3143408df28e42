// Which of the main window's fields shows which output text. The core names its texts by
// what they show; the windows keep the field names of the layout they follow (Edit1 to
// Edit9), and kel-trips reports texts under those names, which callers rely on. This table
// is the one place that ties the two.
#pragma once

#include <array>
#include <string_view>

#include "core/text_sink.h"

namespace kel {

struct WindowField {
    OutputField text;
    std::string_view name;            // the control's name in the window's layout
    std::string_view accessibleName;  // what a screen reader says of it
};

// Edit1 to Edit8, in the order of their names, which is neither the order the texts are
// written in nor the order of the fields on the screen.
inline constexpr std::array<WindowField, kOutputFieldCount> kWindowFields = {{
    {OutputField::KelTime, "Edit1", "Travel time by kel"},
    {OutputField::MaxiTime, "Edit2", "Travel time by maxi-kel"},
    {OutputField::CarEnergy, "Edit3", "Energy per passenger by car"},
    {OutputField::KelEnergy, "Edit4", "Energy per passenger by kel"},
    {OutputField::MaxiEnergy, "Edit5", "Energy per passenger by maxi-kel"},
    {OutputField::CarTime, "Edit6", "Travel time by car"},
    {OutputField::RoadLength, "Edit7", "Road length"},
    {OutputField::RailLength, "Edit8", "Rail length"},
}};

// The ninth field, which holds the bicycle notice and no figure.
struct NoticeField {
    std::string_view name;
    std::string_view accessibleName;
};
inline constexpr NoticeField kBicycleNoticeField{"Edit9", "Bicycle notice"};

const WindowField& WindowFieldOf(OutputField text);

}  // namespace kel
