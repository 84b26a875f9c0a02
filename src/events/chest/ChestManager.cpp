#include "events/chest/ChestManager.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<ChestManager> instance;

// TODO(chest): at a level's start, the chest's user record notes the event's current level as `lastLevel`.
void LevelWon(const LevelResult& result) {
    if (result.puzzle->level >= 1 && App::Config().IsChestEvent() && App::User().ActiveChestEvent()) {
        ChestManager::Instance().AdvanceLevel();
    }
}

} // namespace

ChestManager& ChestManager::Instance() {
    return *instance;
}

Ptr<ChestEventMessage> ChestManager::ActiveEvent() const {
    return nullptr;
}

void ChestManager::AdvanceLevel() {}

CONTRIBUTE(LevelHooks, 500, "chest", {.won = &LevelWon});
// TODO(chest): start the due event and present its introduction and results, as the events' popups (EventPopups).

// TODO(chest): the "chest" row of the active chest event, in the analytics rows (AnalyticsRows).

// TODO(chest): on the win dialog (LevelWinShows), the chest event's character, its progress view,
// "events/chest/ChestProgressView", filled at the animator's AnimateChestEvent, and its stage reward: a stage reached
// by the win is paid in its gift dialog at Next, which goes on from its place button.

} // namespace velmora
