// The mode comparison figures: travel times and energy per passenger by car, kel and
// maxi-kel, and the road and rail lengths, written as eight texts.
#pragma once

#include <cstdint>
#include <string>

#include "assumptions.h"
#include "text_sink.h"
#include "trip_state.h"

namespace kel {

// Computes the figures of a road-only or rail trip from the trip's distances and route and
// the given assumption values, stores them in the trip and writes the texts to the sink in
// the order Edit6, Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8. A failing division
// stops it at that figure, with the earlier texts written and the later ones not.
void ComputeFigures(TripKind kind, TripState& trip, const AssumptionSet& assumptions,
                    TextSink& sink);

// Millilitres as litres with a decimal comma and three decimals: 3559 gives "3,559".
// A negative amount gets a leading "-": -350 gives "-0,350".
std::string FormatLitres(std::int32_t millilitres);

}  // namespace kel
