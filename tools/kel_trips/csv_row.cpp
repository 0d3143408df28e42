#include "kel_trips/csv_row.h"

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

class RowWriter {
public:
    explicit RowWriter(std::string& line) : line_(line) {}
    void Number(std::string_view, std::optional<std::int64_t> value) {
        Separate();
        if (value) AppendInteger(line_, *value);
    }
    void Text(std::string_view, std::optional<std::string_view> text) {
        Separate();
        if (text) AppendCsvField(line_, *text);
    }

private:
    void Separate() {
        if (!first_) line_ += ',';
        first_ = false;
    }
    std::string& line_;
    bool first_ = true;
};

std::string BuildHeader() {
    std::string header;
    HeaderWriter writer(header);
    VisitColumns(TripOutcome{}, writer);
    header += '\n';
    return header;
}

}  // namespace

const std::string& CsvHeader() {
    static const std::string header = BuildHeader();
    return header;
}

void AppendCsvRow(std::string& line, const TripOutcome& outcome) {
    RowWriter writer(line);
    VisitColumns(outcome, writer);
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
