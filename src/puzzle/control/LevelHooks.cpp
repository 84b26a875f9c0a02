/*
 * Carries a level's start and end to the contributed hooks. A start goes straight to the installed
 * LevelEvents; an end is wrapped, so the ending hooks run first, then the one event call for the
 * outcome, then the ended hooks. Hears filters the contributions in both passes made here.
 */
#include "puzzle/control/LevelHooks.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelKinds.h"

#include <stdexcept>

namespace velmora {

// With everyKind set, the puzzle is not looked at; otherwise result.puzzle is dereferenced and
// must not be null.
bool LevelHooks::Entry::Hears(const LevelResult& result) const {
    return everyKind || !LevelKinds::ApartFromCareer(*result.puzzle);
}

void LevelHooks::Tell(const LevelResult& result, void (*Entry::*hook)(const LevelResult&)) {
    for (const auto& item : Contributions<LevelHooks>::All()) {
        // A contribution may leave a hook null, and is then passed over.
        if (item.entry.Hears(result) && item.entry.*hook) {
            (item.entry.*hook)(result);
        }
    }
}

void LevelHooks::Started(const LevelResult& result) {
    LevelEvents::Current().OnPuzzleGameStart(result);
}

void LevelHooks::Ended(const LevelResult& result, LevelOutcome outcome) {
    Tell(result, &Entry::ending);
    LevelEvents& events = LevelEvents::Current();
    switch (outcome) {
    case LevelOutcome::Win: events.OnPuzzleGameWin(result); break;
    case LevelOutcome::EarlyExit: events.OnPuzzleGameEarlyExit(result); break;
    default: events.OnPuzzleGameLose(result); break;
    }
    // Tell cannot run this pass, because its hook type has no outcome parameter.
    for (const auto& item : Contributions<LevelHooks>::All()) {
        if (item.entry.Hears(result) && item.entry.ended) {
            item.entry.ended(result, outcome);
        }
    }
}

LevelEvents& LevelEvents::Current() {
    const auto& hubs = Contributions<LevelEventHubs>::All();
    if (hubs.empty() || !hubs.front().entry.instance) {
        throw std::logic_error("No level events are installed for the board");
    }
    return hubs.front().entry.instance();
}

} // namespace velmora
