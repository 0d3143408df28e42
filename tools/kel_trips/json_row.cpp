/*
 * Writes one JSON object a row into the caller's string. MemberWriter is handed to VisitColumns,
 * and each Number or Text call adds one "key":value member. The writes array is added last, and
 * AppendJsonRow closes the object with "}\n". Strings go through AppendJsonString, which escapes
 * only quotes, backslashes and control bytes.
 */
#include "kel_trips/json_row.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/window_fields.h"
#include "kel_trips/text_append.h"
#include "kel_trips/trip_columns.h"

namespace kel::trips {
namespace {

// Tracks whether a member has been written yet: the first member opens the object with '{', and
// every later one is preceded by ','.
class MemberWriter {
public:
    explicit MemberWriter(std::string& line) : line_(line) {}
    void Number(std::string_view name, std::optional<std::int64_t> value) {
        Key(name);
        if (value) {
            AppendInteger(line_, *value);
        } else {
            line_ += "null";
        }
    }
    void Text(std::string_view name, std::optional<std::string_view> text) {
        Key(name);
        if (text) {
            AppendJsonString(line_, *text);
        } else {
            line_ += "null";
        }
    }
    void Writes(const TripOutcome& outcome) {
        Key("writes");
        line_ += '[';
        // Only the first writeCount entries of writes are used.
        for (std::size_t k = 0; k < outcome.writeCount; ++k) {
            if (k > 0) line_ += ',';
            line_ += '[';
            // Under the window's name for the field, which callers read.
            AppendJsonString(line_, WindowFieldOf(outcome.writes[k].field).name);
            line_ += ',';
            AppendJsonString(line_, outcome.writes[k].text);
            line_ += ']';
        }
        line_ += ']';
    }

private:
    void Key(std::string_view name) {
        line_ += first_ ? '{' : ',';
        first_ = false;
        AppendJsonString(line_, name);
        line_ += ':';
    }
    std::string& line_;
    bool first_ = true;
};

void AppendEscape(std::string& line, char c) {
    switch (c) {
        case '"': line += "\\\""; return;
        case '\\': line += "\\\\"; return;
        case '\b': line += "\\b"; return;
        case '\f': line += "\\f"; return;
        case '\n': line += "\\n"; return;
        case '\r': line += "\\r"; return;
        case '\t': line += "\\t"; return;
        default: break;
    }
    static constexpr char kHexDigits[] = "0123456789abcdef";
    const auto code = static_cast<unsigned char>(c);
    line += "\\u00";
    line += kHexDigits[code >> 4];
    line += kHexDigits[code & 0xF];
}

// The cast keeps bytes from 0x80 up from testing as negative, so they pass unescaped, and 0x7F
// passes unescaped as well.
bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

}  // namespace

void AppendJsonRow(std::string& line, const TripRow& row) {
    MemberWriter writer(line);
    VisitColumns(row, writer);
    // Comes after the columns so the array is the object's last member. If no column had been
    // written, Key would open the object here.
    writer.Writes(row.outcome);
    line += "}\n";
}

void AppendJsonString(std::string& line, std::string_view text) {
    line += '"';
    for (const char c : text) {
        if (NeedsEscape(c)) {
            AppendEscape(line, c);
        } else {
            line += c;
        }
    }
    line += '"';
}

}  // namespace kel::trips
