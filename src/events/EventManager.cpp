#include "events/EventManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/boosts/SuperRainbowManager.h"

namespace velmora {

namespace {

Global<EventManager> instance;

void GiveLifeBack(const PuzzleMessage& puzzle) {
    if (!puzzle.IsTeamContestLevel()) {
        App::User().AddEnergy(1);
    }
}

void ReportToSuperRainbow(const PuzzleMessage& puzzle, bool isWin) {
    if (!puzzle.IsTeamContestLevel()) {
        SuperRainbowManager::HandlePuzzleResult(isWin);
    }
}

} // namespace

EventManager& EventManager::Instance() {
    return *instance;
}

bool EventManager::IsActive(int64_t, int64_t) const {
    return false;
}

void EventManager::OnPuzzleGameStart(const Ptr<PuzzleMessage>& puzzle) {
    if (!puzzle->IsTeamContestLevel() && !App::User().IsInfiniteEnergy()) {
        App::User().AddEnergy(-1);
    }
}

void EventManager::OnPuzzleGameWin(const Ptr<PuzzleMessage>& puzzle, int, int, int, int, int, int, int, int) {
    GiveLifeBack(*puzzle);
    ReportToSuperRainbow(*puzzle, true);
}

void EventManager::OnPuzzleGameLose(const Ptr<PuzzleMessage>& puzzle) {
    ReportToSuperRainbow(*puzzle, false);
}

void EventManager::OnPuzzleGameEarlyExit(const Ptr<PuzzleMessage>& puzzle) {
    GiveLifeBack(*puzzle);
    ReportToSuperRainbow(*puzzle, false);
}

} // namespace velmora
