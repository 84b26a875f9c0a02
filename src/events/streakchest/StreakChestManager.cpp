#include "events/streakchest/StreakChestManager.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<StreakChestManager> instance;

constexpr int kMinLevel = 30;

void LevelStarted(const LevelResult&) {
    if (const Ptr<StreakChestEvent> chest = StreakChestManager::Instance().GetActiveStreakChestEvent()) {
        chest->LevelStarted();
    }
}

void LevelWon(const LevelResult& result) {
    if (const Ptr<StreakChestEvent> chest = StreakChestManager::Instance().GetActiveStreakChestEvent();
        chest && result.puzzle->level >= kMinLevel) {
        chest->LevelWon(true);
    }
}

void LevelExitedEarly(const LevelResult&) {
    if (const Ptr<StreakChestEvent> chest = StreakChestManager::Instance().GetActiveStreakChestEvent()) {
        chest->LevelEarlyExit();
    }
}

} // namespace

StreakChestManager& StreakChestManager::Instance() {
    return *instance;
}

CONTRIBUTE(LevelHooks, 200, "streak chest",
           {.started = &LevelStarted, .won = &LevelWon, .exitedEarly = &LevelExitedEarly});

// TODO(streak-chest): the "streakChest" rows, in the analytics rows (AnalyticsRows).

// TODO(streak-chest): on the win dialog (LevelWinShows), the streak chest's character and
// "events/streakchest/StreakChestProgressView", filled at the animator's AnimateChestEvent.

} // namespace velmora
