// The table is built by a fixed construction rather than typed out: link lengths are
// MapDistance between linked junctions; each entry steps from its first junction to the
// neighbour that starts the shortest rail route towards its last junction, then follows
// that neighbour's own entry. Where the network's planners chose otherwise, the next
// junction is listed as an exception, and a few entries are stored whole.
#include "route_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kel {
namespace {

// An override of the shortest-route choice. For the entry junction and each listed exit, a route
// from entry to that exit steps to next first. For example, {10, 46, {44, 51, 52}} sets
// next_[10][44], next_[10][51] and next_[10][52] to 46.
struct NextJunctionException {
    int entry;
    int next;
    std::vector<int> exits;
};

// This list is built once, on the first call. ChooseNextJunctions applies it after the computed
// choices, so an item here replaces that choice. A later item for the same pair replaces an
// earlier one.
const std::vector<NextJunctionException>& NextJunctionExceptions() {
    static const std::vector<NextJunctionException> exceptions = {
        {7, 8, {37, 39, 40, 41}},
        {9, 8, {29, 30, 31, 32, 33, 34, 35, 36, 49, 50}},
        {10, 46, {44, 51, 52}},
        {18, 17, {49}},
        {19, 18, {49}},
        {23, 22, {33}},
        {24, 23, {52}},
        {29, 18, {9}},
        {29, 28, {49}},
        {30, 19, {9}},
        {31, 38, {46}},
        {33, 32, {23}},
        {34, 35, {51}},
        {42, 35, {49}},
        {42, 43, {51}},
        {44, 45, {9, 10, 55}},
        {47, 46, {17, 33, 34, 35}},
        {48, 56, {31}},
        {49, 22, {6, 7, 8, 14, 18, 19, 20, 29}},
        {52, 51, {24, 25}},
        {57, 10, {37}},
        {57, 56, {11}},
    };
    return exceptions;
}

// Whole entries. The first and last two digits of each string name the slot it fills. Build writes
// them before any entry is derived, so they are never overwritten, and any derived entry whose
// chain of next junctions reaches one of them continues along the stored text.
const std::vector<std::string_view>& StoredEntries() {
    static const std::vector<std::string_view> entries = {
        "02030405061418",
        "0203040506141829",
        "02030405061418293643",
        "02030405061415193044",
        "0405131418",
        "040513141829",
        "0405131418293643",
        "0405131415193044",
        "05061415193044",
        "061418193044",
        "081519181728272624232221",
        "0815191817282726242322",
        "08151918172827262423",
        "081519181728272624",
        "0815191817282726",
        "081519182936353433323150",
        "09081519182928272624232221",
        "090815191829282726242322",
        "0908151918292827262423",
        "09081519182928272624",
        "0908151918292827262425",
        "090815191829282726",
        "11121317282936",
        "1112131728293643",
        "11121314150809555657",
        "12131718293643",
        "1519182928272624232221",
        "15191829282726242322",
        "151918292827262423",
        "1519182928272624",
        "15191829282726",
        "17181930104647",
        "181413050403",
        "1814130504",
        "232426272835424354",
        "252426272817181915",
        "25242627281718191516",
        "262728291819150809",
        "26272829181915",
        "2627282918191516",
        "2627282930100955",
        "3132333435363010575648",
        "35424140535251",
        "3629181406050403",
        "36291814060504",
        "36292817131211",
        "37383940414243443019150807",
        "373839404142434445461057",
        "383940414243362918140607",
        "414243443019150807",
        "433629181413050403",
        "4336291814130504",
        "43362918171312",
        "443019151413050403",
        "4430191514130504",
        "443019181406",
        "444342414032315049",
        "45443019151406050403",
        "454430191514060504",
        "45443019151406",
        "4546105756",
        "46454443424140393831",
        "47571009081514131211",
        "47464544434241403231",
        "49222324262728171819150809",
        "4922232426272817181915",
        "492223242627281718191516",
        "4950313233343542",
        "495031323334354243",
        "503132333435362918191508",
        "50313233343536291819150809",
        "50313240414243444546",
        "503132404142434445464748",
        "5152534041423534",
        "515253544342",
        "54433629181406050403",
        "544336291814060504",
        "544336291814131211",
        "5443362918141312",
        "544342352827262423",
        "550910302928272624232221",
        "5509103029282726242322",
        "55091030292827262423",
        "550910302928272624",
        "55091030292827262425",
        "5509103029282726",
        "5509103029",
        "55091030",
        "55091030363534333231",
        "550910303635343332",
        "5509103036353433",
        "55091030363534",
        "550910303635",
        "5509103036",
        "5509103044",
        "550910303635343332315049",
        "5509103036353433323150",
        "55091030444354535251",
        "550910304443545352",
        "5657103044434241403938",
        "56571030444342414039",
        "565710304443424140",
        "5657103044434241",
        "56571030444342",
        "565710304443",
        "5657103044",
        "5657104645",
        "56571030444354535251",
        "565710304443545352",
        "5657103044435453",
        "56571030444354",
    };
    return entries;
}

// The first two ASCII digits: "0405131418" gives 4.
int FirstJunction(std::string_view route) { return (route[0] - '0') * 10 + (route[1] - '0'); }

// The last two ASCII digits: "0405131418" gives 18. The string needs at least two characters.
int LastJunction(std::string_view route) {
    const std::size_t n = route.size();
    return (route[n - 2] - '0') * 10 + (route[n - 1] - '0');
}

// Appends a tens digit, then a units digit: 7 appends "07" and 46 appends "46".
void AppendJunction(std::string& route, int junction) {
    route += static_cast<char>('0' + junction / 10);
    route += static_cast<char>('0' + junction % 10);
}

}  // namespace

// Holds the working matrices for one build and writes into the RouteTable it was given, reaching
// its slots through friendship. Every matrix is indexed 1..57, with row and column 0 unused.
class RouteTableBuilder {
public:
    explicit RouteTableBuilder(RouteTable& table) : table_(table) {}

    // The order matters. Rail distances need the link lengths, and next-junction choice needs the
    // rail distances. Stored entries must be in place before Entry runs, so that Entry finds them
    // and does not rebuild them.
    void Build() {
        MeasureLinks();
        ComputeRailDistances();
        ChooseNextJunctions();
        for (std::string_view stored : StoredEntries()) {
            Set(FirstJunction(stored), LastJunction(stored), stored);
        }
        // Covers every ordered pair of distinct junctions. Entry returns at once for a pair that
        // is already set.
        for (int a = 1; a <= kJunctionCount; ++a) {
            for (int b = 1; b <= kJunctionCount; ++b) {
                if (a != b) Entry(a, b);
            }
        }
    }

private:
    // Half the int32 maximum, so the sum of two unreachable distances in ComputeRailDistances
    // stays below the maximum and cannot overflow.
    static constexpr std::int32_t kUnreachable = std::numeric_limits<std::int32_t>::max() / 2;
    using JunctionMatrix =
        std::array<std::array<std::int32_t, kJunctionCount + 1>, kJunctionCount + 1>;

    void MeasureLinks() {
        // A length of 0 marks a pair with no link, and the later steps test for it.
        for (auto& row : linkLength_) row.fill(0);
        for (const RouteLink& link : RouteLinks) {
            // Both directions get the same length, because links are undirected. This first call
            // to MapDistance(int, int) also fills that function's cached table.
            const std::int32_t length = MapDistance(link.from, link.to);
            linkLength_[link.from][link.to] = length;
            linkLength_[link.to][link.from] = length;
        }
    }

    // Floyd–Warshall: 57 junctions make this a few hundred thousand integer steps.
    void ComputeRailDistances() {
        for (int u = 1; u <= kJunctionCount; ++u) {
            for (int v = 1; v <= kJunctionCount; ++v) {
                // The starting values: 0 to itself, the link length to a direct neighbour, and
                // kUnreachable otherwise.
                railDistance_[u][v] = u == v                  ? 0
                                      : linkLength_[u][v] > 0 ? linkLength_[u][v]
                                                              : kUnreachable;
            }
        }
        for (int k = 1; k <= kJunctionCount; ++k) {
            for (int u = 1; u <= kJunctionCount; ++u) {
                // railDistance_[u][k] cannot shrink during round k, because railDistance_[k][k] is
                // 0. Reading it once per row therefore gives the same result.
                const std::int32_t viaK = railDistance_[u][k];
                for (int v = 1; v <= kJunctionCount; ++v) {
                    // After round k, each distance is the shortest one that passes only through
                    // junctions 1..k.
                    railDistance_[u][v] = std::min(railDistance_[u][v], viaK + railDistance_[k][v]);
                }
            }
        }
    }

    void ChooseNextJunctions() {
        for (int a = 1; a <= kJunctionCount; ++a) {
            for (int b = 1; b <= kJunctionCount; ++b) {
                // The diagonal of next_ stays 0, and no entry from a junction to itself is ever
                // built.
                if (a != b) next_[a][b] = NearestNeighbourTowards(a, b);
            }
        }
        for (const NextJunctionException& exception : NextJunctionExceptions()) {
            // Applied after the computed choices, so these overwrite them.
            for (int exit : exception.exits) next_[exception.entry][exit] = exception.next;
        }
    }

    // Scores each neighbour n of a as the link length a–n plus the rail distance n–b, and keeps
    // the smallest. Because the comparison is strict, a tie goes to the lower-numbered neighbour.
    // When a is linked to b and that link is shortest, b itself wins, since railDistance_[b][b] is
    // 0. The result stays 0 when no neighbour scores below kUnreachable.
    int NearestNeighbourTowards(int a, int b) const {
        int best = 0;
        std::int32_t bestLength = kUnreachable;
        for (int n = 1; n <= kJunctionCount; ++n) {
            if (linkLength_[a][n] == 0) continue;
            const std::int32_t length = linkLength_[a][n] + railDistance_[n][b];
            if (length < bestLength) {
                bestLength = length;
                best = n;
            }
        }
        return best;
    }

    // The entry [a][b], built from the final entry [next][b] on first use.
    std::string_view Entry(int a, int b) {
        // A non-empty slot is either a stored entry or one built earlier, so every pair is built
        // at most once.
        std::string_view known = table_.Lookup(a, b);
        if (!known.empty()) return known;
        const int next = next_[a][b];
        std::string route;
        AppendJunction(route, a);
        // When next is b, the route is just a followed by b. Otherwise a's two digits go in front
        // of the whole entry [next][b], which already begins with next.
        if (next == b) {
            AppendJunction(route, b);
        } else {
            route += Entry(next, b);
        }
        // The result is re-read from the slot, because route is destroyed when this returns.
        Set(a, b, route);
        return table_.Lookup(a, b);
    }

    // The route must fit the slot's 48 characters. The length field is what tells Lookup where the
    // text stops, and setting a slot again overwrites it.
    void Set(int a, int b, std::string_view route) {
        RouteTable::Slot& slot = table_.slots_[a][b];
        slot.length = static_cast<unsigned char>(route.size());
        std::copy(route.begin(), route.end(), slot.text.begin());
    }

    JunctionMatrix linkLength_{};
    JunctionMatrix railDistance_{};
    JunctionMatrix next_{};
    RouteTable& table_;
};

// Slots that are never set, such as the diagonal and row and column 0, have length 0 and give an
// empty view. The view points into the table and is valid only while the table exists.
std::string_view RouteTable::Lookup(int entryJunction, int exitJunction) const {
    const Slot& slot = slots_[entryJunction][exitJunction];
    return std::string_view(slot.text.data(), slot.length);
}

// Filled in place: the table is 160 KB, and a copy made on the way would leave that much
// stack in use by the program for good.
RouteTable BuildRouteTable() {
    RouteTable table;
    RouteTableBuilder(table).Build();
    return table;
}

const RouteTable& TheRouteTable() {
    // A static local, built on the first call. The language makes concurrent first callers wait
    // until the build is finished.
    static const RouteTable table = BuildRouteTable();
    return table;
}

// One call forces the build now. Through MeasureLinks, the build also fills MapDistance's junction
// table.
void FillNetworkTables() { TheRouteTable(); }

}  // namespace kel
