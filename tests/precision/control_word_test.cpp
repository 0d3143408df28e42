// The x87 backend against a lowered or redirected x87 control word. This program is
// linked with -mpc64, so it starts at 53-bit precision, as any program linked that way
// would; the core tests linked into it check the figures themselves. Here the word is
// also changed while the program runs, as a library might do, and every figure of many
// trips must stay the same and the caller's word must be left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/assumptions.h"
#include "core/failure.h"
#include "core/figures.h"
#include "core/junction_network.h"
#include "core/trip_classification.h"

namespace kel {
namespace {

std::uint16_t ControlWord() {
    std::uint16_t word;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

void SetControlWord(std::uint16_t word) { __asm__ __volatile__("fldcw %0" : : "m"(word)); }

class TextCollector : public TextSink {
public:
    void Write(OutputField, std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// Every text "Show Route" writes for a spread of trips under a few assumption sets,
// failures included, and a block of map distances.
std::vector<std::string> Figures() {
    TextCollector out;
    for (std::int32_t dx = 0; dx < 120; ++dx) {
        for (std::int32_t dy = 0; dy < 120; ++dy) {
            out.texts.push_back(std::to_string(MapDistance(0, 0, dx, dy)));
        }
    }
    const std::int32_t speeds[] = {40, 9, 27, 117};
    for (const std::int32_t speed : speeds) {
        AssumptionSet assumptions = AssumptionSet::Defaults();
        assumptions.Set(Parameter::RailSpeed, speed);
        assumptions.Set(Parameter::CarRoadSpeed, speed + 18);
        for (std::int32_t o = 0; o < 400; o += 23) {
            TripState trip;
            trip.OriginPoint = {40 + o * 2, 700 - o};
            trip.DestinationPoint = {880 - o, 30 + o};
            try {
                ComputeFigures(PlanTrip(trip), trip, assumptions, out);
            } catch (const Failure& failure) {
                out.texts.push_back(failure.what());
            }
        }
    }
    return out.texts;
}

TEST(ControlWordTest, ProgramStartsWithLoweredPrecision) {
    EXPECT_EQ(ControlWord() & 0x0300, 0x0200) << "-mpc64 did not take effect";
}

TEST(ControlWordTest, FiguresIgnoreTheControlWordAndLeaveItAsFound) {
    const std::uint16_t atStart = ControlWord();
    const std::vector<std::string> reference = Figures();
    const struct {
        const char* name;
        std::uint16_t word;
    } words[] = {
        {"64-bit, to nearest", 0x037F}, {"24-bit, to nearest", 0x007F},  {"53-bit, upward", 0x0A7F},
        {"64-bit, downward", 0x077F},   {"53-bit, toward zero", 0x0E7F},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.name);
        SetControlWord(w.word);
        const std::vector<std::string> figures = Figures();
        const std::uint16_t after = ControlWord();
        SetControlWord(atStart);
        EXPECT_EQ(after, w.word);
        EXPECT_EQ(figures, reference);
    }
}

}  // namespace
}  // namespace kel
