#include "game/dialogs/LevelEndDialogs.h"

#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "ui/views/ViewPresentationManager.h"

#include <algorithm>

namespace velmora {

namespace {

/// The presentation stack's count of pushes when the win dialog was up.
Global<uint64_t> pushesAtTheWin;
/// The pushes that showed the win's earnings, and the count when they began to.
Global<uint64_t> pushesOfTheRewards;
Global<uint64_t> pushesWhenTheRewardsBegan;

uint64_t Pushes() {
    return Locate<ViewPresentationManager>().Pushes();
}

} // namespace

void LevelEndDialogs::WinShown() {
    *pushesAtTheWin = *pushesWhenTheRewardsBegan = Pushes();
    *pushesOfTheRewards = 0;
}

void LevelEndDialogs::RewardsBegin() {
    *pushesWhenTheRewardsBegan = Pushes();
}

void LevelEndDialogs::RewardsEnd() {
    *pushesOfTheRewards += Pushes() - *pushesWhenTheRewardsBegan;
}

int LevelEndDialogs::Met() {
    return 1 + static_cast<int>(Pushes() - *pushesAtTheWin - *pushesOfTheRewards);
}

int LevelEndDialogs::Room() {
    return std::max(kAtMost - Met(), 0);
}

} // namespace velmora
