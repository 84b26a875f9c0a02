/*
 * Places rectangles on a set of cells by repeated random attempts. Each attempt starts from a
 * fresh copy of the cells and claims areas in shuffled order; a claimed area's cells leave the
 * copy, which is what prevents overlap. The attempt that placed the most is kept, and the search
 * stops early once everything asked for fits. The result can hold fewer areas than requested.
 */
#include "puzzle/goals/GlassLayout.h"

#include "core/extensions/ListExtensions.h"

namespace velmora::GlassLayout {

namespace {

constexpr int kMaxScatterAttempts = 1000;
constexpr int kMaxChoiceAttempts = 5;

/// Takes the area's cells out of the free ones, if they are all there.
bool Claim(const Area& area, std::vector<IntVector2>& freeCells) {
    const std::vector<IntVector2> cells = area.Cells();
    // All cells are checked before any is removed, so a failed claim leaves the free cells
    // untouched for the next try.
    if (!std::ranges::all_of(cells, [&](IntVector2 cell) { return ContainsItem(freeCells, cell); })) {
        return false;
    }
    std::erase_if(freeCells, [&](IntVector2 cell) { return ContainsItem(cells, cell); });
    return true;
}

std::optional<Area> ClaimAnywhere(IntVector2 size, std::vector<IntVector2>& freeCells) {
    std::vector<IntVector2> orientations{size};
    // A square looks the same turned, so it is tried only one way. Otherwise chance decides which
    // way round goes first, and the second is used only if the first fits nowhere.
    if (size.x != size.y) {
        const bool turnedFirst = Random::Shared().Value() > 0.5f;
        orientations.insert(turnedFirst ? orientations.begin() : orientations.end(), {size.y, size.x});
    }
    for (IntVector2 orientation : orientations) {
        // The loop walks a shuffled copy, because Claim erases from the free cells themselves.
        for (IntVector2 corner : Shuffled(std::vector(freeCells))) {
            if (const Area area{corner, orientation.x, orientation.y}; Claim(area, freeCells)) {
                return area;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<IntVector2> Area::Cells() const {
    std::vector<IntVector2> cells;
    for (int dx = 0; dx < width; ++dx) {
        for (int dy = 0; dy < height; ++dy) {
            cells.push_back(corner + IntVector2(dx, dy));
        }
    }
    return cells;
}

std::vector<Area> Scatter(std::vector<IntVector2> sizes, const std::vector<IntVector2>& cells) {
    std::vector<Area> best;
    // One attempt can block itself: on three cells in a row, a single cell placed in the middle
    // leaves no room for a pair. A new order and new corners may fit both.
    for (int attempt = 0; attempt < kMaxScatterAttempts && best.size() < sizes.size(); ++attempt) {
        std::vector<IntVector2> freeCells = cells;
        std::vector<Area> placed;
        for (IntVector2 size : Shuffled(sizes)) {
            if (const std::optional<Area> area = ClaimAnywhere(size, freeCells)) {
                placed.push_back(*area);
            }
        }
        if (placed.size() > best.size()) {
            best = placed;
        }
    }
    return best;
}

std::vector<Area> Choose(std::vector<Area> candidates, const std::vector<IntVector2>& cells, int wanted) {
    std::vector<Area> best;
    // The signed size keeps the comparison right for a negative number wanted; zero or less gives
    // an empty result without an attempt.
    for (int attempt = 0; attempt < kMaxChoiceAttempts && std::ssize(best) < wanted; ++attempt) {
        std::vector<IntVector2> freeCells = cells;
        std::vector<Area> taken;
        for (const Area& candidate : Shuffled(candidates)) {
            if (std::ssize(taken) < wanted && Claim(candidate, freeCells)) {
                taken.push_back(candidate);
            }
        }
        if (taken.size() > best.size()) {
            best = taken;
        }
    }
    return best;
}

} // namespace velmora::GlassLayout
