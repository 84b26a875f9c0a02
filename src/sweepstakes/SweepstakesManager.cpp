#include "sweepstakes/SweepstakesManager.h"

namespace velmora {

namespace {

Global<SweepstakesManager> instance;

} // namespace

SweepstakesManager& SweepstakesManager::Instance() {
    return *instance;
}

bool SweepstakesManager::IsActive() const {
    return false;
}

void SweepstakesManager::EarnTickets(int) {}

void SweepstakesManager::LevelWon(int, bool) {}

int SweepstakesManager::GetTicketsForLevel(int, bool, bool) const {
    return 0;
}

bool SweepstakesManager::IsMultiplierActive() const {
    return false;
}

} // namespace velmora
