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
    FieldText text;
    text << "Travel Time by " << mode << " = " << minutes << unit;
    sink.Write(field, text.View());
}

void WriteEnergy(TextSink& sink, OutputField field, const char* mode, std::int32_t millilitres) {
    FieldText text;
    text << "Energy Consumption by " << mode << " = ";
    AppendLitres(text, millilitres);
    text << " liter";
    sink.Write(field, text.View());
}

void WriteLength(TextSink& sink, OutputField field, const char* name, std::int32_t metres) {
    FieldText text;
    text << name << ": " << metres << " m";
    sink.Write(field, text.View());
}

// Passengers of a vehicle with the given seats at the given fill factor in per cent.
Extended Passengers(std::int32_t seats, std::int32_t fillFactor) {
    return Extended(CheckedMul(seats, fillFactor)) / kPercent;
}

// A road-only trip: road on the direct distance, speeds kept fractional.
void RoadOnlyFigures(TripState& t, const AssumptionSet& a, TextSink& sink) {
    t.RoadLength = Round(Extended(t.DirectDistance) * kRoadDetourFactor);
    const Extended road(t.RoadLength);
    const char* unit = " Min.";

    const Extended carSpeed = Extended(a[P::CarRoadSpeed]) / kKmhPerMetrePerSecond;
    t.CarTravelTime = Round(road / carSpeed / kSecondsPerMinute);
    WriteTime(sink, OutputField::Edit6, "Car", t.CarTravelTime, unit);

    const Extended kelSpeed = Extended(a[P::KelRoadSpeed]) / kKmhPerMetrePerSecond;
    t.KelTravelTime = Round(road / kelSpeed / kSecondsPerMinute);
    WriteTime(sink, OutputField::Edit1, "Kel", t.KelTravelTime, unit);

    // The detour factor is a real multiplier here; the maxi energy below divides the
    // integer product instead. The two differ in the last bit at some lengths.
    const Extended detour = Extended(a[P::MaxiDetourFactor]) / kPercent;
    const Extended maxiRoad = road * detour;
    const Extended maxiSpeed = Extended(a[P::MaxiRoadSpeed]) / kKmhPerMetrePerSecond;
    t.MaxiTravelTime = Round(maxiRoad / maxiSpeed / kSecondsPerMinute);
    WriteTime(sink, OutputField::Edit2, "Maxi-kel", t.MaxiTravelTime, unit);

    const Extended carFuel = road / Extended(a[P::CarRoadEfficiency]);
    t.CarEnergy = Round(carFuel / Passengers(kCarSeats, a[P::CarFillFactor]));
    WriteEnergy(sink, OutputField::Edit3, "Car", t.CarEnergy);

    const Extended kelFuel = road / Extended(a[P::KelRoadEfficiency]);
    t.KelEnergy = Round(kelFuel / Passengers(kCarSeats, a[P::CarFillFactor]));
    WriteEnergy(sink, OutputField::Edit4, "Kel", t.KelEnergy);

    const std::int32_t maxiRoadProduct = CheckedMul(t.RoadLength, a[P::MaxiDetourFactor]);
    const Extended maxiFuel =
        Extended(maxiRoadProduct) / kPercent / Extended(a[P::MaxiRoadEfficiency]);
    t.MaxiEnergy = Round(maxiFuel / Passengers(kMaxiSeats, a[P::MaxiFillFactor]));
    WriteEnergy(sink, OutputField::Edit5, "Maxi-kel", t.MaxiEnergy);

    WriteLength(sink, OutputField::Edit7, "Road", t.RoadLength);
    WriteLength(sink, OutputField::Edit8, "Rail", 0);
}

std::int32_t WholeMetresPerSecond(std::int32_t kmh) {
    return Round(Extended(kmh) / kKmhPerMetrePerSecond);
}

// A rail trip: road on the access and egress legs, speeds rounded to whole m/s first.
void RailFigures(TripState& t, const AssumptionSet& a, TextSink& sink) {
    const Extended carRoadMs(WholeMetresPerSecond(a[P::CarRoadSpeed]));
    const Extended carHighwayMs(WholeMetresPerSecond(a[P::CarHighwaySpeed]));
    const Extended kelRoadMs(WholeMetresPerSecond(a[P::KelRoadSpeed]));
    const Extended railMs(WholeMetresPerSecond(a[P::RailSpeed]));
    const std::int32_t maxiRoadMs = WholeMetresPerSecond(a[P::MaxiRoadSpeed]);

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
    WriteTime(sink, OutputField::Edit6, "Car", t.CarTravelTime, unit);

    const Extended kelRoadSeconds = road / kelRoadMs;
    const Extended railSeconds = rail / railMs;
    t.KelTravelTime = Round((kelRoadSeconds + railSeconds) / kSecondsPerMinute + junctionMinutes);
    t.KelOnLineTime = Round(railSeconds / kSecondsPerMinute + junctionMinutes);
    FieldText kelTime;
    kelTime << "Travel Time by Kel = " << t.KelTravelTime << unit << " (" << t.KelOnLineTime
            << " = On-Line)";
    sink.Write(OutputField::Edit1, kelTime.View());

    const std::int32_t maxiRoadProduct = CheckedMul(t.RoadLength, a[P::MaxiDetourFactor]);
    const std::int32_t maxiSpeedProduct = CheckedMul(maxiRoadMs, 100);
    const Extended maxiRoadSeconds = Extended(maxiRoadProduct) / Extended(maxiSpeedProduct);
    t.MaxiTravelTime = Round((maxiRoadSeconds + railSeconds) / kSecondsPerMinute + junctionMinutes);
    WriteTime(sink, OutputField::Edit2, "Maxi-kel", t.MaxiTravelTime, unit);

    // The whole rail length counts at highway efficiency for the car.
    const Extended carRoadFuel = road / Extended(a[P::CarRoadEfficiency]);
    const Extended carHighwayFuel = rail / Extended(a[P::CarHighwayEfficiency]);
    const Extended carPassengers = Passengers(kCarSeats, a[P::CarFillFactor]);
    t.CarEnergy = Round((carRoadFuel + carHighwayFuel) / carPassengers);
    WriteEnergy(sink, OutputField::Edit3, "Car", t.CarEnergy);

    const Extended kelRoadFuel = road / Extended(a[P::KelRoadEfficiency]);
    const Extended kelRailFuel =
        rail / Extended(a[P::KelRailEfficiency]) * Extended(a[P::KelTrainFactor]) / kPercent;
    t.KelEnergy = Round((kelRoadFuel + kelRailFuel) / carPassengers);
    WriteEnergy(sink, OutputField::Edit4, "Kel", t.KelEnergy);

    const Extended maxiRoadFuel =
        Extended(maxiRoadProduct) / kPercent / Extended(a[P::MaxiRoadEfficiency]);
    const Extended maxiRailFuel =
        rail / Extended(a[P::MaxiRailEfficiency]) * Extended(a[P::MaxiTrainFactor]) / kPercent;
    const Extended maxiPassengers = Passengers(kMaxiSeats, a[P::MaxiFillFactor]);
    t.MaxiEnergy = Round((maxiRoadFuel + maxiRailFuel) / maxiPassengers);
    WriteEnergy(sink, OutputField::Edit5, "Maxi-kel", t.MaxiEnergy);

    WriteLength(sink, OutputField::Edit7, "Road", t.RoadLength);
    WriteLength(sink, OutputField::Edit8, "Rail", t.RailLength);
}

}  // namespace

void ComputeFigures(TripKind kind, TripState& trip, const AssumptionSet& assumptions,
                    TextSink& sink) {
    if (kind == TripKind::Rail) {
        RailFigures(trip, assumptions, sink);
    } else if (kind == TripKind::RoadOnly) {
        RoadOnlyFigures(trip, assumptions, sink);
    }
}

std::string FormatLitres(std::int32_t millilitres) {
    FieldText text;
    AppendLitres(text, millilitres);
    return std::string(text.View());
}

}  // namespace kel
