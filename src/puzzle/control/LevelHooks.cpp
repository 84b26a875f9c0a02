#include "puzzle/control/LevelHooks.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"

namespace velmora {

namespace {

using Hook = void (*LevelHooks::Entry::*)(const LevelResult&);

void Tell(const LevelResult& result, Hook hook) {
    const bool teamContest = result.puzzle->IsTeamContestLevel();
    for (const auto& item : Contributions<LevelHooks>::All()) {
        if ((!teamContest || item.entry.teamContestLevels) && item.entry.*hook) {
            (item.entry.*hook)(result);
        }
    }
}

} // namespace

void LevelHooks::Started(const LevelResult& result) {
    Tell(result, &Entry::started);
}

void LevelHooks::Ended(const LevelResult& result, LevelOutcome outcome) {
    switch (outcome) {
    case LevelOutcome::Win: Tell(result, &Entry::won); return;
    case LevelOutcome::EarlyExit: Tell(result, &Entry::exitedEarly); return;
    default: Tell(result, &Entry::lost); return;
    }
}

} // namespace velmora
