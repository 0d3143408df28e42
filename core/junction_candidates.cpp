/*
 * Precomputes, for each 16-pixel square cell of a 64 by 48 grid, a set of junctions chosen by how
 * far each junction lies from the cell, and answers a point with its cell's set. The grid is built
 * once, on the first query, and every later call reads it.
 */
#include "junction_candidates.h"

#include <algorithm>
#include <array>

#include "junction_network.h"

namespace kel {
namespace {

constexpr int kCellSize = 16;
constexpr int kColumns = 64;  // 1024 pixels across, beyond the 904 of the map
constexpr int kRows = 48;     // 768 pixels down, beyond the 722 of the map

// The smallest whole number at least the square root of n.
std::int64_t CeilSquareRoot(std::int64_t n) {
    // Counts up from zero, so n of 0 or less gives 0, and n = 10 gives 4 because 9 < 10 <= 16.
    std::int64_t root = 0;
    while (root * root < n) ++root;
    return root;
}

// Squared distance from the junction to the nearest and to the farthest point of the cell.
std::int64_t NearestSquared(int junction, int left, int top) {
    // Clamping the junction into the cell's pixel range gives the pixel of the cell closest to it.
    const std::int32_t x = std::clamp(JunctionX[junction], left, left + kCellSize - 1);
    const std::int32_t y = std::clamp(JunctionY[junction], top, top + kCellSize - 1);
    return SquaredPixelDistance(x, y, JunctionX[junction], JunctionY[junction]);
}

std::int64_t FarthestSquared(int junction, int left, int top) {
    std::int64_t farthest = 0;
    // Squared distance is convex, so its largest value over the cell is at one of the four
    // corners.
    for (const int x : {left, left + kCellSize - 1}) {
        for (const int y : {top, top + kCellSize - 1}) {
            farthest = std::max(
                farthest, SquaredPixelDistance(x, y, JunctionX[junction], JunctionY[junction]));
        }
    }
    return farthest;
}

JunctionSet CellCandidates(int left, int top) {
    std::int64_t nearestBound = INT64_MAX;
    for (int j = 1; j <= kJunctionCount; ++j) {
        nearestBound = std::min(nearestBound, FarthestSquared(j, left, top));
    }
    // Every pixel of the cell lies within the root of nearestBound of some junction; the reach
    // adds kAimReach and one more pixel to that distance.
    const std::int64_t reach = CeilSquareRoot(nearestBound) + kAimReach + 1;
    JunctionSet candidates = 0;
    for (int j = 1; j <= kJunctionCount; ++j) {
        if (NearestSquared(j, left, top) < reach * reach) candidates |= JunctionSet{1} << j;
    }
    return candidates;
}

using Grid = std::array<JunctionSet, kColumns * kRows>;

const Grid& TheGrid() {
    static const Grid grid = [] {
        Grid cells{};
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                cells[row * kColumns + column] =
                    CellCandidates(column * kCellSize, row * kCellSize);
            }
        }
        return cells;
    }();
    return grid;
}

}  // namespace

JunctionSet CandidateJunctions(MapPoint p) {
    // Checked before dividing: -5 / 16 truncates to 0, so a negative coordinate would otherwise
    // land in the first cell. Points off the grid get every junction.
    if (p.x < 0 || p.y < 0 || p.x >= kColumns * kCellSize || p.y >= kRows * kCellSize) {
        return kAllJunctions;
    }
    // For example, the point (100, 40) falls in column 6, row 2, which is cell 134.
    return TheGrid()[(p.y / kCellSize) * kColumns + p.x / kCellSize];
}

}  // namespace kel
