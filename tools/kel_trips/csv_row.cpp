#include "kel_trips/csv_row.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "kel_trips/text_append.h"
#include "kel_trips/trip_columns.h"

namespace kel::trips {
namespace {

class HeaderWriter {
public:
    explicit HeaderWriter(std::string& line) : line_(line) {}
    void Number(std::string_view name, std::optional<std::int64_t>) { Name(name); }
    void Text(std::string_view name, std::optional<std::string_view>) { Name(name); }

private:
    void Name(std::string_view name) {
        if (!line_.empty()) line_ += ',';
        line_ += name;
    }
    std::string& line_;
};

// Builds a row in a buffer on the stack and appends it to the line in one piece: a row
// has twenty-one fields, and appending each to the string costs more than the formatting.
// A row's texts are a route, a kind and a failure message, all short; a text that would not
// fit goes through the string instead.
class RowWriter {
public:
    explicit RowWriter(std::string& line) : line_(line) {}
    void Number(std::string_view, std::optional<std::int64_t> value) {
        Separate();
        if (value) at_ = WriteInteger(at_, *value);
    }
    void Text(std::string_view, std::optional<std::string_view> text) {
        Separate();
        if (!text) return;
        if (text->size() * 2 + 2 > kTextRoom) {
            Flush();
            AppendCsvField(line_, *text);
        } else if (text->find_first_of(",\"\r\n") == std::string_view::npos) {
            at_ = std::copy(text->begin(), text->end(), at_);
        } else {
            *at_++ = '"';
            for (const char c : *text) {
                if (c == '"') *at_++ = '"';
                *at_++ = c;
            }
            *at_++ = '"';
        }
    }
    // Appends what the buffer holds; the row goes on after it.
    void Flush() {
        line_.append(buffer_.data(), at_);
        at_ = buffer_.data();
    }
    ~RowWriter() { Flush(); }

private:
    static constexpr std::size_t kNumberRoom = kIntegerRoom;
    static constexpr std::size_t kTextRoom = 256;

    void Separate() {
        if (buffer_.end() - at_ < static_cast<std::ptrdiff_t>(kTextRoom + kNumberRoom + 1)) Flush();
        if (!first_) *at_++ = ',';
        first_ = false;
    }

    std::string& line_;
    std::array<char, 1024> buffer_;
    char* at_ = buffer_.data();
    bool first_ = true;
};

}  // namespace

std::string CsvHeader(std::string_view sweptName, bool matrix) {
    std::string header;
    HeaderWriter writer(header);
    TripRow columns;
    columns.sweptName = sweptName;
    columns.matrix = matrix;
    VisitColumns(columns, writer);
    header += '\n';
    return header;
}

void AppendCsvRow(std::string& line, const TripRow& row) {
    {
        RowWriter writer(line);
        VisitColumns(row, writer);
    }
    line += '\n';
}

void AppendCsvField(std::string& line, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

}  // namespace kel::trips
