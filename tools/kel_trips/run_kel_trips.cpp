#include "kel_trips/run_kel_trips.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "kel_trips/arguments.h"
#include "kel_trips/csv_row.h"
#include "kel_trips/echoed_text.h"
#include "kel_trips/help_text.h"
#include "kel_trips/json_row.h"
#include "kel_trips/line_reader.h"
#include "kel_trips/trip_line.h"
#include "kel_trips/trip_outcome.h"

namespace kel {
namespace {

using trips::Options;

constexpr const char* kProgram = "kel-trips: ";

using RowAppender = void (*)(std::string&, const trips::TripOutcome&);

int ReadError(const std::string& inputName, std::ostream& err) {
    err << kProgram << "cannot read " << inputName << '\n';
    return kExitUsageError;
}

// Turns input lines into output rows, one trip at a time, reusing one row buffer.
class TripWriter {
public:
    TripWriter(const Options& options, std::ostream& out, std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          appendRow_(options.json ? trips::AppendJsonRow : trips::AppendCsvRow) {}

    // Writes the line's row, or reports why it cannot be read; false for a malformed line.
    bool Take(std::string_view line, std::size_t lineNumber) {
        const trips::TripLine trip = trips::ParseTripLine(line);
        if (trip.kind == trips::LineKind::Malformed) {
            err_ << kProgram << "line " << lineNumber << ": " << trip.problem << '\n';
            return false;
        }
        if (trip.kind == trips::LineKind::Trip) {
            row_.clear();
            trips::CalculateTrip(trip.origin, trip.destination, options_.assumptions, outcome_);
            appendRow_(row_, outcome_);
            out_.write(row_.data(), static_cast<std::streamsize>(row_.size()));
        }
        return true;
    }

private:
    const Options& options_;
    std::ostream& out_;
    std::ostream& err_;
    RowAppender appendRow_;
    std::string row_;
    trips::TripOutcome outcome_;
};

// Reads every line, writing one row a trip; the exit status of the run.
int ProcessTrips(std::istream& input, const std::string& inputName, const Options& options,
                 std::ostream& out, std::ostream& err) {
    // An input that opens but cannot be read at all (a directory) fails before the header.
    input.peek();
    if (input.bad()) return ReadError(inputName, err);
    if (!options.json) out << trips::CsvHeader();
    TripWriter writer(options, out, err);
    trips::LineReader lines(input);
    int status = kExitSuccess;
    std::string_view line;
    std::size_t lineNumber = 0;
    for (auto result = lines.Next(line); result != trips::LineReader::Result::End;
         result = lines.Next(line)) {
        ++lineNumber;
        if (result == trips::LineReader::Result::TooLong) {
            err << kProgram << "line " << lineNumber << ": longer than " << trips::kMaxLineBytes
                << " bytes\n";
            status = kExitMalformedLines;
        } else if (!writer.Take(line, lineNumber)) {
            status = kExitMalformedLines;
        }
        if (!out) return kExitWriteError;
    }
    if (lines.Failed()) return ReadError(inputName, err);
    return status;
}

bool ReadsStandardInput(const Options& options) {
    return options.inputPath.empty() || options.inputPath == "-";
}

int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    const trips::ParsedArguments parsed = trips::ParseArguments(args);
    if (!parsed.error.empty()) {
        err << kProgram << parsed.error << '\n';
        return kExitUsageError;
    }
    const Options& options = parsed.options;
    if (options.help) {
        out << trips::HelpText();
        return kExitSuccess;
    }
    if (options.version) {
        out << "kel-trips (KEL network demonstrator) " << KEL_VERSION << '\n';
        return kExitSuccess;
    }
    for (const std::string& warning : options.warnings) {
        err << kProgram << "warning: " << warning << '\n';
    }
    if (ReadsStandardInput(options)) return ProcessTrips(in, "standard input", options, out, err);
    std::ifstream file(options.inputPath);
    if (!file) {
        err << kProgram << "cannot open input file '" << trips::EchoedText(options.inputPath)
            << "'\n";
        return kExitUsageError;
    }
    return ProcessTrips(file, "input file '" + trips::EchoedText(options.inputPath) + "'", options,
                        out, err);
}

}  // namespace

int RunKelTrips(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    const int status = RunCommand(args, in, out, err);
    out.flush();
    return out ? status : kExitWriteError;
}

}  // namespace kel
