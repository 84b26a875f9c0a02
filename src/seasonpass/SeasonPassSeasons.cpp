#include "core/collections/Contributions.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "profile/PassSeasons.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"

namespace velmora {

namespace {

// The profile, the boards, the team and the tournament frame a buyer of the pass by the season they bought; the
// players that the survival streak makes up wear the running season.

int Purchased() {
    return SeasonPassManager::Instance().GetPurchasedSeasonId();
}

int Premium() {
    return SeasonPassManager::Instance().GetPremiumSeasonId();
}

int Deluxe() {
    return SeasonPassManager::Instance().GetDeluxeSeasonId();
}

bool Running(int season) {
    return SeasonPassManager::Instance().IsSeasonActive(season);
}

int Current() {
    const Ptr<SeasonPassEventMessage> running = SeasonPassManager::Instance().GetActiveEvent();
    return running ? SeasonPassEvent::SeasonId(*running) : 0;
}

bool GiftShows(int season) {
    return SeasonPassManager::Instance().ShowTeamGift(season);
}

} // namespace

CONTRIBUTE(PassSeasons, 100, "season pass",
           {.purchased = &Purchased,
            .premium = &Premium,
            .deluxe = &Deluxe,
            .running = &Running,
            .current = &Current,
            .giftShows = &GiftShows});

} // namespace velmora
