/*
 * Turns the text of a --sweep option into the list of values one parameter takes, or into a
 * message saying why it cannot. ParseSweep looks up the name before the '=', splits the rest at
 * colons, reads each number as --set does, checks the step and the range, and expands From to To
 * into explicit values. Each failure comes back through Error with only the message set. Values
 * outside the parameter's range give a warning beside a usable sweep, not an error.
 */
#include "kel_trips/sweep.h"

#include <algorithm>
#include <utility>

#include "kel_trips/echoed_text.h"

namespace kel::trips {
namespace {

ParsedSweep Error(std::string message) {
    ParsedSweep parsed;
    parsed.error = std::move(message);
    return parsed;
}

// Every colon ends a part, so "1::5" keeps an empty middle part and text without a colon is one
// part; nothing is dropped, so the count check below sees every colon.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t colon; (colon = text.find(':')) != std::string_view::npos;) {
        parts.push_back(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace

ParsedSweep ParseSweep(std::string_view text) {
    // The echoed option is built once and starts each later message.
    const std::string shown = "--sweep " + EchoedText(std::string(text));
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return Error("--sweep needs Name=From:To or Name=From:To:Step, got '" +
                     EchoedText(std::string(text)) + "'");
    }
    const std::string_view name = text.substr(0, equals);
    const std::optional<Parameter> parameter = ParameterNamed(name);
    if (!parameter) {
        ParsedSweep unknown =
            Error("unknown parameter '" + EchoedText(std::string(name)) + "' in " + shown);
        // The flag lets the caller tell an unknown name apart from a badly formed range.
        unknown.unknownParameter = true;
        return unknown;
    }
    const std::vector<std::string_view> parts = SplitAtColons(text.substr(equals + 1));
    if (parts.size() < 2 || parts.size() > 3) {
        return Error(shown + ": the range must be From:To or From:To:Step");
    }
    // Held as 64-bit so that To minus From and k times Step cannot overflow even at the ends of
    // the 32-bit range; Step stays 1 when only From:To is given.
    std::int64_t numbers[3] = {0, 0, 1};
    const char* const roles[3] = {"From", "To", "Step"};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::optional<std::int32_t> number = ParseFieldText(parts[k]);
        if (!number) {
            return Error(shown + ": " + roles[k] + " is not an integer: '" +
                         EchoedText(std::string(parts[k])) + "'");
        }
        numbers[k] = *number;
    }
    const auto [from, to, step] = numbers;
    if (step == 0) return Error(shown + ": the step must not be 0");
    if ((step > 0 && from > to) || (step < 0 && from < to)) {
        return Error(shown + ": the range is empty (a step of " + std::to_string(step) +
                     " never goes from " + std::to_string(from) + " to " + std::to_string(to) +
                     ")");
    }
    // The last value need not equal To: 1:10:3 gives 9/3+1 = 4 values (1, 4, 7, 10), but 1:10:4
    // gives 9/4+1 = 3 values (1, 5, 9); 10:1:-3 gives 4 values (10, 7, 4, 1).
    const std::int64_t count = (to - from) / step + 1;
    if (count > kMaxSweepValues) {
        return Error(shown + ": " + std::to_string(count) + " values, more than the " +
                     std::to_string(kMaxSweepValues) + " a sweep may have");
    }
    ParsedSweep parsed;
    Sweep sweep;
    sweep.parameter = *parameter;
    const ParameterInfo& info = InfoOf(*parameter);
    sweep.name = info.name;
    for (std::int64_t k = 0; k < count; ++k) {
        sweep.values.push_back(static_cast<std::int32_t>(from + k * step));
    }
    // The values run in one direction, so the first and last are the extremes whichever way the
    // step goes.
    const std::int32_t lowest = std::min(sweep.values.front(), sweep.values.back());
    const std::int32_t highest = std::max(sweep.values.front(), sweep.values.back());
    if (lowest < info.minimum || highest > info.maximum) {
        parsed.warning = std::string(info.name) + " values from " + std::to_string(lowest) +
                         " to " + std::to_string(highest) + " reach outside the range " +
                         std::to_string(info.minimum) + " to " + std::to_string(info.maximum) +
                         "; they are used as given";
    }
    parsed.sweep = std::move(sweep);
    return parsed;
}

}  // namespace kel::trips
