#include "events/EventManager.h"

namespace velmora {

namespace {

Global<EventManager> instance;

} // namespace

EventManager& EventManager::Instance() {
    return *instance;
}

bool EventManager::IsActive(int64_t, int64_t) const {
    return false;
}

void EventManager::OnPuzzleGameStart(const Ptr<PuzzleMessage>&) {}

void EventManager::OnPuzzleGameWin(const Ptr<PuzzleMessage>&, int, int, int, int, int, int, int, int) {}

void EventManager::OnPuzzleGameLose(const Ptr<PuzzleMessage>&) {}

void EventManager::OnPuzzleGameEarlyExit(const Ptr<PuzzleMessage>&) {}

} // namespace velmora
