/*
 * Connects the season pass to the energy offers through a table of functions registered at the
 * end. Each function that needs the pass looks up the active event afresh and keeps no state, so a
 * season that ends between two calls yields an empty answer or no action. The offer side asks for
 * the raise and the gem reward, starts a purchase with Buy, and gets the text, icon and theme for
 * what was bought from Bought.
 */
#include "app/dialogs/MaxEnergyOffers.h"
#include "app/localization/LocalizationManager.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "rewards/Rewards.h"
#include "seasonpass/SeasonPassManager.h"

namespace velmora {

namespace {

// The pass's tracks raise the most lives a player can hold: the energy store offers them while a season runs, and the
// confirmation of a refill bought with the pass names the raise.

using Purchase = MaxEnergyOffers::Purchase;
using Track = MaxEnergyOffers::Track;
using RewardType = SeasonPassManager::RewardType;

Ptr<SeasonPassEventMessage> ActivePass() {
    return SeasonPassManager::Instance().GetActiveEvent();
}

// Any track other than Deluxe is treated as Premium.
RewardType RewardTrack(Track track) {
    return track == Track::Deluxe ? RewardType::Deluxe : RewardType::Premium;
}

/// A deluxe pass counts as bought once its deluxe track is; any other once its premium track is.
bool IsPassBought(const SeasonPassEventMessage& pass) {
    return SeasonPassManager::IsPurchased(pass,
                                          SeasonPassManager::IsDeluxe(pass) ? RewardType::Deluxe : RewardType::Premium);
}

bool Running() {
    return ActivePass() != nullptr;
}

// Answers 0 when there is no season or the track is already owned. Owning deluxe counts as owning
// premium, so after a deluxe purchase both tracks answer 0; after a premium purchase only the
// premium track does.
int Raise(Track track) {
    const Ptr<SeasonPassEventMessage> pass = ActivePass();
    if (!pass) {
        return 0;
    }
    const bool deluxeBought = SeasonPassManager::IsPurchased(*pass, RewardType::Deluxe);
    const bool premiumBought = SeasonPassManager::IsPurchased(*pass, RewardType::Premium) || deluxeBought;
    if ((track == Track::Deluxe && deluxeBought) || (track == Track::Premium && premiumBought)) {
        return 0;
    }
    return SeasonPassManager::GetInitialMaxEnergyAmount(*pass, RewardTrack(track));
}

bool GemReward() {
    const Ptr<SeasonPassEventMessage> pass = ActivePass();
    if (!pass || IsPassBought(*pass)) {
        return false;
    }
    // Asks about the next track the player could buy: premium first, then deluxe once premium is
    // owned.
    const bool premiumBought = SeasonPassManager::IsPurchased(*pass, RewardType::Premium);
    return SeasonPassManager::HasGemReward(*pass, premiumBought ? RewardType::Deluxe : RewardType::Premium);
}

bool Deluxe() {
    const Ptr<SeasonPassEventMessage> pass = ActivePass();
    return pass && SeasonPassManager::IsDeluxe(*pass);
}

void Buy(const std::string& origin, Action<Purchase> bought) {
    const Ptr<SeasonPassEventMessage> pass = ActivePass();
    if (!pass || IsPassBought(*pass)) {
        return;
    }
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(
        pass, origin,
        [bought](SeasonPassManager::PurchaseType purchase) { bought.InvokeIfSet(static_cast<Purchase>(purchase)); });
}

MaxEnergyOffers::Bought Bought(Purchase purchase) {
    const Ptr<SeasonPassEventMessage> pass = ActivePass();
    if (!pass) {
        return {};
    }
    // Any purchase other than Premium is described with the deluxe track's reward and theme.
    const RewardType track = purchase == Purchase::Premium ? RewardType::Premium : RewardType::Deluxe;
    const Ptr<RewardItemMessage> reward = SeasonPassManager::GetInitialMaxEnergyReward(*pass, track);
    // A track without such a reward still gets its text, with an amount of 0 and an empty icon.
    const int amount = reward ? LimitedTimeMaxEnergy(*reward) : 0;
    return {.text = LocalizeCount("FULL_LIVES:SEASON_PASS:YOUR_LIVES_HAVE_BEEN_REFILLED", amount, amount,
                                  SeasonPassManager::Name(*pass)),
            .icon = reward ? Icon(*reward) : std::string(),
            .theme = SeasonPassManager::GetRewardsTheme(track)};
}

void Open() {
    SeasonPassManager::Instance().PresentSeasonPassView();
}

} // namespace

CONTRIBUTE(MaxEnergyOffers, 100, "season pass",
           {.running = &Running,
            .raise = &Raise,
            .gemReward = &GemReward,
            .deluxe = &Deluxe,
            .buy = &Buy,
            .bought = &Bought,
            .open = &Open});

} // namespace velmora
