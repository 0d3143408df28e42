// Where the calculation writes its output texts: one text at a time, each as soon as its
// figures are known, so a failure midway leaves exactly the earlier texts written.
#pragma once

#include <string_view>

namespace kel {

// The output texts by what they show. Which control of a window shows which is the front
// ends' business (frontend/window_fields.h).
enum class OutputField {
    KelTime,
    MaxiTime,
    CarEnergy,
    KelEnergy,
    MaxiEnergy,
    CarTime,
    RoadLength,
    RailLength,
};

inline constexpr int kOutputFieldCount = 8;

class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(OutputField field, std::string_view text) = 0;
    // A sink that only records which fields were written says so; the texts it is given
    // are then empty, which spares building them.
    virtual bool NeedsTexts() const { return true; }
};

}  // namespace kel
