/*
 * Gives the board its level screens from the first contributed set, and holds the one signal
 * shared by everyone who raises or listens for a level start being shown.
 */
#include "puzzle/control/LevelScreens.h"

#include "core/collections/Contributions.h"
#include "engine/core/Global.h"

#include <stdexcept>

namespace velmora {

namespace {

Global<Signal<Ptr<PuzzleMessage>>> levelStartShown;

} // namespace

LevelScreens& LevelScreens::Current() {
    const auto& sets = Contributions<LevelScreenSets>::All();
    // Further sets are ignored.
    if (sets.empty() || !sets.front().entry.instance) {
        throw std::logic_error("No level screens are installed for the board");
    }
    return sets.front().entry.instance();
}

Signal<Ptr<PuzzleMessage>>& LevelScreens::LevelStartShown() {
    return *levelStartShown;
}

} // namespace velmora
