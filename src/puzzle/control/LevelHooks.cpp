#include "puzzle/control/LevelHooks.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"

namespace velmora {

namespace {

using Hook = void (*LevelHooks::Entry::*)(const LevelResult&);

bool Hears(const LevelHooks::Entry& entry, const LevelResult& result) {
    return entry.teamContestLevels || !result.puzzle->IsTeamContestLevel();
}

void Tell(const LevelResult& result, Hook hook) {
    for (const auto& item : Contributions<LevelHooks>::All()) {
        if (Hears(item.entry, result) && item.entry.*hook) {
            (item.entry.*hook)(result);
        }
    }
}

void TellOutcome(const LevelResult& result, LevelOutcome outcome) {
    switch (outcome) {
    case LevelOutcome::Win: Tell(result, &LevelHooks::Entry::won); return;
    case LevelOutcome::EarlyExit: Tell(result, &LevelHooks::Entry::exitedEarly); return;
    default: Tell(result, &LevelHooks::Entry::lost); return;
    }
}

} // namespace

void LevelHooks::Started(const LevelResult& result) {
    Tell(result, &Entry::started);
}

void LevelHooks::Ended(const LevelResult& result, LevelOutcome outcome) {
    Tell(result, &Entry::ending);
    TellOutcome(result, outcome);
    for (const auto& item : Contributions<LevelHooks>::All()) {
        if (Hears(item.entry, result) && item.entry.ended) {
            item.entry.ended(result, outcome);
        }
    }
}

} // namespace velmora
