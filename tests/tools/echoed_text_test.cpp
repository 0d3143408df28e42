/*
 * Checks EchoedText against bytes that could break or disguise a line of output. Such bytes come
 * out as a backslash, x and two uppercase hex digits, while well-formed printable multi-byte UTF-8
 * passes through unchanged. A long text is cut after kEchoedCharacters characters and gets "..."
 * appended.
 */
#include "kel_trips/echoed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kel::trips {
namespace {

TEST(EchoedTextTest, EscapesWhatWouldBreakALineAndKeepsTheRest) {
    const struct {
        std::string text;
        std::string echoed;
    } cases[] = {
        {"plain 123", "plain 123"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"line\r\nnext\t", "line\\x0D\\x0Anext\\x09"},
        {"back\\slash", "back\\x5Cslash"},
        {"\x7F", "\\x7F"},
        {"K\xC3\xB8"
         "benhavn \xE2\x82\xAC",
         "K\xC3\xB8"
         "benhavn \xE2\x82\xAC"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"\xC0\xAF", "\\xC0\\xAF"},           // overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {"\xC2\x85", "\\xC2\\x85"},           // a C1 control, NEL
        {"a\xE2\x80\xA8"
         "b",
         "a\\xE2\\x80\\xA8"
         "b"},  // LINE SEPARATOR
        {"\xE2\x80\xAE"
         "cba",
         "\\xE2\\x80\\xAE"
         "cba"},  // RIGHT-TO-LEFT OVERRIDE
        {"\xEF\xBB\xBF"
         "1",
         "\\xEF\\xBB\\xBF"
         "1"},                                         // byte-order mark
        {"\xE2\x82", "\\xE2\\x82"},                    // cut short
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
    };
    // The expected text is streamed on failure because it shows the escapes literally.
    for (const auto& c : cases) EXPECT_EQ(EchoedText(c.text), c.echoed) << c.echoed;
}

TEST(EchoedTextTest, CutsLongTextsByCharacters) {
    // A text of exactly kEchoedCharacters characters is kept whole; only a longer one is cut.
    EXPECT_EQ(EchoedText(std::string(kEchoedCharacters, 'x')), std::string(kEchoedCharacters, 'x'));
    EXPECT_EQ(EchoedText(std::string(100000, 'x')), std::string(kEchoedCharacters, 'x') + "...");
    std::string euros;
    for (int i = 0; i < 50; ++i) euros += "\xE2\x82\xAC";
    // Each three-byte character counts as one, so the cut falls after 3 × kEchoedCharacters bytes.
    EXPECT_EQ(EchoedText(euros), euros.substr(0, 3 * kEchoedCharacters) + "...");
    // Each zero byte becomes the four characters of its escape, so kEchoedCharacters of them plus
    // "..." make 4k + 3 bytes: the limit counts input characters, not output bytes.
    EXPECT_EQ(EchoedText(std::string(50, '\0')).size(), 4 * kEchoedCharacters + 3);
}

}  // namespace
}  // namespace kel::trips
