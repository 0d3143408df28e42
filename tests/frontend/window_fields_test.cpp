#include "frontend/window_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kel {
namespace {

// Each text has one field, the fields are Edit1 to Edit8 in that order (the window creates
// and tabs through them in the table's order), and no two share a screen-reader name.
TEST(WindowFields, EveryTextHasOneFieldNamedInOrder) {
    std::set<OutputField> texts;
    std::set<std::string_view> accessibleNames;
    for (std::size_t k = 0; k < kWindowFields.size(); ++k) {
        const WindowField& field = kWindowFields[k];
        EXPECT_EQ(field.name, "Edit" + std::to_string(k + 1));
        EXPECT_TRUE(texts.insert(field.text).second) << field.name;
        EXPECT_TRUE(accessibleNames.insert(field.accessibleName).second) << field.name;
        EXPECT_EQ(WindowFieldOf(field.text).name, field.name);
    }
    EXPECT_EQ(texts.size(), std::size_t{kOutputFieldCount});
    EXPECT_EQ(kBicycleNoticeField.name, "Edit9");
}

TEST(WindowFields, NamesTheTextsAsTheWindowShowsThem) {
    EXPECT_EQ(WindowFieldOf(OutputField::CarTime).name, "Edit6");
    EXPECT_EQ(WindowFieldOf(OutputField::KelTime).name, "Edit1");
    EXPECT_EQ(WindowFieldOf(OutputField::RailLength).name, "Edit8");
    EXPECT_EQ(WindowFieldOf(OutputField::MaxiEnergy).accessibleName,
              "Energy per passenger by maxi-kel");
}

}  // namespace
}  // namespace kel
