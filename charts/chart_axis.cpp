#include "charts/chart_axis.h"

#include <algorithm>
#include <cstdlib>

#include "charts/concat.h"

namespace kel::charts {
namespace {

// Above this a value is its own round value: the next candidate would not fit.
constexpr std::int64_t kLargestRounded = 800'000'000'000'000'000;

// Steps between ticks: 1, 2, 2.5 and 5 times a power of ten, whole numbers only.
std::vector<std::int64_t> TickSteps(std::int64_t span) {
    std::vector<std::int64_t> steps;
    for (std::int64_t power = 1; power <= span && power <= kLargestRounded / 10; power *= 10) {
        for (const std::int64_t tenths : {10, 20, 25, 50}) {
            if (tenths * power % 10 == 0) steps.push_back(tenths * power / 10);
        }
    }
    if (steps.empty()) steps.push_back(1);
    return steps;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

std::int64_t TickCount(std::int64_t low, std::int64_t high, std::int64_t step) {
    return FloorDiv(high, step) - CeilDiv(low, step) + 1;
}

// The step whose ticks over [low, high] come nearest to the wanted number, from two to
// ten of them; the smaller step where two come as near.
std::int64_t TickStep(std::int64_t low, std::int64_t high, std::int64_t wanted) {
    const std::vector<std::int64_t> steps = TickSteps(high - low);
    std::int64_t best = steps.back();
    std::int64_t bestScore = -1;
    for (const std::int64_t step : steps) {
        const std::int64_t count = TickCount(low, high, step);
        if (count < 2 || count > 10) continue;
        const std::int64_t score = std::llabs(count - wanted);
        if (bestScore < 0 || score < bestScore) {
            best = step;
            bestScore = score;
        }
    }
    return best;
}

std::vector<std::int64_t> Multiples(std::int64_t low, std::int64_t high, std::int64_t step) {
    std::vector<std::int64_t> ticks;
    for (std::int64_t k = CeilDiv(low, step); k <= FloorDiv(high, step); ++k) {
        ticks.push_back(k * step);
    }
    return ticks;
}

// An end that is no tick is labelled as well, unless it would crowd the tick beside it.
void AddEnds(ChartAxis& axis, std::int64_t step) {
    const std::int64_t room = step * 2 / 5;
    if (axis.ticks.front() != axis.low && axis.ticks.front() - axis.low >= room) {
        axis.ticks.insert(axis.ticks.begin(), axis.low);
    }
    if (axis.ticks.back() != axis.high && axis.high - axis.ticks.back() >= room) {
        axis.ticks.push_back(axis.high);
    }
}

// Every label with as many decimals as the most exact of them needs.
void Label(ChartAxis& axis, std::int64_t unit) {
    int decimals = 0;
    for (const std::int64_t tick : axis.ticks)
        decimals = std::max(decimals, DecimalsNeeded(tick, unit));
    axis.labels.clear();
    for (const std::int64_t tick : axis.ticks)
        axis.labels.push_back(UnitText(tick, unit, decimals));
}

}  // namespace

std::int64_t RoundValueAtOrAbove(std::int64_t value) {
    if (value <= 1) return 1;
    if (value > kLargestRounded) return value;
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t tenths : {10, 15, 20, 25, 30, 40, 50, 60, 80}) {
            if (tenths * power % 10 != 0) continue;
            const std::int64_t candidate = tenths * power / 10;
            if (candidate >= value) return candidate;
        }
    }
}

ChartAxis SweptAxis(std::int64_t lowest, std::int64_t highest) {
    ChartAxis axis;
    axis.low = lowest;
    axis.high = highest;
    if (lowest == highest) {
        axis.low = lowest - 1;
        axis.high = highest + 1;
    }
    const std::int64_t step = TickStep(axis.low, axis.high, 7);
    axis.ticks = Multiples(axis.low, axis.high, step);
    AddEnds(axis, step);
    Label(axis, 1);
    return axis;
}

ChartAxis FigureAxis(const FigureExtent& extent, std::int64_t unit) {
    ChartAxis axis;
    axis.low = 0;
    axis.high = 1;
    if (extent.highest) {
        axis.high = RoundValueAtOrAbove(std::max<std::int64_t>(*extent.highest, 1));
        if (extent.highestInUse && *extent.highestInUse > 0) {
            axis.high = std::min(axis.high, RoundValueAtOrAbove(3 * *extent.highestInUse));
        }
    }
    if (extent.lowest && *extent.lowest < 0) axis.low = -RoundValueAtOrAbove(-*extent.lowest);
    const std::int64_t step = TickStep(axis.low, axis.high, 5);
    axis.ticks = Multiples(axis.low, axis.high, step);
    AddEnds(axis, step);
    Label(axis, unit);
    return axis;
}

int DecimalsNeeded(std::int64_t value, std::int64_t unit) {
    int decimals = 0;
    for (std::int64_t scale = unit; scale > 1 && value % scale != 0; scale /= 10) ++decimals;
    return decimals;
}

std::string UnitText(std::int64_t value, std::int64_t unit, int decimals) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const auto divisor = static_cast<std::uint64_t>(unit);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / divisor);
    if (decimals <= 0) return text;
    // The fraction in full, as many digits as the unit has zeros, then as many as asked.
    std::string fraction = std::to_string(magnitude % divisor + divisor).substr(1);
    return Concat(text, ",", fraction.substr(0, static_cast<std::size_t>(decimals)));
}

}  // namespace kel::charts
