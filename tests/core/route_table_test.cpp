/*
 * Checks the route table from TheRouteTable against the link graph. Each route string is read two
 * digits per junction; it must start and end at the requested junctions, repeat no junction and
 * step only along RouteLinks. Route lengths are compared with shortest rail distances that
 * RailDistances computes here by repeated relaxation. The number of entries at each junction
 * count, the number longer than the shortest path and the number of pairs whose two directions
 * differ are each pinned to a fixed total.
 */
#include "core/route_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kel {
namespace {

// Each two-digit pair becomes one junction number, so "0102" gives 1 and 2. A trailing odd
// character is dropped.
std::vector<int> Junctions(std::string_view route) {
    std::vector<int> junctions;
    for (std::size_t i = 0; i + 1 < route.size(); i += 2) {
        junctions.push_back((route[i] - '0') * 10 + (route[i + 1] - '0'));
    }
    return junctions;
}

// Links are undirected, so a link matches in either order.
bool Linked(int u, int v) {
    return std::any_of(RouteLinks.begin(), RouteLinks.end(), [&](const RouteLink& link) {
        return (link.from == u && link.to == v) || (link.from == v && link.to == u);
    });
}

// Sums MapDistance over consecutive junctions. A route with fewer than two junctions has length 0.
std::int32_t RouteLength(std::string_view route) {
    const std::vector<int> junctions = Junctions(route);
    std::int32_t length = 0;
    for (std::size_t k = 0; k + 1 < junctions.size(); ++k) {
        length += MapDistance(junctions[k], junctions[k + 1]);
    }
    return length;
}

// Shortest rail distances, found independently of the table by relaxing every link until
// nothing changes.
std::vector<std::vector<std::int32_t>> RailDistances() {
    // far plus any link length still fits in int32 and stays above every real distance, so an
    // unreached junction never relaxes another one.
    const std::int32_t far = 1 << 30;
    std::vector<std::vector<std::int32_t>> d(kJunctionCount + 1,
                                             std::vector<std::int32_t>(kJunctionCount + 1, far));
    for (int i = 1; i <= kJunctionCount; ++i) d[i][i] = 0;
    // Relaxes every link both ways from every source, and repeats full sweeps until one sweep
    // changes nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 1; s <= kJunctionCount; ++s) {
            for (const RouteLink& link : RouteLinks) {
                const std::int32_t len = MapDistance(link.from, link.to);
                for (auto [u, v] : {std::pair{link.from, link.to}, std::pair{link.to, link.from}}) {
                    if (d[s][u] + len < d[s][v]) {
                        d[s][v] = d[s][u] + len;
                        changed = true;
                    }
                }
            }
        }
    }
    return d;
}

class RouteTableTest : public testing::Test {
protected:
    const RouteTable& table = TheRouteTable();
};

TEST_F(RouteTableTest, ListedEntries) {
    EXPECT_EQ(table.Lookup(1, 2), "0102");
    EXPECT_EQ(table.Lookup(1, 57), "01020304050607555657");
    EXPECT_EQ(table.Lookup(57, 1), "57565507060504030201");
    EXPECT_EQ(table.Lookup(9, 37), "0910304443424140393837");
    EXPECT_EQ(table.Lookup(37, 9), "373839404142434445461009");
    EXPECT_EQ(table.Lookup(1, 54), "010203040506141829364354");
    EXPECT_EQ(table.Lookup(36, 43), "3643");
    EXPECT_EQ(table.Lookup(42, 51), "424354535251");
    EXPECT_EQ(table.Lookup(51, 42), "515253544342");
    for (int a = 1; a <= kJunctionCount; ++a) EXPECT_EQ(table.Lookup(a, a), "") << a;
}

TEST_F(RouteTableTest, EveryEntryRunsAlongLinksFromItsEntryToItsExit) {
    std::set<std::pair<int, int>> travelled;
    for (int a = 1; a <= kJunctionCount; ++a) {
        for (int b = 1; b <= kJunctionCount; ++b) {
            if (a == b) continue;
            SCOPED_TRACE(testing::Message() << "[" << a << "][" << b << "]");
            const std::string_view route = table.Lookup(a, b);
            // Route strings stay within kMaxRouteStringLength characters and kMaxRouteJunctions
            // junctions.
            ASSERT_LE(route.size(), std::size_t{kMaxRouteStringLength});
            const std::vector<int> junctions = Junctions(route);
            ASSERT_GE(junctions.size(), 2u);
            ASSERT_LE(junctions.size(), std::size_t{kMaxRouteJunctions});
            EXPECT_EQ(junctions.front(), a);
            EXPECT_EQ(junctions.back(), b);
            // The route visits no junction twice.
            EXPECT_EQ(std::set<int>(junctions.begin(), junctions.end()).size(), junctions.size());
            for (std::size_t k = 0; k + 1 < junctions.size(); ++k) {
                EXPECT_TRUE(Linked(junctions[k], junctions[k + 1]));
                travelled.insert({junctions[k], junctions[k + 1]});
            }
        }
    }
    // Every link is used in both directions by at least one entry.
    for (const RouteLink& link : RouteLinks) {
        EXPECT_TRUE(travelled.count({link.from, link.to})) << link.from << "-" << link.to;
        EXPECT_TRUE(travelled.count({link.to, link.from})) << link.to << "-" << link.from;
    }
}

TEST_F(RouteTableTest, EntriesByNumberOfJunctions) {
    std::map<std::size_t, int> byCount;
    std::size_t characters = 0;
    for (int a = 1; a <= kJunctionCount; ++a) {
        for (int b = 1; b <= kJunctionCount; ++b) {
            if (a == b) continue;
            ++byCount[table.Lookup(a, b).size() / 2];
            characters += table.Lookup(a, b).size();
        }
    }
    // The counts add up to 3192 ordered pairs, and the 154 two-junction entries are the 77 links
    // in both directions.
    const std::map<std::size_t, int> expected = {{2, 154}, {3, 264}, {4, 355}, {5, 404},  {6, 404},
                                                 {7, 399}, {8, 365}, {9, 313}, {10, 240}, {11, 152},
                                                 {12, 88}, {13, 36}, {14, 14}, {15, 4}};
    EXPECT_EQ(byCount, expected);
    EXPECT_EQ(characters, 42692u);
}

TEST_F(RouteTableTest, TheFourLongestEntries) {
    std::map<std::pair<int, int>, std::string> longest;
    for (int a = 1; a <= kJunctionCount; ++a) {
        for (int b = 1; b <= kJunctionCount; ++b) {
            // 30 characters is 15 junctions, the longest entry length.
            if (table.Lookup(a, b).size() == 30) longest[{a, b}] = std::string(table.Lookup(a, b));
        }
    }
    const std::map<std::pair<int, int>, std::string> expected = {
        {{1, 37}, "010203040513172835424140393837"},
        {{1, 51}, "010203040513172835424140535251"},
        {{37, 1}, "373839404142352817130504030201"},
        {{51, 1}, "515253404142352817130504030201"}};
    EXPECT_EQ(longest, expected);
}

TEST_F(RouteTableTest, ShortestAndLongerEntries) {
    const auto rail = RailDistances();
    int shortest = 0;
    int longer = 0;
    for (int a = 1; a <= kJunctionCount; ++a) {
        for (int b = 1; b <= kJunctionCount; ++b) {
            if (a == b) continue;
            const std::int32_t length = RouteLength(table.Lookup(a, b));
            // No entry is shorter than the relaxed rail distance. An entry that is longer is a
            // detour; for example, 42 to 51 runs 18159 m where 14468 m is possible.
            ASSERT_GE(length, rail[a][b]);
            (length == rail[a][b] ? shortest : longer) += 1;
        }
    }
    EXPECT_EQ(shortest, 2977);
    EXPECT_EQ(longer, 215);
    EXPECT_EQ(RouteLength(table.Lookup(42, 51)), 18159);
    EXPECT_EQ(RouteLength(table.Lookup(51, 42)), 18159);
    EXPECT_EQ(rail[42][51], 14468);
}

TEST_F(RouteTableTest, AsymmetricPairs) {
    int asymmetric = 0;
    for (int a = 1; a <= kJunctionCount; ++a) {
        for (int b = 1; b <= kJunctionCount; ++b) {
            std::vector<int> back = Junctions(table.Lookup(b, a));
            std::reverse(back.begin(), back.end());
            // The forward route is compared with the reversed backward route. A differing pair is
            // counted once from each side, and a == b never counts because both of its routes are
            // empty.
            if (Junctions(table.Lookup(a, b)) != back) ++asymmetric;
        }
    }
    EXPECT_EQ(asymmetric, 92);
}

}  // namespace
}  // namespace kel
