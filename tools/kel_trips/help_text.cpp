/*
 * Builds the --help text from two fixed raw strings with the generated parameter lines between
 * them. The options, limits and exit statuses in the fixed text are literals, so a change to
 * argument parsing, line reading or exit codes must be repeated here by hand. Only the parameter
 * section follows the parameter table by itself.
 */
#include "kel_trips/help_text.h"

#include "kel_trips/parameter_list.h"

namespace kel::trips {
namespace {

// Ends with the "Parameters" heading so that the lines of DescribeParameters come directly under
// it. The 4096-byte limit stated here repeats kMaxLineBytes as a literal, and the 10000 values and
// 64 characters are likewise typed in.
constexpr const char* kUsage = R"(Usage: kel-trips [OPTION]... [FILE]

Computes the route and the mode comparison figures of "Show Route" for many trips,
without drawing, and prints one table row per trip.

Input (FILE, or standard input when FILE is absent or is -):
  One trip a line: OX OY DX DY, the origin and destination map points, separated by
  blanks or commas, e.g. "160 690 470 160", "160,690,470,160" or "160, 690, 470, 160".
  Each value is a decimal integer from 0 to 32767, with or without a sign ("+5" and
  "-0" are read as 5 and 0). Blank lines and lines whose first non-blank character
  is "#" are skipped; a CR at the end of a line and a UTF-8 byte-order mark at the
  start of the input are ignored. A line longer than 4096 bytes is reported as
  malformed without being read.

Options:
  --set Name=Value  Change one assumption (repeatable; also --set=Name=Value).
                    Value is an integer, decimal or hexadecimal after "$", "x" or
                    "0x" (e.g. --set RailSpeed=60, --set 'KelRoadSpeed=$9'). A value
                    outside the parameter's range is used as given, with a warning.
  --json            Print one JSON object a line instead of CSV.
  --sweep Name=From:To[:Step]
                    Compute every trip once for each value of one parameter, From to
                    To inclusive in steps of Step (default 1; may be negative; at most
                    10000 values), one row a value; the value heads each row in a
                    column named after the parameter. --set still sets the others
                    (a --set of the swept parameter itself is overridden).
  --matrix ZONES    Compute every ordered pair of different zones instead of reading
                    trips: ZONES is a CSV file with the header id,x,y and one zone a
                    row (an id without a comma, up to 64 characters, each id once; x
                    and y as the trip lines read them). Origins come in file order,
                    for each the destinations in file order; each row begins with
                    origin,destination (after the swept value in a sweep). A bad zone
                    file is reported by line before any row is written (status 2).
  --jobs N          Compute rows on N threads (default: one per processor core). The
                    output is the same, row for row and byte for byte, for every N.
  --progress        Show the progress of a run that takes more than a second on
                    standard error (the lines or pairs done, the rate, and where the
                    total is known the share done and the time left), as it is shown
                    by default when standard error is a terminal.
  --no-progress     Never show it.
  -h, --help        Print this help and exit.
  --version         Print the program's name and version and exit.
  --                Treat every later argument as the input file.

Parameters (range, default):
)";

// The leading newline leaves a blank line between the last parameter line and this section.
constexpr const char* kColumns = R"(
Output columns (CSV with a header row; the same keys in JSON):
  ox,oy,dx,dy       The trip's points as read.
  entry,exit        The junctions where the trip enters and leaves the rail network.
  route             The junctions of the rail route, two digits each; empty when entry
                    and exit are the same junction.
  kind              Bicycle, RoadOnly or Rail.
  direct_m          Straight distance from origin to destination, metres.
  access_m          Origin to entry junction, metres.
  egress_m          Exit junction to destination, metres.
  road_m            Road length of the figures; only for RoadOnly and Rail trips.
  rail_m            Rail length of the route between entry and exit. It is present
                    whenever the route was looked up, also for Bicycle and RoadOnly
                    trips, whose figures do not use it (a RoadOnly trip's texts
                    show "Rail: 0 m").
  car_min           Travel time by car, minutes.
  kel_min           Travel time by kel, minutes.
  kel_online_min    The part of kel_min on the rail network; only for Rail trips.
  maxi_min          Travel time by maxi-kel, minutes.
  car_ml,kel_ml,maxi_ml
                    Energy per passenger by car, kel and maxi-kel, millilitres.
  error             Why the calculation stopped, e.g. "Invalid floating point
                    operation" when origin and destination coincide; empty otherwise.
  A figure that was not computed is empty (null in JSON). A Bicycle trip has no
  figures. When a calculation stops midway, the figures computed before it remain.
  When the route cannot be planned, every column after dy is empty except error.
  JSON objects also have "writes": the [field, text] pairs of the texts the
  calculation wrote, in order, e.g. ["Edit6","Travel Time by Car = 65 min"].

Exit status:
  0  All lines were read (calculation errors are reported in the error column).
  1  Some lines were malformed; each was reported on standard error with its line
     number and skipped, and the other lines were processed.
  2  Bad command line (unknown option, unknown parameter, malformed --set, more
     than one file), in which case nothing is written to standard output, or the
     input could not be opened or read.
  3  The output could not be written (for example a full disk); the cause is
     reported on standard error. A reader that closes the pipe early (kel-trips
     ... | head) ends the run without a message.
)";

}  // namespace

// Each part ends in a newline, so plain concatenation gives whole lines. If there were no
// parameters, the heading would be followed directly by the blank line of kColumns.
std::string HelpText() { return kUsage + DescribeParameters() + kColumns; }

}  // namespace kel::trips
