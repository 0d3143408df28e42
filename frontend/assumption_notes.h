// The explanatory notes beside the assumption fields: a title, then one section for each
// group of assumptions, each a heading in capitals and a few lines of explanation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kel {

struct NoteSection {
    std::string_view heading;
    std::vector<std::string_view> lines;
};

const std::vector<NoteSection>& AssumptionNoteSections();

// The whole text, one line a row: the title, an empty line, the sections separated by
// empty lines, and two lines of a single blank at the end.
std::vector<std::string> AssumptionNoteLines();

}  // namespace kel
