#include "events/EventManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"

namespace velmora {

namespace {

Global<EventManager> instance;

void GiveLifeBack(const PuzzleMessage& puzzle) {
    if (!puzzle.IsTeamContestLevel()) {
        App::User().AddEnergy(1);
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
}

void EventManager::OnPuzzleGameLose(const Ptr<PuzzleMessage>&) {}

void EventManager::OnPuzzleGameEarlyExit(const Ptr<PuzzleMessage>& puzzle) {
    GiveLifeBack(*puzzle);
}

Ptr<PuzzleMessage> EventManager::GetPuzzleAtHome(bool) {
    return PuzzleManager::Instance().GetPuzzle();
}

bool EventManager::ShowHighPriorityPopupsIfNeeded(const Action<>&, bool) {
    return false;
}

} // namespace velmora
