// The fixed route table: for every ordered pair of junctions, the junctions a rail trip
// between them passes, as a RouteString of two-digit junction numbers ("0102" for 1 to 2).
#pragma once

#include <array>
#include <string_view>

#include "junction_network.h"

namespace kel {

inline constexpr int kMaxRouteStringLength = 48;
inline constexpr int kMaxRouteJunctions = 15;

class RouteTable {
public:
    // The entry [entry][exit]; empty when the two junctions coincide.
    std::string_view Lookup(int entryJunction, int exitJunction) const;

private:
    friend class RouteTableBuilder;
    struct Slot {
        unsigned char length = 0;
        std::array<char, kMaxRouteStringLength> text{};
    };
    std::array<std::array<Slot, kJunctionCount + 1>, kJunctionCount + 1> slots_{};
};

// Builds a route table afresh (what TheRouteTable does once).
RouteTable BuildRouteTable();

// The one route table of the program, filled on first use and constant afterwards.
const RouteTable& TheRouteTable();

// Fills the network tables now rather than at first use (start-up does this).
void FillNetworkTables();

}  // namespace kel
