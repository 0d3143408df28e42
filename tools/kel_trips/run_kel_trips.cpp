#include "kel_trips/run_kel_trips.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kel_trips/arguments.h"
#include "kel_trips/csv_row.h"
#include "kel_trips/echoed_text.h"
#include "kel_trips/help_text.h"
#include "kel_trips/json_row.h"
#include "kel_trips/line_reader.h"
#include "kel_trips/ordered_workers.h"
#include "kel_trips/progress_line.h"
#include "kel_trips/trip_line.h"
#include "kel_trips/trip_row.h"
#include "kel_trips/zone_file.h"

namespace kel {
namespace {

using trips::Options;

constexpr const char* kProgram = "kel-trips: ";

using RowAppender = void (*)(std::string&, const trips::TripRow&);

int ReadError(const std::string& inputName, std::ostream& err) {
    err << kProgram << "cannot read " << inputName << '\n';
    return kExitUsageError;
}

// The assumptions each trip is computed with: the one set of the options, or in a sweep one
// set per swept value, each with that value in place.
struct RunTerms {
    std::vector<FigureTerms> terms;
    std::vector<std::int32_t> values;  // the swept values, when sweeping
    std::string_view sweptName;        // empty when not sweeping
};

RunTerms TermsOf(const Options& options) {
    RunTerms run;
    if (!options.sweep) {
        run.terms.emplace_back(options.assumptions);
        return run;
    }
    run.sweptName = options.sweep->name;
    run.values = options.sweep->values;
    for (const std::int32_t value : run.values) {
        AssumptionSet assumptions = options.assumptions;
        assumptions.Set(options.sweep->parameter, value);
        run.terms.emplace_back(assumptions);
    }
    return run;
}

// Turns input lines into output rows and diagnostics, one trip at a time (one row a swept
// value in a sweep), reusing one trip outcome.
class TripWriter {
public:
    TripWriter(const Options& options, const RunTerms& run)
        : options_(options),
          appendRow_(options.json ? trips::AppendJsonRow : trips::AppendCsvRow),
          run_(run) {}

    // Appends the line's row, or the report of why it cannot be read; false for a malformed
    // line.
    bool Take(std::string_view line, std::size_t lineNumber, std::string& rows,
              std::string& diagnostics) {
        const trips::TripLine trip = trips::ParseTripLine(line);
        if (trip.kind == trips::LineKind::Malformed) {
            Diagnose(diagnostics, lineNumber, trip.problem);
            return false;
        }
        if (trip.kind != trips::LineKind::Trip) return true;
        for (std::size_t k = 0; k < run_.terms.size(); ++k) {
            CalculateTrip(trip.origin, trip.destination, run_.terms[k], options_.json,
                          row_.outcome);
            if (!run_.sweptName.empty()) {
                row_.sweptName = run_.sweptName;
                row_.sweptValue = run_.values[k];
            }
            appendRow_(rows, row_);
        }
        return true;
    }

    static void Diagnose(std::string& diagnostics, std::size_t lineNumber,
                         std::string_view problem) {
        diagnostics += kProgram;
        diagnostics += "line ";
        diagnostics += std::to_string(lineNumber);
        diagnostics += ": ";
        diagnostics += problem;
        diagnostics += '\n';
    }

    static void DiagnoseTooLong(std::string& diagnostics, std::size_t lineNumber) {
        Diagnose(diagnostics, lineNumber,
                 "longer than " + std::to_string(trips::kMaxLineBytes) + " bytes");
    }

private:
    const Options& options_;
    RowAppender appendRow_;
    const RunTerms& run_;
    trips::TripRow row_;
};

// The progress of a run over input lines: the lines read, and for a file the share of its
// bytes read.
struct InputProgress {
    trips::ProgressLine line;
    std::istream& input;
    std::optional<double> bytes;  // the input file's size, when known

    void Update(std::size_t lines) {
        std::optional<double> share;
        if (bytes && *bytes > 0) {
            const std::streamoff at = input.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
            if (at >= 0) share = std::min(1.0, static_cast<double>(at) / *bytes);
        }
        line.Update(lines, share);
    }
};

// One line at a time. Rows are handed to the output in blocks of about 64 KiB (the output
// itself writes in blocks of that size), a report as soon as its line is read.
int ProcessOneByOne(trips::LineReader& lines, const Options& options, const RunTerms& run,
                    std::ostream& out, std::ostream& err, InputProgress& progress) {
    constexpr std::size_t kBlockBytes = 1 << 16;
    TripWriter writer(options, run);
    std::string rows;
    std::string diagnostics;
    const auto writeRows = [&] {
        out.write(rows.data(), static_cast<std::streamsize>(rows.size()));
        rows.clear();
        return static_cast<bool>(out);
    };
    int status = kExitSuccess;
    std::string_view line;
    std::size_t lineNumber = 0;
    for (auto result = lines.Next(line); result != trips::LineReader::Result::End;
         result = lines.Next(line)) {
        ++lineNumber;
        if (result == trips::LineReader::Result::TooLong) {
            TripWriter::DiagnoseTooLong(diagnostics, lineNumber);
            status = kExitFailure;
        } else if (!writer.Take(line, lineNumber, rows, diagnostics)) {
            status = kExitFailure;
        }
        if (!diagnostics.empty()) {
            progress.line.Clear();
            err << diagnostics;
            diagnostics.clear();
        }
        if (rows.size() >= kBlockBytes && !writeRows()) return kExitWriteError;
        if (lineNumber % 4096 == 0) progress.Update(lineNumber);
    }
    return writeRows() ? status : kExitWriteError;
}

using trips::LineBatch;

// Reads up to a batch of lines; false when the input has ended.
bool FillBatch(trips::LineReader& reader, LineBatch& batch, std::size_t& lineNumber) {
    batch.firstLineNumber = lineNumber + 1;
    batch.text.clear();
    batch.lines.clear();
    std::string_view line;
    while (batch.lines.size() < LineBatch::kLines) {
        const auto result = reader.Next(line);
        if (result == trips::LineReader::Result::End) return false;
        ++lineNumber;
        if (result == trips::LineReader::Result::TooLong) {
            batch.lines.emplace_back(0, LineBatch::kTooLong);
        } else {
            batch.lines.emplace_back(batch.text.size(), line.size());
            batch.text += line;
        }
    }
    return true;
}

void ComputeBatch(LineBatch& batch, const Options& options, const RunTerms& run) {
    batch.rows.clear();
    batch.diagnostics.clear();
    batch.malformed = false;
    batch.failure = nullptr;
    try {
        TripWriter writer(options, run);
        for (std::size_t k = 0; k < batch.lines.size(); ++k) {
            const auto [offset, length] = batch.lines[k];
            const std::size_t lineNumber = batch.firstLineNumber + k;
            if (length == LineBatch::kTooLong) {
                TripWriter::DiagnoseTooLong(batch.diagnostics, lineNumber);
                batch.malformed = true;
            } else if (!writer.Take(std::string_view(batch.text).substr(offset, length), lineNumber,
                                    batch.rows, batch.diagnostics)) {
                batch.malformed = true;
            }
        }
    } catch (...) {
        batch.failure = std::current_exception();
    }
}

// Batches made by fill (false once there is nothing more to make), computed by compute on
// `jobs` worker threads while this thread makes the next ones, and handed to take in the
// order they were made, so the output is the same for every number of jobs. take returns
// false to stop (a failed write); so does this, then.
template <typename Fill, typename Compute, typename Take>
bool RunInOrder(int jobs, Fill fill, Compute compute, Take take) {
    trips::OrderedWorkers workers(jobs, compute);
    // Enough batches ahead to keep every worker busy while one is being written.
    const std::size_t ahead = 2 * static_cast<std::size_t>(jobs);
    std::vector<std::unique_ptr<LineBatch>> spare;
    for (bool more = true; more || workers.InFlight() > 0;) {
        if (more && workers.InFlight() < ahead) {
            std::unique_ptr<LineBatch> batch;
            if (spare.empty()) {
                batch = std::make_unique<LineBatch>();
            } else {
                batch = std::move(spare.back());
                spare.pop_back();
            }
            more = fill(*batch);
            workers.Submit(std::move(batch));
            continue;
        }
        std::unique_ptr<LineBatch> batch = workers.NextDone();
        if (batch->failure) std::rethrow_exception(batch->failure);
        if (!take(*batch)) return false;
        spare.push_back(std::move(batch));
    }
    return true;
}

// Batches of lines computed on worker threads while this thread reads the next ones and
// writes the finished ones in input order, so the output is the same as one line at a
// time.
int ProcessInBatches(trips::LineReader& lines, const Options& options, const RunTerms& run,
                     int jobs, std::ostream& out, std::ostream& err, InputProgress& progress) {
    std::size_t lineNumber = 0;
    int status = kExitSuccess;
    const bool written = RunInOrder(
        jobs, [&](LineBatch& batch) { return FillBatch(lines, batch, lineNumber); },
        [&](LineBatch& batch) { ComputeBatch(batch, options, run); },
        [&](const LineBatch& batch) {
            out.write(batch.rows.data(), static_cast<std::streamsize>(batch.rows.size()));
            if (!batch.diagnostics.empty()) {
                progress.line.Clear();
                err << batch.diagnostics;
            }
            if (batch.malformed) status = kExitFailure;
            if (!out) return false;
            progress.Update(batch.firstLineNumber + batch.lines.size() - 1);
            return true;
        });
    return written ? status : kExitWriteError;
}

int JobsToUse(const Options& options) {
    if (options.jobs > 0) return options.jobs;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Reads every line, writing one row a trip; the exit status of the run. bytes is the input
// file's size, when known; progress the stream a long run shows its progress on, or null.
int ProcessTrips(std::istream& input, const std::string& inputName, const Options& options,
                 std::ostream& out, std::ostream& err, std::ostream* progressStream,
                 std::optional<double> bytes = std::nullopt) {
    // An input that opens but cannot be read at all (a directory) fails before the header.
    input.peek();
    if (input.bad()) return ReadError(inputName, err);
    const RunTerms run = TermsOf(options);
    if (!options.json) out << trips::CsvHeader(run.sweptName);
    trips::LineReader lines(input);
    const int jobs = JobsToUse(options);
    InputProgress progress{trips::ProgressLine(progressStream, "lines", std::nullopt), input,
                           bytes};
    const int status = jobs == 1 ? ProcessOneByOne(lines, options, run, out, err, progress)
                                 : ProcessInBatches(lines, options, run, jobs, out, err, progress);
    progress.line.Clear();
    if (status == kExitWriteError) return status;
    if (lines.Failed()) return ReadError(inputName, err);
    return status;
}

// --- A matrix run: every ordered pair of different zones ---------------------------------

// Where the next pair is: origins in file order, for each origin the destinations in file
// order, the origin itself left out.
struct PairCursor {
    std::size_t origin = 0, destination = 0;

    bool Next(std::size_t zones, std::pair<std::size_t, std::size_t>& pair) {
        while (origin < zones) {
            if (destination == origin) ++destination;
            if (destination < zones) {
                pair = {origin, destination++};
                return true;
            }
            ++origin;
            destination = 0;
        }
        return false;
    }
};

// Up to a batch of pairs, as (origin, destination) indexes in the batch's lines; false when
// there are no more.
bool FillPairs(PairCursor& cursor, std::size_t zones, LineBatch& batch) {
    batch.lines.clear();
    std::pair<std::size_t, std::size_t> pair;
    while (batch.lines.size() < LineBatch::kLines) {
        if (!cursor.Next(zones, pair)) return false;
        batch.lines.push_back(pair);
    }
    return true;
}

void ComputePairs(LineBatch& batch, const std::vector<trips::Zone>& zones, const Options& options,
                  const RunTerms& run) {
    batch.rows.clear();
    batch.failure = nullptr;
    try {
        const RowAppender appendRow = options.json ? trips::AppendJsonRow : trips::AppendCsvRow;
        trips::TripRow row;
        row.matrix = true;
        for (const auto& [o, d] : batch.lines) {
            const trips::Zone& origin = zones[o];
            const trips::Zone& destination = zones[d];
            row.originId = origin.id;
            row.destinationId = destination.id;
            for (std::size_t k = 0; k < run.terms.size(); ++k) {
                CalculateTrip(origin.point, destination.point, run.terms[k], options.json,
                              row.outcome);
                if (!run.sweptName.empty()) {
                    row.sweptName = run.sweptName;
                    row.sweptValue = run.values[k];
                }
                appendRow(batch.rows, row);
            }
        }
    } catch (...) {
        batch.failure = std::current_exception();
    }
}

// The rows of every pair, computed on `jobs` threads and written in order as they are
// done: the same bytes for every number of jobs, and memory that does not grow with the
// number of pairs.
int ProcessMatrix(const std::vector<trips::Zone>& zones, const Options& options, std::ostream& out,
                  std::ostream* progressStream) {
    const RunTerms run = TermsOf(options);
    if (!options.json) out << trips::CsvHeader(run.sweptName, /*matrix=*/true);
    PairCursor cursor;
    const std::uint64_t count = zones.size();
    trips::ProgressLine progress(progressStream, "pairs", count * (count > 0 ? count - 1 : 0));
    std::uint64_t done = 0;
    const bool written = RunInOrder(
        JobsToUse(options),
        [&](LineBatch& batch) { return FillPairs(cursor, zones.size(), batch); },
        [&](LineBatch& batch) { ComputePairs(batch, zones, options, run); },
        [&](const LineBatch& batch) {
            out.write(batch.rows.data(), static_cast<std::streamsize>(batch.rows.size()));
            if (!out) return false;
            done += batch.lines.size();
            progress.Update(done);
            return true;
        });
    return written ? kExitSuccess : kExitWriteError;
}

// Reads the zone file whole before any row is written: a bad file stops the run with
// status 2 and the line it is on.
int RunMatrix(const Options& options, std::ostream& out, std::ostream& err,
              std::ostream* progressStream) {
    const std::string name = "zone file '" + trips::EchoedText(*options.matrixPath) + "'";
    std::ifstream file(*options.matrixPath);
    if (!file) {
        err << kProgram << "cannot open " << name << '\n';
        return kExitUsageError;
    }
    const trips::ZoneFile zones = trips::ReadZones(file);
    if (!zones.error.empty()) {
        err << kProgram << name << ", " << zones.error << '\n';
        return kExitUsageError;
    }
    return ProcessMatrix(zones.zones, options, out, progressStream);
}

bool ReadsStandardInput(const Options& options) {
    return options.inputPath.empty() || options.inputPath == "-";
}

int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, bool errIsTerminal) {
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
    const bool showProgress = options.progress == trips::ProgressMode::On ||
                              (options.progress == trips::ProgressMode::Auto && errIsTerminal);
    std::ostream* progress = showProgress ? &err : nullptr;
    if (options.matrixPath) return RunMatrix(options, out, err, progress);
    if (ReadsStandardInput(options)) {
        return ProcessTrips(in, "standard input", options, out, err, progress);
    }
    std::ifstream file(options.inputPath);
    if (!file) {
        err << kProgram << "cannot open input file '" << trips::EchoedText(options.inputPath)
            << "'\n";
        return kExitUsageError;
    }
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(options.inputPath, sizeError);
    return ProcessTrips(
        file, "input file '" + trips::EchoedText(options.inputPath) + "'", options, out, err,
        progress, sizeError ? std::nullopt : std::optional<double>(static_cast<double>(size)));
}

}  // namespace

int RunKelTrips(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, bool errIsTerminal) {
    const int status = RunCommand(args, in, out, err, errIsTerminal);
    out.flush();
    return out ? status : kExitWriteError;
}

}  // namespace kel
