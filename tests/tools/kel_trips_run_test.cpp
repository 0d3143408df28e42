/*
 * Runs kel-trips in-process through RunKelTrips, with string streams for input, output and errors,
 * and checks exit statuses, CSV and JSON rows, warnings and error texts. RunWith wraps one run;
 * Lines, Fields and CsvRows turn CSV output into maps by column name, and ExpectColumns compares
 * only the columns a test names. Fixed trips cover the rail, road-only and bicycle kinds and
 * coinciding points. Later tests cover malformed and overlong input, failing writes, thread
 * counts, sweeps, zone-file matrices, help and version.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/assumptions.h"
#include "kel_trips/line_reader.h"
#include "kel_trips/run_kel_trips.h"

namespace kel {
namespace {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// The input is given as a whole text; the status and both output streams come back together.
RunResult RunWith(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunKelTrips(args, in, out, err);
    return {status, out.str(), err.str()};
}

// getline drops each newline and gives no empty line after the last one, while blank lines in the
// middle are kept as empty texts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Splits on every comma, so "a,,b," gives "a", "", "b" and a last "".
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos;) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

using Row = std::map<std::string, std::string>;

// The data rows of CSV output, each by column name. None of the texts compared here
// holds a comma, so plain splitting is enough.
std::vector<Row> CsvRows(const std::string& csv) {
    const std::vector<std::string> lines = Lines(csv);
    if (lines.empty()) return {};
    const std::vector<std::string> names = Fields(lines[0]);
    std::vector<Row> rows;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> values = Fields(lines[k]);
        // A row with the wrong number of cells is reported, yet still built from the cells both
        // lists have.
        EXPECT_EQ(values.size(), names.size()) << lines[k];
        Row row;
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
            row[names[i]] = values[i];
        }
        rows.push_back(row);
    }
    return rows;
}

// Every named column holds the expected text.
void ExpectColumns(const Row& row, const Row& expected) {
    for (const auto& [name, value] : expected) {
        // ASSERT_TRUE leaves only this helper on a missing column; the calling test goes on.
        ASSERT_TRUE(row.contains(name)) << name;
        EXPECT_EQ(row.at(name), value) << name;
    }
}

const std::string kRailTrip = "160 690 470 160\n";
const std::string kRoadOnlyTrip = "400 300 460 300\n";
const std::string kBicycleTrip = "300 400 320 420\n";
// Origin and destination coincide.
const std::string kSamePoints = "300 300 300 300\n";

// Every column between dy and error, for a row whose computation failed before any figure.
const Row kEverythingAfterDyEmpty = {
    {"entry", ""},    {"exit", ""},     {"route", ""},    {"kind", ""},
    {"direct_m", ""}, {"access_m", ""}, {"egress_m", ""}, {"road_m", ""},
    {"rail_m", ""},   {"car_min", ""},  {"kel_min", ""},  {"kel_online_min", ""},
    {"maxi_min", ""}, {"car_ml", ""},   {"kel_ml", ""},   {"maxi_ml", ""},
};

TEST(KelTripsRunTest, WritesTheHeaderAndTheFiguresOfRailAndRoadOnlyTrips) {
    const RunResult run = RunWith({}, kRailTrip + kRoadOnlyTrip);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The exact column order of the CSV header.
    EXPECT_EQ(Lines(run.out).at(0),
              "ox,oy,dx,dy,entry,exit,route,kind,direct_m,access_m,egress_m,road_m,rail_m,"
              "car_min,kel_min,kel_online_min,maxi_min,car_ml,kel_ml,maxi_ml,error");
    const std::vector<Row> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 2u);
    ExpectColumns(rows[0], {{"ox", "160"},
                            {"oy", "690"},
                            {"dx", "470"},
                            {"dy", "160"},
                            {"entry", "1"},
                            {"exit", "54"},
                            {"route", "010203040506141829364354"},
                            {"kind", "Rail"},
                            {"direct_m", "42796"},
                            {"access_m", "1465"},
                            {"egress_m", "1154"},
                            {"road_m", "3143"},
                            {"rail_m", "47308"},
                            {"car_min", "65"},
                            {"kel_min", "34"},
                            {"kel_online_min", "29"},
                            {"maxi_min", "39"},
                            {"car_ml", "2846"},
                            {"kel_ml", "722"},
                            {"maxi_ml", "347"},
                            {"error", ""}});
    // A road-only trip has no on-line part, so kel_online_min stays empty.
    ExpectColumns(rows[1], {{"entry", "36"},
                            {"exit", "43"},
                            {"kind", "RoadOnly"},
                            {"direct_m", "4182"},
                            {"road_m", "5018"},
                            {"car_min", "8"},
                            {"kel_min", "8"},
                            {"kel_online_min", ""},
                            {"maxi_min", "15"},
                            {"car_ml", "348"},
                            {"kel_ml", "209"},
                            {"maxi_ml", "151"},
                            {"error", ""}});
    // The route is filled, but its text is not fixed here.
    EXPECT_NE(rows[1].at("route"), "");
}

TEST(KelTripsRunTest, BicycleTripHasItsRouteButNoFigures) {
    const RunResult run = RunWith({}, kBicycleTrip);
    EXPECT_EQ(run.status, 0);
    const std::vector<Row> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 1u);
    ExpectColumns(rows[0], {{"kind", "Bicycle"},
                            {"road_m", ""},
                            {"car_min", ""},
                            {"kel_min", ""},
                            {"kel_online_min", ""},
                            {"maxi_min", ""},
                            {"car_ml", ""},
                            {"kel_ml", ""},
                            {"maxi_ml", ""},
                            {"error", ""}});
    // Even with no figures, a bicycle trip keeps its rail distance and entry junction.
    EXPECT_NE(rows[0].at("rail_m"), "");
    EXPECT_NE(rows[0].at("entry"), "");
}

TEST(KelTripsRunTest, JsonRecordsEveryTextWrittenInOrder) {
    // JSON writes one object per trip with no header line; missing numbers are null.
    const RunResult run = RunWith({"--json"}, kRailTrip + kBicycleTrip);
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    // writes lists each text the trip produced, with its field, in order; car_ml 2846 appears in
    // text as "2,846 liter".
    EXPECT_EQ(lines[0],
              R"({"ox":160,"oy":690,"dx":470,"dy":160,"entry":1,"exit":54,)"
              R"("route":"010203040506141829364354","kind":"Rail","direct_m":42796,)"
              R"("access_m":1465,"egress_m":1154,"road_m":3143,"rail_m":47308,"car_min":65,)"
              R"("kel_min":34,"kel_online_min":29,"maxi_min":39,"car_ml":2846,"kel_ml":722,)"
              R"("maxi_ml":347,"error":null,"writes":[)"
              R"(["Edit6","Travel Time by Car = 65 min"],)"
              R"x(["Edit1","Travel Time by Kel = 34 min (29 = On-Line)"],)x"
              R"(["Edit2","Travel Time by Maxi-kel = 39 min"],)"
              R"(["Edit3","Energy Consumption by Car = 2,846 liter"],)"
              R"(["Edit4","Energy Consumption by Kel = 0,722 liter"],)"
              R"(["Edit5","Energy Consumption by Maxi-kel = 0,347 liter"],)"
              R"(["Edit7","Road: 3143 m"],)"
              R"(["Edit8","Rail: 47308 m"]]})");
    EXPECT_NE(lines[1].find(R"("kind":"Bicycle")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("road_m":null,)"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("error":null,"writes":[]})"), std::string::npos);
}

TEST(KelTripsRunTest, FailureMidwayKeepsTheFiguresComputedBeforeIt) {
    // A zero fill factor fails at the Maxi-kel energy figure; the figures computed before it stay,
    // and the run status is still 0.
    const RunResult csv = RunWith({"--set", "MaxiFillFactor=0"}, kRailTrip);
    EXPECT_EQ(csv.status, 0);
    const std::vector<Row> rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 1u);
    ExpectColumns(rows[0], {{"road_m", "3143"},
                            {"rail_m", "47308"},
                            {"car_min", "65"},
                            {"kel_min", "34"},
                            {"kel_online_min", "29"},
                            {"maxi_min", "39"},
                            {"car_ml", "2846"},
                            {"kel_ml", "722"},
                            {"maxi_ml", ""},
                            {"error", "Floating point division by zero"}});

    const RunResult json = RunWith({"--json", "--set", "MaxiFillFactor=0"}, kRailTrip);
    EXPECT_NE(json.out.find(R"("maxi_ml":null,"error":"Floating point division by zero",)"
                            R"("writes":[["Edit6",)"),
              std::string::npos);
    // The writes end with Edit4, the last text before the failure.
    EXPECT_NE(json.out.find(R"(["Edit4","Energy Consumption by Kel = 0,722 liter"]]})"),
              std::string::npos);
}

TEST(KelTripsRunTest, CoincidingPointsAreACalculationErrorNotBadInput) {
    // The coinciding trip fills no column after dy yet stops nothing: the rail trip after it still
    // gets its row.
    const RunResult csv = RunWith({}, kSamePoints + kRailTrip);
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    const std::vector<Row> rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 2u);
    ExpectColumns(rows[0], {{"ox", "300"}, {"dy", "300"}});
    ExpectColumns(rows[0], kEverythingAfterDyEmpty);
    ExpectColumns(rows[0], {{"error", "Invalid floating point operation"}});
    EXPECT_EQ(rows[1].at("kind"), "Rail");

    const RunResult json = RunWith({"--json"}, kSamePoints);
    EXPECT_EQ(json.out,
              R"({"ox":300,"oy":300,"dx":300,"dy":300,"entry":null,"exit":null,"route":null,)"
              R"("kind":null,"direct_m":null,"access_m":null,"egress_m":null,"road_m":null,)"
              R"("rail_m":null,"car_min":null,"kel_min":null,"kel_online_min":null,)"
              R"("maxi_min":null,"car_ml":null,"kel_ml":null,"maxi_ml":null,)"
              R"("error":"Invalid floating point operation","writes":[]})"
              "\n");
}

TEST(KelTripsRunTest, AnEmptyRouteIsAnEmptyTextNotAMissingOne) {
    // This trip is Rail yet has an empty route, which JSON writes as "" rather than null.
    const RunResult run = RunWith({"--json"}, "433 408 452 348\n");
    EXPECT_NE(run.out.find(R"("route":"","kind":"Rail")"), std::string::npos) << run.out;
}

TEST(KelTripsRunTest, SettingsChangeTheFigures) {
    // RailSpeed 60 raises kel_min from the default's 34 to 57.
    const RunResult run = RunWith({"--set", "RailSpeed=60"}, kRailTrip);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ExpectColumns(CsvRows(run.out).at(0),
                  {{"kel_min", "57"}, {"kel_online_min", "52"}, {"maxi_min", "62"}});
}

// $9 is 9, and 0x1F and X1f are both 31; leading spaces and zeros are allowed. Each form must
// match its decimal twin and change the default kel_min, so the setting really took effect.
TEST(KelTripsRunTest, SettingsAcceptEveryIntegerFormOfTheFields) {
    struct Case {
        std::string written;
        std::string decimal;
    };
    const std::vector<Case> cases = {
        {"KelRoadSpeed=$9", "KelRoadSpeed=9"},
        {"KelRoadSpeed=0x1F", "KelRoadSpeed=31"},
        {"KelRoadSpeed=X1f", "KelRoadSpeed=31"},
        {"KelRoadSpeed=  007", "KelRoadSpeed=7"},
    };
    const std::string defaultKelTime = CsvRows(RunWith({}, kRailTrip).out).at(0).at("kel_min");
    for (const Case& c : cases) {
        const RunResult written = RunWith({"--set", c.written}, kRailTrip);
        // The decimal form uses the --set=Value spelling, which must behave like the separate
        // argument.
        const RunResult decimal = RunWith({"--set=" + c.decimal}, kRailTrip);
        EXPECT_EQ(written.status, 0) << c.written;
        EXPECT_EQ(written.err, "") << c.written;
        EXPECT_EQ(written.out, decimal.out) << c.written;
        EXPECT_NE(CsvRows(written.out).at(0).at("kel_min"), defaultKelTime) << c.written;
    }
}

TEST(KelTripsRunTest, SettingOutsideTheRangeWarnsAndIsUsedAsGiven) {
    // 200 lies above the top of 0 to 175, so a warning goes to the error stream, yet the value is
    // used: kel_min falls to 24.
    const RunResult run = RunWith({"--set", "RailSpeed=200"}, kRailTrip);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "kel-trips: warning: RailSpeed=200 is outside the range 0 to 175; "
              "it is used as given\n");
    ExpectColumns(CsvRows(run.out).at(0), {{"kel_min", "24"}, {"kel_online_min", "19"}});
}

// Lines are numbered from 1, comments included; the values within a line are numbered from 1 too.
TEST(KelTripsRunTest, MalformedLinesAreReportedAndSkipped) {
    const std::string input =
        "# header comment\n"
        "160 690 470 160\n"
        "160 690 470\n"
        "160 690 x 160\n"
        "160 690 40000 160\n"
        "-1 690 470 160\n"
        "160,,690,470\n"
        "400 300 460 300\n";
    const RunResult run = RunWith({}, input);
    // Status 1 reports skipped lines, while every good line still gets its row.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "kel-trips: line 3: expected 4 values, found 3\n"
              "kel-trips: line 4: value 3 is not an integer: x\n"
              "kel-trips: line 5: value 3 is out of range 0 to 32767: 40000\n"
              "kel-trips: line 6: value 1 is out of range 0 to 32767: -1\n"
              "kel-trips: line 7: value 2 is empty\n");
    const std::vector<Row> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("kind"), "Rail");
    EXPECT_EQ(rows[1].at("kind"), "RoadOnly");
}

// A line beyond the limit is reported by number and skipped without being kept; one at
// the limit is read. A byte-order mark counts only at the very start.
TEST(KelTripsRunTest, OverlongLinesAndAByteOrderMark) {
    const std::string bom = "\xEF\xBB\xBF";
    // The road-only trip without its newline is padded with spaces to exactly kMaxLineBytes: 15
    // characters plus kMaxLineBytes - 15 spaces.
    const std::string atLimit = kRoadOnlyTrip.substr(0, kRoadOnlyTrip.size() - 1) +
                                std::string(trips::kMaxLineBytes - kRoadOnlyTrip.size() + 1, ' ');
    ASSERT_EQ(atLimit.size(), trips::kMaxLineBytes);
    // Lines in order: a BOM and the rail trip, which is read; 1 MiB of digits; the line at the
    // limit; a comment one byte too long; a BOM in mid-input; and 70000 digits with no final
    // newline.
    const std::string input = bom + kRailTrip + std::string(1 << 20, '9') + "\n" + atLimit + "\n" +
                              std::string(trips::kMaxLineBytes + 1, '#') + "\n" + bom + kRailTrip +
                              std::string(70000, '8');
    const RunResult run = RunWith({}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "kel-trips: line 2: longer than 4096 bytes\n"
              "kel-trips: line 4: longer than 4096 bytes\n"
              "kel-trips: line 5: value 1 is not an integer: \\xEF\\xBB\\xBF160\n"
              "kel-trips: line 6: longer than 4096 bytes\n");
    const std::vector<Row> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("kind"), "Rail");
    EXPECT_EQ(rows[1].at("kind"), "RoadOnly");
}

// Takes the first `room` bytes, then fails every write, as a full disk does.
class FillingBuffer : public std::streambuf {
public:
    explicit FillingBuffer(std::size_t room) : room_(room) {}
    const std::string& Written() const { return written_; }

protected:
    // With no buffer of its own, every byte written reaches overflow; returning eof once room_
    // bytes are taken makes the stream fail.
    int_type overflow(int_type c) override {
        if (written_.size() == room_) return traits_type::eof();
        written_ += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t room_;
    std::string written_;
};

TEST(KelTripsRunTest, AFailedWriteStopsTheRunWithItsOwnStatus) {
    const std::string whole = RunWith({}, kRailTrip + kRoadOnlyTrip + kRailTrip).out;
    // With room for nothing, for 100 bytes or for all but the last byte, the run must stop with
    // kExitWriteError, report nothing, and have written exactly the first bytes of a full run.
    for (const std::size_t room : {std::size_t{0}, std::size_t{100}, whole.size() - 1}) {
        FillingBuffer buffer(room);
        std::ostream out(&buffer);
        std::istringstream in(kRailTrip + kRoadOnlyTrip + kRailTrip);
        std::ostringstream err;
        EXPECT_EQ(RunKelTrips({}, in, out, err), kExitWriteError) << room;
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(buffer.Written(), whole.substr(0, room));
    }
    FillingBuffer buffer(10);
    std::ostream out(&buffer);
    std::istringstream in;
    std::ostringstream err;
    // Help text that cannot be written fails the same way.
    EXPECT_EQ(RunKelTrips({"--help"}, in, out, err), kExitWriteError);
}

TEST(KelTripsRunTest, CommentsBlankLinesAndSeparatorsDoNotChangeTheRows) {
    const RunResult plain = RunWith({}, kRailTrip + kRailTrip + kRailTrip);
    // Comments, blank and whitespace-only lines, CRLF, commas with or without spaces, tabs, and a
    // last line with no newline must all give the same three rows.
    const RunResult varied = RunWith({},
                                     "# trips\n\n   \n  # indented comment\n160,690,470,160\r\n"
                                     "160, 690, 470, 160\n\t160 690\t470 160");
    EXPECT_EQ(varied.status, 0);
    EXPECT_EQ(varied.err, "");
    EXPECT_EQ(varied.out, plain.out);
}

TEST(KelTripsRunTest, BadSettingsStopBeforeAnyOutputAndListTheParameters) {
    const std::vector<std::vector<std::string>> argumentLists = {
        {"--set", "RailSpeeed=60"},  {"--set", "RailSpeed=fast"}, {"--set", "RailSpeed=1.5"},
        {"--set", "RailSpeed="},     {"--set", "RailSpeed"},      {"--set"},
        {"--json", "--set=Rail=60"},
    };
    for (const std::vector<std::string>& args : argumentLists) {
        const RunResult run = RunWith(args, kRailTrip);
        const std::string shown = args.back();
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_TRUE(run.err.starts_with("kel-trips: ")) << run.err;
        // The message lists every parameter name so the user can see the valid ones.
        for (const ParameterInfo& info : Parameters) {
            EXPECT_NE(run.err.find(info.name), std::string::npos) << shown << ": " << info.name;
        }
    }
}

TEST(KelTripsRunTest, UnknownOptionsAndUnreadableInputsAreUsageErrors) {
    // A mistyped option, an unknown short option, a missing file, two input files, a directory,
    // job counts outside 1 to 1024, and --jobs with no value.
    const std::vector<std::vector<std::string>> argumentLists = {
        {"--jsn"},
        {"-x"},
        {"/nonexistent/trips.txt"},
        {"one.txt", "two.txt"},
        {testing::TempDir()},
        {"--jobs", "0"},
        {"--jobs", "1025"},
        {"--jobs"},
    };
    for (const std::vector<std::string>& args : argumentLists) {
        const RunResult run = RunWith(args, kRailTrip);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        // Each message names its first argument.
        EXPECT_NE(run.err.find(args[0]), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunWith({"--jobs=1x"}, kRailTrip).err,
              "kel-trips: --jobs needs a whole number of threads from 1 to 1024, got '1x'\n");
}

TEST(KelTripsRunTest, ReadsTheNamedFileOrStandardInputForADash) {
    const std::string path = testing::TempDir() + "kel_trips_run_test_input.txt";
    std::ofstream(path) << kRoadOnlyTrip;
    // A named file is read instead of standard input, so the rail trip given as input is ignored.
    const RunResult fromFile = RunWith({path}, kRailTrip);
    const RunResult fromDash = RunWith({"-"}, kRoadOnlyTrip);
    // "--" ends the options, so the path after it is still read as the input file.
    const RunResult afterDashes = RunWith({"--", path}, kRailTrip);
    std::remove(path.c_str());
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(CsvRows(fromFile.out).at(0).at("kind"), "RoadOnly");
    EXPECT_EQ(fromDash.out, fromFile.out);
    EXPECT_EQ(afterDashes.out, fromFile.out);
}

// Several batches' worth of lines with every kind of row and report in them: rail,
// road-only and bicycle trips, coinciding points, malformed, overlong and skipped lines.
std::string MixedInput() {
    std::string input;
    std::uint32_t state = 12345;
    // next(bound) steps a linear congruential generator and takes the bits above the lowest 8
    // modulo bound, so coordinates stay within 0 to 903 and 0 to 721.
    const auto next = [&state](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    for (int k = 0; k < 20000; ++k) {
        // The tests run in order, so k = 0, divisible by everything, becomes the malformed line.
        if (k % 997 == 0) {
            input += "12 34 oops\n";
        } else if (k % 4099 == 0) {
            // 5000 bytes is over the 4096-byte line limit.
            input += std::string(5000, '7') + "\n";
        } else if (k % 613 == 0) {
            // Adds two lines, a comment and a blank one, that make no row.
            input += "# a comment\n\n";
        } else if (k % 389 == 0) {
            input += "300 300 300 300\n";
        } else {
            input += std::to_string(next(904)) + " " + std::to_string(next(722)) + " " +
                     std::to_string(next(904)) + " " + std::to_string(next(722)) + "\n";
        }
    }
    return input;
}

TEST(KelTripsRunTest, EveryNumberOfJobsWritesTheSameRowsAndReports) {
    const std::string input = MixedInput();
    // RailSpeed 1 km/h makes 0 m/s: every rail trip fails midway.
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{}, {"--json"}, {"--set", "RailSpeed=1"}}) {
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--jobs", "1"});
        const RunResult alone = RunWith(args, input);
        ASSERT_EQ(alone.status, 1);
        // Both kinds of report are present, so the comparisons below cover them.
        ASSERT_NE(alone.err.find(": longer than 4096 bytes"), std::string::npos);
        ASSERT_NE(alone.err.find(": expected"), std::string::npos) << alone.err.substr(0, 200);
        // Two, three and eight threads must give exactly the rows, reports and status of one.
        for (const char* jobs : {"2", "3", "8"}) {
            args.back() = jobs;
            const RunResult together = RunWith(args, input);
            EXPECT_EQ(together.status, alone.status) << jobs;
            EXPECT_TRUE(together.out == alone.out) << jobs << " jobs";
            EXPECT_EQ(together.err, alone.err) << jobs;
        }
    }
}

// Each row of a sweep is the row --set gives at that value, after the value's own column;
// in CSV and JSON, with failing values among them and another parameter --set as well.
TEST(KelTripsRunTest, SweepRowsAreTheSetRowsValueByValue) {
    // One trip of each kind: rail, road-only, bicycle and coinciding points.
    const std::string trips =
        "160 690 470 160\n400 300 460 300\n300 400 320 420\n300 300 300 300\n";
    const struct {
        const char* sweep;
        std::vector<int> values;
    } cases[] = {
        {"RailSpeed=0:4", {0, 1, 2, 3, 4}},
        {"RailSpeed=175:100:-25", {175, 150, 125, 100}},
        {"MaxiFillFactor=-10:30:10", {-10, 0, 10, 20, 30}},
        {"CarRoadEfficiency=$10:$12", {16, 17, 18}},
        {"JunctionDelay=60:60", {60}},
    };
    for (const bool json : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.sweep);
            std::vector<std::string> args = {"--sweep", c.sweep, "--set", "KelRoadSpeed=50"};
            if (json) args.push_back("--json");
            const RunResult swept = RunWith(args, trips);
            ASSERT_EQ(swept.status, 0) << swept.err;
            std::vector<std::string> lines = Lines(swept.out);
            const std::string name = std::string(c.sweep).substr(0, std::string(c.sweep).find('='));
            if (!json) {
                // The CSV header starts with the swept parameter's name, then ox.
                ASSERT_EQ(lines.at(0).substr(0, name.size() + 4), name + ",ox,");
                lines.erase(lines.begin());
            }
            // Four trips times the values, with the trips in the outer loop.
            ASSERT_EQ(lines.size(), 4 * c.values.size());
            std::size_t row = 0;
            for (const std::string& trip : Lines(trips)) {
                for (const int value : c.values) {
                    std::vector<std::string> setArgs = {"--set", "KelRoadSpeed=50", "--set",
                                                        name + "=" + std::to_string(value)};
                    if (json) setArgs.push_back("--json");
                    std::vector<std::string> set = Lines(RunWith(setArgs, trip + "\n").out);
                    // JSON puts the swept value first as a key; CSV puts it as the first cell
                    // before the row that --set gives.
                    const std::string expected = json ? "{\"" + name +
                                                            "\":" + std::to_string(value) + "," +
                                                            set.at(0).substr(1)
                                                      : std::to_string(value) + "," + set.at(1);
                    EXPECT_EQ(lines.at(row), expected) << trip << " at " << value;
                    ++row;
                }
            }
        }
    }
    // The same rows on several threads.
    const std::vector<std::string> args = {"--sweep", "RailSpeed=0:40", "--jobs", "1"};
    // Three threads must give the same sweep rows as one.
    EXPECT_EQ(RunWith({"--sweep", "RailSpeed=0:40", "--jobs", "3"}, trips).out,
              RunWith(args, trips).out);
}

TEST(KelTripsRunTest, BadSweepsAreUsageErrors) {
    const struct {
        const char* sweep;
        const char* message;
    } cases[] = {
        {"RailSpeed=5:1", "the range is empty"},
        {"RailSpeed=1:5:-1", "the range is empty"},
        {"RailSpeed=1:5:0", "the step must not be 0"},
        {"RailSpeed=0:10000", "10001 values, more than the 10000"},
        {"Speed=1:5", "unknown parameter 'Speed'"},
        {"RailSpeed=1", "the range must be From:To or From:To:Step"},
        {"RailSpeed=1:2:3:4", "the range must be From:To or From:To:Step"},
        {"RailSpeed=a:5", "From is not an integer"},
        {"RailSpeed", "--sweep needs Name=From:To"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunWith({"--sweep", c.sweep}, kRailTrip);
        EXPECT_EQ(run.status, 2) << c.sweep;
        EXPECT_EQ(run.out, "") << c.sweep;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // 0:9999 is exactly 10000 values and is accepted even with no input.
    EXPECT_EQ(RunWith({"--sweep", "RailSpeed=0:9999"}, "").status, 0);
    EXPECT_EQ(
        RunWith({"--sweep", "RailSpeed=1:2", "--sweep", "JunctionDelay=5:6"}, kRailTrip).status, 2);
    // The values are 170, 175 and 180; 180 lies outside the range, so a warning is given and the
    // run goes on.
    const RunResult outside = RunWith({"--sweep", "RailSpeed=170:180:5"}, kRailTrip);
    EXPECT_EQ(outside.status, 0);
    EXPECT_NE(outside.err.find("used as given"), std::string::npos);
}

TEST(KelTripsRunTest, HelpExplainsTheToolAndExitsSuccessfully) {
    const RunResult run = RunWith({"--help"}, kRailTrip);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Each of these topics must appear in the help text.
    for (const char* topic : {"Usage: kel-trips", "--set Name=Value", "--json", "kel_online_min",
                              "rail_m", "Exit status", "RailSpeed"}) {
        EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
    }
}

// help2man builds the manual page from these two; the version line names the program.
TEST(KelTripsRunTest, VersionNamesTheProgramAndEndsTheReading) {
    // Once --version is seen, the later unknown option and missing file are never looked at.
    const RunResult run = RunWith({"--version", "--bogus", "no-such-file"}, kRailTrip);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("kel-trips (KEL network demonstrator) ")) << run.out;
    // The only newline is the last character: one line.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
}

// A zone file in the test's temporary folder, removed with the object.
class ZoneFile {
public:
    explicit ZoneFile(const std::string& text)
        : path_(testing::TempDir() + "kel_trips_zones_" + std::to_string(++count_) + ".csv") {
        // Binary mode keeps the text's CR bytes exactly as given.
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~ZoneFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    static inline int count_ = 0;
    std::string path_;
};

TEST(KelTripsMatrixTest, EveryOrderedPairAsTheBatchRowsOfTheSamePairs) {
    // A junction's point, the same point twice under two ids, a bicycle pair, a far corner.
    const ZoneFile zones(
        "id,x,y\r\nNorth,100,200\nSouth yard,500,400\nTwin,300,300\n"
        "Twin 2,300,300\nNear,302,301\n\nCorner,903,721\n");
    const std::vector<std::pair<std::string, std::string>> points = {
        {"North", "100 200"},  {"South yard", "500 400"}, {"Twin", "300 300"},
        {"Twin 2", "300 300"}, {"Near", "302 301"},       {"Corner", "903 721"}};
    std::string trips;
    std::vector<std::string> ids;
    for (const auto& [origin, from] : points) {
        for (const auto& [destination, to] : points) {
            // A zone is never paired with itself.
            if (origin == destination) continue;
            trips += from + " " + to + "\n";
            ids.push_back(origin + "," + destination + ",");
        }
    }
    for (const bool json : {false, true}) {
        std::vector<std::string> args = {"--set", "RailSpeed=60", "--jobs", "1"};
        if (json) args.push_back("--json");
        const RunResult batch = RunWith(args, trips);
        std::vector<std::string> expected = Lines(batch.out);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            // CSV rows start after the header line; JSON has no header.
            std::string& line = expected[k + (json ? 0 : 1)];
            if (json) {
                const std::size_t comma = ids[k].find(',');
                line = "{\"origin\":\"" + ids[k].substr(0, comma) + "\",\"destination\":\"" +
                       ids[k].substr(comma + 1, ids[k].size() - comma - 2) + "\"," + line.substr(1);
            } else {
                line = ids[k] + line;
            }
        }
        if (!json) expected[0] = "origin,destination," + expected[0];
        for (const char* jobs : {"1", "3"}) {
            std::vector<std::string> matrixArgs = {"--matrix",     zones.Path(), "--set",
                                                   "RailSpeed=60", "--jobs",     jobs};
            if (json) matrixArgs.push_back("--json");
            // The matrix takes its trips from the zone file, so standard input is empty.
            const RunResult matrix = RunWith(matrixArgs, "");
            EXPECT_EQ(matrix.status, 0);
            EXPECT_EQ(matrix.err, "");
            EXPECT_EQ(Lines(matrix.out), expected) << (json ? "JSON" : "CSV") << ", jobs " << jobs;
        }
    }
}

TEST(KelTripsMatrixTest, ASweepHeadsEachRowBeforeTheIds) {
    const ZoneFile zones("id,x,y\nA,100,200\nB,500,400\n");
    const RunResult matrix = RunWith({"--matrix", zones.Path(), "--sweep", "RailSpeed=60:61"}, "");
    const std::vector<std::string> lines = Lines(matrix.out);
    // Two ordered pairs times two values, plus the header, give five lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with("RailSpeed,origin,destination,ox,")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("60,A,B,100,200,500,400,")) << lines[1];
    // Values vary fastest: both values for A to B come before B to A.
    EXPECT_TRUE(lines[2].starts_with("61,A,B,")) << lines[2];
    EXPECT_TRUE(lines[4].starts_with("61,B,A,")) << lines[4];
}

TEST(KelTripsMatrixTest, BadZoneFilesStopBeforeAnyRowWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::string overlong = "id,x,y\nA,1,2\n" + std::string(5000, 'Z') + ",3,4\n";
    // The id is 65 characters, one more than allowed.
    const std::string longId = "id,x,y\n" + std::string(65, 'i') + ",1,2\n";
    const Case cases[] = {
        {"", "line 1: expected the header id,x,y"},
        {"A,1,2\n", "line 1: expected the header id,x,y, got A,1,2"},
        {"id,x,y\nA,1,2\nA,3,4\n", "line 3: the id 'A' is also on line 2"},
        {"id,x,y\nA,1\n", "line 2: expected id,x,y: A,1"},
        {"id,x,y\nA,1,2,3\n", "line 2: expected id,x,y: A,1,2,3"},
        {"id,x,y\nA,one,2\n", "line 2: x is not an integer: one"},
        {"id,x,y\nA,1,40000\n", "line 2: y is out of range 0 to 32767: 40000"},
        {"id,x,y\nA,-1,2\n", "line 2: x is out of range 0 to 32767: -1"},
        {"id,x,y\n,1,2\n", "line 2: the id is empty"},
        {overlong.c_str(), "line 3: longer than 4096 bytes"},
        {longId.c_str(), "line 2: the id is longer than 64 characters"},
    };
    for (const Case& c : cases) {
        const ZoneFile zones(c.text);
        const RunResult run = RunWith({"--matrix", zones.Path()}, "");
        EXPECT_EQ(run.status, kExitUsageError) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        EXPECT_EQ(run.err, "kel-trips: zone file '" + zones.Path() + "', " + c.error + "\n");
    }
    EXPECT_EQ(RunWith({"--matrix", "/nonexistent/zones.csv"}, "").status, kExitUsageError);
    // With --matrix, a trips file as well is a usage error.
    EXPECT_EQ(RunWith({"--matrix", "z.csv", "trips.txt"}, "").status, kExitUsageError);
}

}  // namespace
}  // namespace kel
