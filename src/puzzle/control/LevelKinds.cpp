/*
 * Finds the kind of a level by asking the contributions in turn, and answers the board's questions
 * from that entry. Where no kind applies, each answer falls back to the ordinary level's: it costs
 * energy, counts once and can be resumed.
 */
#include "puzzle/control/LevelKinds.h"

#include "core/collections/Contributions.h"

namespace velmora {

const LevelKinds::Entry* LevelKinds::Of(const PuzzleMessage& puzzle) {
    for (const auto& kind : Contributions<LevelKinds>::All()) {
        // The first match wins, so where two kinds could apply their order decides. An entry
        // without applies never matches.
        if (kind.entry.applies && kind.entry.applies(puzzle)) {
            return &kind.entry;
        }
    }
    return nullptr;
}

bool LevelKinds::ApartFromCareer(const PuzzleMessage& puzzle) {
    const Entry* kind = Of(puzzle);
    return kind && kind->apartFromCareer;
}

bool LevelKinds::CostsEnergy(const PuzzleMessage& puzzle) {
    const Entry* kind = Of(puzzle);
    return !kind || kind->costsEnergy;
}

bool LevelKinds::ConfirmsEveryExit(const PuzzleMessage& puzzle) {
    const Entry* kind = Of(puzzle);
    return kind && kind->confirmsEveryExit;
}

int LevelKinds::TeamChestFactor(const PuzzleMessage& puzzle) {
    const Entry* kind = Of(puzzle);
    return kind ? kind->teamChestFactor : 1;
}

bool LevelKinds::Resumable(const PuzzleMessage& saved) {
    const Entry* kind = Of(saved);
    // Refusing a save takes a kind whose own check says no.
    return !kind || !kind->resumable || kind->resumable(saved);
}

} // namespace velmora
