#include "events/booststreak/BoostStreakManager.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<BoostStreakManager> instance;

bool Counts(const LevelResult& result) {
    return result.puzzle->level >= 1 && App::Config().IsBoostStreak() && App::User().ActiveBoostStreakEvent();
}

// TODO(boost-streak): at a level's start, the event's user record notes its current level as `lastLevel`.
void LevelWon(const LevelResult& result) {
    if (Counts(result)) {
        BoostStreakManager::Instance().AdvanceLevel();
    }
}

void LevelLost(const LevelResult& result) {
    if (Counts(result)) {
        BoostStreakManager::Instance().RetreatLevel();
    }
}

} // namespace

BoostStreakManager& BoostStreakManager::Instance() {
    return *instance;
}

int BoostStreakManager::MinLevel() {
    return App::User().IsNewPuzzleEngineAndEconomy() ? 32 : 101;
}

Ptr<BoostStreakEventMessage> BoostStreakManager::ActiveEvent() const {
    return nullptr;
}

CONTRIBUTE(LevelHooks, 600, "boost streak", {.won = &LevelWon, .lost = &LevelLost});
// TODO(boost-streak): start the due event and present its introduction and results, as the events' popups
// (EventPopups).

// TODO(boost-streak): on the win dialog (LevelWinShows), the streak's character and its progress view, from
// BoostStreakManager, in its holder, filled at the animator's AnimateChestEvent.

} // namespace velmora
