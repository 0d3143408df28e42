// The exit statuses of the command-line tools, kel-trips and kel-chart, declared once so
// that a script tells the same outcomes apart the same way for both.
#pragma once

namespace kel {

inline constexpr int kExitSuccess = 0;
// The run went to its end without doing all it was asked, and said why on standard error:
// kel-trips skipped malformed lines; kel-chart had no figures to draw or could not write
// its file (an earlier file stays as it was).
inline constexpr int kExitFailure = 1;
// A bad command line, or an input that could not be opened or read: nothing was done.
inline constexpr int kExitUsageError = 2;
// kel-trips's standard output could not be written; the rows written before it stand.
inline constexpr int kExitWriteError = 3;

}  // namespace kel
