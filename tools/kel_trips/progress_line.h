// The progress of a long run on standard error, when that is a terminal: one line, redrawn
// a few times a second in place, with the trips or pairs done, the rate and, where the
// total is known, the share done and the time left; cleared at the end. It appears only
// once the run has taken a second, so short runs leave the terminal as it was.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace kel::trips {

class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    // unit names what is counted ("trips", "pairs"). total is the count when known.
    ProgressLine(std::ostream* err, std::string unit, std::optional<std::uint64_t> total,
                 Clock::time_point start = Clock::now());
    // Clears the line.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // done so far; share (0 to 1) of the whole, when known another way than by count
    // (the bytes of an input file read).
    void Update(std::uint64_t done, std::optional<double> share = std::nullopt,
                Clock::time_point now = Clock::now());
    // Takes the line off the terminal before other text is written there; the next update
    // draws it again.
    void Clear();

    // The text for a state of the run, for tests and for drawing.
    static std::string Text(std::uint64_t done, std::optional<std::uint64_t> total,
                            std::optional<double> share, double seconds, const std::string& unit);

private:
    std::ostream* err_;  // null when no line is shown
    std::string unit_;
    std::optional<std::uint64_t> total_;
    Clock::time_point start_;
    Clock::time_point lastDrawn_{};
    std::size_t shownWidth_ = 0;
};

}  // namespace kel::trips
