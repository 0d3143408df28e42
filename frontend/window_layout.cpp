/*
 * Places the main window's eight figure fields and the assumptions window's rows. Every figure
 * field shares one left edge, width and height and differs only in its top; each assumption row is
 * a table entry holding its spin field's box and its caption label's name.
 */
#include "frontend/window_layout.h"

namespace kel {

Box FigureFieldBox(OutputField text) {
    constexpr int kLeft = 648, kWidth = 217, kHeight = 21;
    int top = 0;
    switch (text) {
        // Tops step by 32 pixels within a group and by 64 between groups, e.g. RailLength 280 to
        // CarTime 344, leaving room for a heading.
        case OutputField::RoadLength: top = 248; break;
        case OutputField::RailLength: top = 280; break;
        case OutputField::CarTime: top = 344; break;
        case OutputField::KelTime: top = 376; break;
        case OutputField::MaxiTime: top = 408; break;
        case OutputField::CarEnergy: top = 472; break;
        case OutputField::KelEnergy: top = 504; break;
        case OutputField::MaxiEnergy: top = 536; break;
    }
    return {kLeft, top, kWidth, kHeight};
}

const AssumptionRowLayout& AssumptionRow(Parameter parameter) {
    static constexpr int kFieldLeft = 16, kFieldWidth = 49, kFieldHeight = 22;
    // Indexed by Parameter's value, so the entries must follow that enumeration's order; every
    // caption starts at the default labelLeft of 80.
    static constexpr std::array<AssumptionRowLayout, kParameterCount> kRows = {{
        {{kFieldLeft, 24, kFieldWidth, kFieldHeight}, "Label1"},
        {{kFieldLeft, 56, kFieldWidth, kFieldHeight}, "Label2"},
        {{kFieldLeft, 88, kFieldWidth, kFieldHeight}, "Label3"},
        {{kFieldLeft, 120, kFieldWidth, kFieldHeight}, "Label6"},
        {{kFieldLeft, 152, kFieldWidth, kFieldHeight}, "Label7"},
        {{kFieldLeft, 200, kFieldWidth, kFieldHeight}, "Label8"},
        {{kFieldLeft, 232, kFieldWidth, kFieldHeight}, "Label5"},
        {{kFieldLeft, 264, kFieldWidth, kFieldHeight}, "Label4"},
        {{kFieldLeft, 296, kFieldWidth, kFieldHeight}, "Label9"},
        {{kFieldLeft, 328, kFieldWidth, kFieldHeight}, "Label10"},
        {{kFieldLeft, 376, kFieldWidth, kFieldHeight}, "Label11"},
        {{kFieldLeft, 408, kFieldWidth, kFieldHeight}, "Label12"},
        {{kFieldLeft, 440, kFieldWidth, kFieldHeight}, "Label13"},
        {{kFieldLeft, 472, kFieldWidth, kFieldHeight}, "Label16"},
        {{kFieldLeft, 504, kFieldWidth, kFieldHeight}, "Label15"},
        {{kFieldLeft, 536, kFieldWidth, kFieldHeight}, "Label17"},
        {{kFieldLeft, 568, kFieldWidth, kFieldHeight}, "Label14"},
        {{kFieldLeft, 600, kFieldWidth, kFieldHeight}, "Label18"},
    }};
    // The cast needs parameter below kParameterCount; nothing checks it.
    return kRows[static_cast<std::size_t>(parameter)];
}

}  // namespace kel
