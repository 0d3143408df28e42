// Where the calculation writes its output texts: one text at a time, each as soon as its
// figures are known, so a failure midway leaves exactly the earlier texts written.
#pragma once

#include <string>
#include <string_view>

namespace kel {

// The output fields of the main window, by name.
enum class OutputField { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8 };

std::string_view FieldName(OutputField field);

class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(OutputField field, std::string_view text) = 0;
    // A sink that only records which fields were written says so; the texts it is given
    // are then empty, which spares building them.
    virtual bool NeedsTexts() const { return true; }
};

}  // namespace kel
