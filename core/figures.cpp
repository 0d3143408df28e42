// Every formula is written as a sequence of statements in the order it reads, left to
// right and innermost brackets first: each real operation is rounded on its own, and the
// first division that fails decides the message, so no two operations that can fail may
// share one expression (C++ leaves the order of the operands of + unspecified).
#include "figures.h"

#include "checked_int.h"
#include "extended.h"
#include "field_text.h"

namespace kel {
namespace {

using P = Parameter;

const Extended kKmhPerMetrePerSecond = Extended::Ratio(36, 10);
const Extended kRoadDetourFactor = Extended::Ratio(12, 10);
const Extended kSecondsPerMinute = Extended(60);
const Extended kPercent = Extended(100);
constexpr std::int32_t kCarSeats = 4;
constexpr std::int32_t kMaxiSeats = 10;

void AppendLitres(FieldText& text, std::int32_t millilitres) {
    const std::int64_t amount = millilitres;
    const std::int64_t magnitude = amount < 0 ? -amount : amount;
    const std::int64_t fraction = magnitude % 1000;
    if (amount < 0) text << "-";
    text << magnitude / 1000 << ",";
    if (fraction < 100) text << "0";
    if (fraction < 10) text << "0";
    text << fraction;
}

void WriteTime(TextSink& sink, OutputField field, const char* mode, std::int32_t minutes,
               const char* unit) {
    if (!sink.NeedsTexts()) return sink.Write(field, {});
    FieldText text;
    text << "Travel Time by " << mode << " = " << minutes << unit;
    sink.Write(field, text.View());
}

void WriteEnergy(TextSink& sink, OutputField field, const char* mode, std::int32_t millilitres) {
    if (!sink.NeedsTexts()) return sink.Write(field, {});
    FieldText text;
    text << "Energy Consumption by " << mode << " = ";
    AppendLitres(text, millilitres);
    text << " liter";
    sink.Write(field, text.View());
}

void WriteLength(TextSink& sink, OutputField field, const char* name, std::int32_t metres) {
    if (!sink.NeedsTexts()) return sink.Write(field, {});
    FieldText text;
    text << name << ": " << metres << " m";
    sink.Write(field, text.View());
}

// A term computed now whose failure, if any, is kept to be raised where it is used.
template <typename Compute>
FigureTerms::Term Deferred(Compute compute) {
    try {
        return {compute(), {}};
    } catch (const Failure& failure) {
        return {Extended(0), failure.what()};
    }
}

// Passengers of a vehicle with the given seats at the given fill factor in per cent.
Extended Passengers(std::int32_t seats, std::int32_t fillFactor) {
    return Extended(CheckedMul(seats, fillFactor)) / kPercent;
}

// A road-only trip: road on the direct distance, speeds kept fractional.
void RoadOnlyFigures(TripState& t, const FigureTerms& terms, TextSink& sink) {
    const AssumptionSet& a = terms.Assumptions();
    t.RoadLength = Round(Extended(t.DirectDistance) * kRoadDetourFactor);
    const Extended road(t.RoadLength);
    const char* unit = " Min.";

    t.CarTravelTime = Round(road / terms.carRoadSpeed / kSecondsPerMinute);
    WriteTime(sink, OutputField::CarTime, "Car", t.CarTravelTime, unit);

    t.KelTravelTime = Round(road / terms.kelRoadSpeed / kSecondsPerMinute);
    WriteTime(sink, OutputField::KelTime, "Kel", t.KelTravelTime, unit);

    // The detour factor is a real multiplier here; the maxi energy below divides the
    // integer product instead. The two differ in the last bit at some lengths.
    const Extended maxiRoad = road * terms.maxiDetour;
    t.MaxiTravelTime = Round(maxiRoad / terms.maxiRoadSpeed / kSecondsPerMinute);
    WriteTime(sink, OutputField::MaxiTime, "Maxi-kel", t.MaxiTravelTime, unit);

    const Extended carFuel = road / Extended(a[P::CarRoadEfficiency]);
    t.CarEnergy = Round(carFuel / terms.carPassengers.Get());
    WriteEnergy(sink, OutputField::CarEnergy, "Car", t.CarEnergy);

    const Extended kelFuel = road / Extended(a[P::KelRoadEfficiency]);
    t.KelEnergy = Round(kelFuel / terms.carPassengers.Get());
    WriteEnergy(sink, OutputField::KelEnergy, "Kel", t.KelEnergy);

    const std::int32_t maxiRoadProduct = CheckedMul(t.RoadLength, a[P::MaxiDetourFactor]);
    const Extended maxiFuel =
        Extended(maxiRoadProduct) / kPercent / Extended(a[P::MaxiRoadEfficiency]);
    t.MaxiEnergy = Round(maxiFuel / terms.maxiPassengers.Get());
    WriteEnergy(sink, OutputField::MaxiEnergy, "Maxi-kel", t.MaxiEnergy);

    WriteLength(sink, OutputField::RoadLength, "Road", t.RoadLength);
    WriteLength(sink, OutputField::RailLength, "Rail", 0);
}

std::int32_t WholeMetresPerSecond(std::int32_t kmh) {
    return Round(Extended(kmh) / kKmhPerMetrePerSecond);
}

// A rail trip: road on the access and egress legs, speeds rounded to whole m/s first.
void RailFigures(TripState& t, const FigureTerms& terms, TextSink& sink) {
    const AssumptionSet& a = terms.Assumptions();
    const Extended& carRoadMs = terms.carRoadMs;
    const Extended& carHighwayMs = terms.carHighwayMs;
    const Extended& kelRoadMs = terms.kelRoadMs;
    const Extended& railMs = terms.railMs;

    t.RoadLength =
        Round(Extended(CheckedAdd(t.AccessDistance, t.EgressDistance)) * kRoadDetourFactor);
    const Extended road(t.RoadLength);
    const Extended rail(t.RailLength);
    // One junction delay more than the junctions on the route; left unrounded.
    const Extended junctionMinutes =
        Extended(CheckedMul(t.RouteCount + 1, a[P::JunctionDelay])) / kSecondsPerMinute;
    const char* unit = " min";

    // The car drives the rail route's length too: part of it on the highway.
    const std::int32_t highwayFactor = a[P::HighwayRailFactor];
    const Extended carRoadSeconds = road / carRoadMs;
    const std::int32_t railByRoad = CheckedMul(CheckedSub(100, highwayFactor), t.RailLength);
    const Extended carRailByRoadSeconds = Extended(railByRoad) / kPercent / carRoadMs;
    const std::int32_t railByHighway = CheckedMul(t.RailLength, highwayFactor);
    const Extended carHighwaySeconds = Extended(railByHighway) / kPercent / carHighwayMs;
    t.CarTravelTime =
        Round((carRoadSeconds + carRailByRoadSeconds + carHighwaySeconds) / kSecondsPerMinute);
    WriteTime(sink, OutputField::CarTime, "Car", t.CarTravelTime, unit);

    const Extended kelRoadSeconds = road / kelRoadMs;
    const Extended railSeconds = rail / railMs;
    t.KelTravelTime = Round((kelRoadSeconds + railSeconds) / kSecondsPerMinute + junctionMinutes);
    t.KelOnLineTime = Round(railSeconds / kSecondsPerMinute + junctionMinutes);
    if (sink.NeedsTexts()) {
        FieldText kelTime;
        kelTime << "Travel Time by Kel = " << t.KelTravelTime << unit << " (" << t.KelOnLineTime
                << " = On-Line)";
        sink.Write(OutputField::KelTime, kelTime.View());
    } else {
        sink.Write(OutputField::KelTime, {});
    }

    const std::int32_t maxiRoadProduct = CheckedMul(t.RoadLength, a[P::MaxiDetourFactor]);
    const Extended maxiRoadSeconds = Extended(maxiRoadProduct) / terms.maxiSpeedProduct.Get();
    t.MaxiTravelTime = Round((maxiRoadSeconds + railSeconds) / kSecondsPerMinute + junctionMinutes);
    WriteTime(sink, OutputField::MaxiTime, "Maxi-kel", t.MaxiTravelTime, unit);

    // The whole rail length counts at highway efficiency for the car.
    const Extended carRoadFuel = road / Extended(a[P::CarRoadEfficiency]);
    const Extended carHighwayFuel = rail / Extended(a[P::CarHighwayEfficiency]);
    const Extended carPassengers = terms.carPassengers.Get();
    t.CarEnergy = Round((carRoadFuel + carHighwayFuel) / carPassengers);
    WriteEnergy(sink, OutputField::CarEnergy, "Car", t.CarEnergy);

    const Extended kelRoadFuel = road / Extended(a[P::KelRoadEfficiency]);
    const Extended kelRailFuel =
        rail / Extended(a[P::KelRailEfficiency]) * Extended(a[P::KelTrainFactor]) / kPercent;
    t.KelEnergy = Round((kelRoadFuel + kelRailFuel) / carPassengers);
    WriteEnergy(sink, OutputField::KelEnergy, "Kel", t.KelEnergy);

    const Extended maxiRoadFuel =
        Extended(maxiRoadProduct) / kPercent / Extended(a[P::MaxiRoadEfficiency]);
    const Extended maxiRailFuel =
        rail / Extended(a[P::MaxiRailEfficiency]) * Extended(a[P::MaxiTrainFactor]) / kPercent;
    const Extended maxiPassengers = terms.maxiPassengers.Get();
    t.MaxiEnergy = Round((maxiRoadFuel + maxiRailFuel) / maxiPassengers);
    WriteEnergy(sink, OutputField::MaxiEnergy, "Maxi-kel", t.MaxiEnergy);

    WriteLength(sink, OutputField::RoadLength, "Road", t.RoadLength);
    WriteLength(sink, OutputField::RailLength, "Rail", t.RailLength);
}

}  // namespace

FigureTerms::FigureTerms(const AssumptionSet& assumptions) : assumptions_(assumptions) {
    const AssumptionSet& a = assumptions_;
    carRoadSpeed = Extended(a[P::CarRoadSpeed]) / kKmhPerMetrePerSecond;
    kelRoadSpeed = Extended(a[P::KelRoadSpeed]) / kKmhPerMetrePerSecond;
    maxiDetour = Extended(a[P::MaxiDetourFactor]) / kPercent;
    maxiRoadSpeed = Extended(a[P::MaxiRoadSpeed]) / kKmhPerMetrePerSecond;
    carRoadMs = Extended(WholeMetresPerSecond(a[P::CarRoadSpeed]));
    carHighwayMs = Extended(WholeMetresPerSecond(a[P::CarHighwaySpeed]));
    kelRoadMs = Extended(WholeMetresPerSecond(a[P::KelRoadSpeed]));
    railMs = Extended(WholeMetresPerSecond(a[P::RailSpeed]));
    maxiRoadMs = WholeMetresPerSecond(a[P::MaxiRoadSpeed]);
    maxiSpeedProduct = Deferred([&] { return Extended(CheckedMul(maxiRoadMs, 100)); });
    carPassengers = Deferred([&] { return Passengers(kCarSeats, a[P::CarFillFactor]); });
    maxiPassengers = Deferred([&] { return Passengers(kMaxiSeats, a[P::MaxiFillFactor]); });
}

Extended FigureTerms::Term::Get() const {
    if (!failure.empty()) throw Failure(failure);
    return value;
}

void ComputeFigures(TripKind kind, TripState& trip, const FigureTerms& terms, TextSink& sink) {
    if (kind == TripKind::Rail) {
        RailFigures(trip, terms, sink);
    } else if (kind == TripKind::RoadOnly) {
        RoadOnlyFigures(trip, terms, sink);
    }
}

void ComputeFigures(TripKind kind, TripState& trip, const AssumptionSet& assumptions,
                    TextSink& sink) {
    ComputeFigures(kind, trip, FigureTerms(assumptions), sink);
}

std::string FormatLitres(std::int32_t millilitres) {
    FieldText text;
    AppendLitres(text, millilitres);
    return std::string(text.View());
}

}  // namespace kel
