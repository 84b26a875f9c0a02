#include "seasonpass/SeasonPassManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "store/OrderCredits.h"

namespace velmora {

namespace {

Global<SeasonPassManager> instance;

// TODO(season-pass): unlock the premium track of the running pass.
bool CreditSeasonPass(const CreditedOrder&) {
    App::User().PurchaseNonGemItem();
    return true;
}

CONTRIBUTE(OrderCredits, 300, "season pass", {.kind = StoreProductType::SeasonPass, .credit = &CreditSeasonPass});

} // namespace

SeasonPassManager& SeasonPassManager::Instance() {
    return *instance;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetActiveEvent() const {
    return nullptr;
}

void SeasonPassManager::LevelWon(const SeasonPassEventMessage&, int, bool) {}

int SeasonPassManager::GetPointsForLevel(const SeasonPassEventMessage&, int, bool, bool) {
    return 0;
}

bool SeasonPassManager::IsDeluxe(const SeasonPassEventMessage&) {
    return false;
}

bool SeasonPassManager::IsPurchased(const SeasonPassEventMessage&, RewardType) {
    return false;
}

bool SeasonPassManager::HasGemReward(const SeasonPassEventMessage&, RewardType) {
    return false;
}

int SeasonPassManager::GetInitialMaxEnergyAmount(const SeasonPassEventMessage&, RewardType) {
    return 0;
}

Ptr<RewardItemMessage> SeasonPassManager::GetInitialMaxEnergyReward(const SeasonPassEventMessage&, RewardType) {
    return nullptr;
}

std::string SeasonPassManager::Name(const SeasonPassEventMessage&) {
    return {};
}

Ptr<Theme> SeasonPassManager::GetRewardsTheme(RewardType) {
    return nullptr;
}

void SeasonPassManager::PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>&, const std::string&,
                                                         Action<PurchaseType>) {}

void SeasonPassManager::PresentSeasonPassView() {}

} // namespace velmora
