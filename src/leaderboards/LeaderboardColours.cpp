#include "app/control/CollectedColours.h"
#include "core/collections/Contributions.h"
#include "game/levels/CareerLevelColours.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/PlayerLeaderboards.h"
#include "messages/leaderboards/LeaderboardMessages.h"

namespace velmora {

namespace {

/// The colour that each running colour board collects, so that the career's levels have tiles of it.
void Wanted(std::vector<int>& colours) {
    if (!LeaderboardGates::IsLeaderboard()) {
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& event : PlayerLeaderboards::ActiveEvents()) {
        if (event->collectColor > 0) {
            colours.push_back(event->collectColor);
        }
    }
}

CONTRIBUTE(CareerLevelColours, 100, "colour leaderboards", {.wanted = &Wanted});
CONTRIBUTE(CollectedColours, 100, "colour leaderboards",
           {.colour = [] { return LeaderboardManager::Instance().CollectColor(); }});

} // namespace

} // namespace velmora
