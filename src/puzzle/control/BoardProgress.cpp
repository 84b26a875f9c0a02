/*
 * Each reporting method picks one hook of the entry and hands its arguments to Tell, which calls
 * that hook in the contributions that have set it. No count or other state is kept here.
 */
#include "puzzle/control/BoardProgress.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

// The hook is a pointer to member, so one loop serves hooks of different signatures.
template <class Function, class... Args>
void Tell(Function BoardProgress::Entry::* hook, Args... args) {
    for (const auto& item : Contributions<BoardProgress>::All()) {
        // A contribution may leave hooks null, and calling a null one would crash.
        if (item.entry.*hook) {
            (item.entry.*hook)(args...);
        }
    }
}

} // namespace

void BoardProgress::ColoredTilesCollected(TileColor color, int count) {
    Tell(&Entry::coloredTilesCollected, color, count);
}

void BoardProgress::SpecialTileCreated(SpecialTileType type) {
    Tell(&Entry::specialTileCreated, type);
}

void BoardProgress::SpecialSlotCreated(SpecialSlotType type) {
    Tell(&Entry::specialSlotCreated, type);
}

void BoardProgress::BoostUsed(bool preGame) {
    Tell(&Entry::boostUsed, preGame);
}

void BoardProgress::RainbowCharged() {
    Tell(&Entry::rainbowCharged);
}

void BoardProgress::RainbowCleared(const Ref<Transform>& place, int tiles) {
    Tell(&Entry::rainbowCleared, place, tiles);
}

} // namespace velmora
