/*
 * Keeps weighted tiles in a fixed order and draws from them. Order matters as much as weight,
 * since the same random number picks another tile once entries change places.
 */
#include "puzzle/picker/TileTable.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/picker/SubtractiveRandom.h"

namespace velmora {

std::vector<TileTable::Entry>::iterator TileTable::Find(const Ptr<TileMessage>& tile) {
    return std::ranges::find_if(_entries,
                                [&](const Entry& entry) { return entry.tile == tile || entry.tile->Equals(*tile); });
}

void TileTable::Add(const Ptr<TileMessage>& tile, float weight) {
    if (Find(tile) == _entries.end()) {
        _entries.push_back({tile, weight});
    }
}

void TileTable::Set(const Ptr<TileMessage>& tile, float weight) {
    Add(tile, weight);
    // `Add` has made sure that there is an entry to find.
    Find(tile)->weight = weight;
}

void TileTable::Remove(const Ptr<TileMessage>& tile) {
    if (const auto found = Find(tile); found != _entries.end()) {
        _entries.erase(found);
    }
}

float TileTable::TotalWeight() const {
    return Sum(_entries, &Entry::weight);
}

Ptr<TileMessage> TileTable::Draw(SubtractiveRandom& random, const Filter& isEligible) const {
    const auto weightOf = [&](const Entry& entry) {
        // Ineligible tiles weigh nothing in both the sum and the walk.
        return entry.weight > 0 && isEligible(entry.Property()) ? entry.weight : 0.f;
    };
    // Single-precision sums, compared in double: other roundings would give other boards.
    const double threshold = random.NextDouble() * static_cast<double>(Sum(_entries, weightOf));
    float total = 0;
    for (const Entry& entry : _entries) {
        total += weightOf(entry);
        // With weights 1, 2 and 1, a random number of 0.5 gives the threshold 2; the totals run 1,
        // 3, so the second tile is drawn.
        if (threshold < static_cast<double>(total)) {
            return entry.tile;
        }
    }
    return nullptr;
}

} // namespace velmora
