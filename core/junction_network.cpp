/*
 * The junction positions and links that the header declares, and the two distance functions. The
 * point form squares the pixel differences exactly, takes the extended square root, scales it to
 * metres and rounds once at the end. The junction form looks the pair up in a table that is filled
 * on the first call from the point form, so for any two junctions both forms give the same value.
 */
#include "junction_network.h"

namespace kel {

// Each row holds ten junctions, as its trailing comment numbers them, and entry i pairs with
// JunctionY[i].
const std::array<std::int32_t, kJunctionCount + 1> JunctionX = {
    0,                                                 //
    169, 206, 229, 250, 294, 385, 399, 452, 468, 501,  //  1..10
    117, 200, 290, 377, 435, 469, 329, 388, 442, 472,  // 11..20
    19,  74,  134, 167, 108, 208, 280, 329, 399, 463,  // 21..30
    271, 335, 335, 350, 387, 403, 271, 328, 391, 409,  // 31..40
    415, 440, 459, 485, 494, 524, 547, 577, 140, 204,  // 41..50
    397, 421, 432, 463, 494, 519, 528};                // 51..57

const std::array<std::int32_t, kJunctionCount + 1> JunctionY = {
    0,                                                 //
    709, 621, 576, 546, 506, 476, 499, 436, 436, 389,  //  1..10
    469, 454, 435, 417, 406, 402, 363, 375, 379, 386,  // 11..20
    165, 190, 221, 271, 268, 292, 292, 317, 326, 349,  // 21..30
    97,  162, 195, 229, 260, 296, 20,  78,  141, 163,  // 31..40
    181, 246, 271, 315, 331, 363, 392, 462, 133, 105,  // 41..50
    66,  77,  100, 175, 453, 450, 411};                // 51..57

// Ten lines of consecutively numbered junctions, then the 30 links that join the lines.
const std::array<RouteLink, kLinkCount> RouteLinks = {{
    {1, 2},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},   {9, 10},
    {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {17, 18}, {18, 19}, {19, 20}, {21, 22},
    {22, 23}, {23, 24}, {24, 25}, {26, 27}, {27, 28}, {28, 29}, {29, 30}, {31, 32}, {32, 33},
    {33, 34}, {34, 35}, {35, 36}, {37, 38}, {38, 39}, {39, 40}, {40, 41}, {41, 42}, {42, 43},
    {43, 44}, {44, 45}, {45, 46}, {46, 47}, {47, 48}, {49, 50}, {51, 52}, {52, 53}, {53, 54},
    {55, 56}, {56, 57}, {5, 13},  {6, 14},  {7, 55},  {8, 15},  {9, 55},  {10, 30}, {10, 46},
    {10, 57}, {13, 17}, {14, 18}, {15, 19}, {17, 28}, {18, 29}, {19, 30}, {22, 49}, {24, 26},
    {28, 35}, {29, 36}, {30, 36}, {30, 44}, {31, 38}, {31, 50}, {32, 40}, {35, 42}, {36, 43},
    {38, 51}, {40, 53}, {43, 54}, {47, 57}, {48, 56},
}};

// The rounding comes after the scaling, not before. Two junctions one diagonal pixel apart are
// sqrt(2) x 69.7 = 98.57 metres apart, which gives 99; rounding the pixels first would give 1 x
// 69.7, which gives 70.
std::int32_t MapDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Round(Sqrt(Extended(SquaredPixelDistance(x1, y1, x2, y2))) * MetresPerPixel);
}

// Rail lengths add up these distances link by link, for every rail trip; they depend on the
// two junctions alone, so each is worked out once.
std::int32_t MapDistance(int junction1, int junction2) {
    using Table = std::array<std::array<std::int32_t, kJunctionCount + 1>, kJunctionCount + 1>;
    // This static local is filled on the first call only. Row and column 0 keep the zeros from
    // Distances{}, because the loops start at 1.
    static const Table table = [] {
        Table distances{};
        for (int a = 1; a <= kJunctionCount; ++a) {
            for (int b = 1; b <= kJunctionCount; ++b) {
                // Both orders of each pair are filled, so the caller may pass the junctions either
                // way round.
                distances[a][b] =
                    MapDistance(JunctionX[a], JunctionY[a], JunctionX[b], JunctionY[b]);
            }
        }
        return distances;
    }();
    // No range check: the arguments must lie in 0..57.
    return table[junction1][junction2];
}

}  // namespace kel
