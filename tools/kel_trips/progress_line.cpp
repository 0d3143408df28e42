/*
 * Formats and draws a one-line status on the error stream. Update draws nothing until one second
 * after start_, and then at most every 250 ms. Clear blanks the line and resets shownWidth_ to 0,
 * so the next Update draws at once.
 */
#include "kel_trips/progress_line.h"

#include <cstdio>

namespace kel::trips {
namespace {

constexpr auto kShowAfter = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(250);

// 1234567 → "1,234,567".
std::string Grouped(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A comma goes before each digit that has a multiple of three digits after it; for seven
        // digits that is before indexes 1 and 4.
        if (k > 0 && (digits.size() - k) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[k]);
    }
    return grouped;
}

std::string Duration(double seconds) {
    // Rounds to whole seconds and shows minutes:seconds with no hours, so 3725.4 s gives "62:05".
    const auto whole = static_cast<std::uint64_t>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(whole / 60),
                  static_cast<unsigned long long>(whole % 60));
    return text;
}

std::string Rate(double perSecond) {
    char text[32];
    if (perSecond >= 1e6) {
        std::snprintf(text, sizeof text, "%.1f M/s", perSecond / 1e6);
    } else if (perSecond >= 1e3) {
        std::snprintf(text, sizeof text, "%.1f k/s", perSecond / 1e3);
    } else {
        // 999.6 per second prints as "1000/s", because rounding happens after the unit is chosen.
        std::snprintf(text, sizeof text, "%.0f/s", perSecond);
    }
    return text;
}

}  // namespace

ProgressLine::ProgressLine(std::ostream* err, std::string unit, std::optional<std::uint64_t> total,
                           Clock::time_point start)
    : err_(err), unit_(std::move(unit)), total_(total), start_(start) {}

ProgressLine::~ProgressLine() { Clear(); }

std::string ProgressLine::Text(std::uint64_t done, std::optional<std::uint64_t> total,
                               std::optional<double> share, double seconds,
                               const std::string& unit) {
    std::string text = Grouped(done);
    if (total) text.append(" of ").append(Grouped(*total));
    text.append(" ").append(unit);
    // A known nonzero total replaces any share the caller passed, while a total of 0 keeps it.
    if (total && *total > 0) share = static_cast<double>(done) / static_cast<double>(*total);
    if (share) {
        char percent[16];
        std::snprintf(percent, sizeof percent, " (%.0f %%)", *share * 100);
        text += percent;
    }
    if (seconds > 0) text.append(", ").append(Rate(static_cast<double>(done) / seconds));
    if (share && *share > 0 && *share < 1) {
        // The time left assumes the rate so far: 30 s at 25 % gives 90 s, shown as "1:30 left".
        text.append(", ").append(Duration(seconds * (1 - *share) / *share)).append(" left");
    }
    return text;
}

void ProgressLine::Update(std::uint64_t done, std::optional<double> share, Clock::time_point now) {
    if (err_ == nullptr || now - start_ < kShowAfter) return;
    // A line not yet shown is drawn at once, without waiting for the redraw interval.
    if (shownWidth_ != 0 && now - lastDrawn_ < kRedrawEvery) return;
    lastDrawn_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const std::string text = Text(done, total_, share, seconds, unit_);
    // Spaces cover what a longer previous text left. For example, 30 characters after 34 gives 4
    // spaces.
    const std::size_t pad = shownWidth_ > text.size() ? shownWidth_ - text.size() : 0;
    *err_ << '\r' << text << std::string(pad, ' ') << std::flush;
    shownWidth_ = text.size();
}

void ProgressLine::Clear() {
    if (err_ == nullptr || shownWidth_ == 0) return;
    *err_ << '\r' << std::string(shownWidth_, ' ') << '\r' << std::flush;
    shownWidth_ = 0;
}

}  // namespace kel::trips
