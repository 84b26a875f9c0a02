/*
 * Runs the chain from one saved record, whose `index` grows without wrapping while the place in
 * the track is that index modulo the track's length. `Rewards` builds the player's track once, and
 * starting, claiming and crediting all read that same cached copy. A free node goes straight from
 * the dialog to `ClaimCurrentNode`; a bought one must first have its number put in `paidIndexes`
 * by the store's credit, and only then can it be claimed. The contributions at the end connect
 * this to order crediting, the home's popups and the resets that drop the cached track.
 */
#include "events/chainrewards/ChainRewardsManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/SaveNow.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "events/chainrewards/ChainRewardsGates.h"
#include "events/chainrewards/ChainRewardsTrack.h"
#include "events/chainrewards/ChainRewardsView.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "hud/HomePopups.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/ChainRewardsMessages.h"
#include "messages/store/StoreProductMessage.h"
#include "messages/user/SavedFields.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/StoreManager.h"
#include "store/StoreProduct.h"

namespace velmora {
namespace {

Global<ChainRewardsManager> instance;

/// Below this mode of the server's configuration a running chain stays, but no new one starts.
constexpr int kStartingMode = 2;

bool Contains(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

// Deep copies, because `Rewards` rewrites the item ids of the lists it installs and must not reach
// the override tables through shared messages.
std::vector<Ptr<RewardItemMessage>> Cloned(const std::vector<Ptr<RewardItemMessage>>& rewards) {
    std::vector<Ptr<RewardItemMessage>> copies;
    copies.reserve(rewards.size());
    for (const Ptr<RewardItemMessage>& reward : rewards) {
        copies.push_back(reward->DeepClone<RewardItemMessage>());
    }
    return copies;
}

/// The web product that a platform product stands for, by the catalogue; empty for none.
std::string WebTwinOf(const std::string& productId) {
    const StoreProductMessage* row = AppConfig::FindServerProduct(productId);
    return row ? row->webstoreProductId : "";
}

// Returns false when no node on the track is sold under this product, and then records no
// purchase. The record in the purchases comes only after the node is marked or its rewards are
// granted.
bool CreditChainRewards(const CreditedOrder& order) {
    if (!ChainRewardsManager::Instance().MarkPurchased(order.product.ProductId)) {
        return false;
    }
    // No gems come with it, but it counts as the purchase that it is.
    UserPurchases().PurchaseGems(order.product.ProductId, order.product.Amount(), order.realPurchase, order.orderId,
                                 "gems");
    return true;
}

bool ShowPopup() {
    return ChainRewardsManager::Instance().ShowPopupIfNeeded();
}

void ResetTrack() {
    ChainRewardsManager::Instance().Reset();
}

} // namespace

ChainRewardsManager& ChainRewardsManager::Instance() {
    return *instance;
}

Ptr<UserChainRewardsEventMessage> ChainRewardsManager::UserEvent() const {
    const Ptr<UserStateMessage> user = App::User().User();
    return user && ChainRewardsGates::IsChainRewards() ? kSavedChainRewards.Of(user) : nullptr;
}

// The comparison is strict, so a chain is still running in the very second of its `endTime`.
bool ChainRewardsManager::HasBeenCompleted(const UserChainRewardsEventMessage& eventMessage) {
    return eventMessage.endTime < TimeUtils::ServerTimeNow();
}

// The result depends on the account's economy and the experiment at the moment of building, and
// later changes show only after `Reset`. The reference is to the cache itself, which `Reset`
// empties, so callers fetch it anew rather than keep it.
const std::vector<Ptr<ChainRewardsNodeMessage>>& ChainRewardsManager::Rewards() {
    if (_rewardsBuilt) {
        return _cachedProcessedRewards;
    }
    // Copies throughout: the compiled tables stay as they are, whatever the player's economy.
    _cachedProcessedRewards.clear();
    for (const Ptr<ChainRewardsNodeMessage>& node : ChainRewardsTrack::ShortTrack()) {
        _cachedProcessedRewards.push_back(node->DeepClone<ChainRewardsNodeMessage>());
    }
    if (UserAccount().IsNewPuzzleEngineAndEconomy()) {
        OrderedMap<int, AppConfig::RewardList> overrides;
        // The overrides are gathered in a local map so that the gem drip entries can be laid over
        // them without being written into the shared table. On a place that both name, the gem
        // drip wins because it is copied later.
        for (const auto& [place, rewards] : ChainRewardsTrack::NewPuzzleEngineOverrides()) {
            overrides[place] = rewards;
        }
        if (Experiment792_ArcticGemDrip::Enabled()) {
            for (const auto& [place, rewards] : ChainRewardsTrack::NewPuzzleEngineGemDripOverrides()) {
                overrides[place] = rewards;
            }
        }
        for (const auto& [place, rewards] : overrides) {
            // Places outside the track are skipped, so an override left over from a longer track
            // does no harm to the indexing.
            if (place >= 0 && place < int(_cachedProcessedRewards.size())) {
                _cachedProcessedRewards[size_t(place)]->rewards = Cloned(rewards);
            }
        }
        for (const Ptr<ChainRewardsNodeMessage>& node : _cachedProcessedRewards) {
            // Conversion comes after the overrides, so that ids they bring in are mapped as well.
            ConvertOldPuzzleEngineBoostsToNew(node->rewards);
        }
    }
    _rewardsBuilt = true;
    return _cachedProcessedRewards;
}

int ChainRewardsManager::Index() {
    const Ptr<UserChainRewardsEventMessage> record = UserEvent();
    const int length = int(Rewards().size());
    // With 27 nodes, a saved index of 30 gives place 3 of the second round.
    return record && length > 0 ? record->index % length : 0;
}

void ChainRewardsManager::Reset() {
    _cachedProcessedRewards.clear();
    _rewardsBuilt = false;
}

bool ChainRewardsManager::StartNextEventIfNeeded() {
    if (!ChainRewardsGates::IsChainRewards()) {
        return false;
    }
    const Ptr<UserConfigMessage> config = App::UserConfig();
    // Only a configuration that is present can hold a new chain back; without one the checks go
    // on.
    if (config && config->chainRewardsEnabledMode < kStartingMode) {
        return false;
    }
    const Ptr<UserChainRewardsEventMessage> old = UserEvent();
    // A finished chain is replaced only once the time is synced with the server, the last known
    // server time has reached the end and the events service no longer counts the period as
    // active. A player with no earlier chain skips all of these checks.
    if (old &&
        (!HasBeenCompleted(*old) || !TimeUtils::SyncedWithServer() ||
         TimeUtils::LastKnownServerTimeNow() < old->endTime || EventsService::IsActive(old->startTime, old->endTime))) {
        return false;
    }
    if (!CanBePurchased()) {
        return false;
    }
    auto record = New<UserChainRewardsEventMessage>();
    record->id = old ? old->id + 1 : 1;
    // The two days run from the previous midnight and not from now: a chain started 18 hours after
    // it has 30 hours left.
    record->startTime = TimeUtils::LocalPreviousServerMidnightTime();
    record->endTime = record->startTime + kDuration;
    record->version = kVersion;
    // This replaces the old record with its index and paid numbers. `UnclaimedRewards` reads only
    // the current record, so whatever the old chain owes has to be collected before this point.
    App::User().Saved(kSavedChainRewards) = record;
    SaveNow();
    return true;
}

// One paid node without a store product is enough to hold back the whole chain, both its start and
// its dialog. Free nodes need no product, and an empty track counts as not purchasable.
bool ChainRewardsManager::CanBePurchased() {
    const std::vector<Ptr<ChainRewardsNodeMessage>>& track = Rewards();
    if (track.empty()) {
        return false;
    }
    return std::ranges::all_of(track, [](const Ptr<ChainRewardsNodeMessage>& node) {
        return !IsPaid(*node) || StoreManager::Instance().GetProduct(node->productId);
    });
}

bool ChainRewardsManager::ShowPopupIfNeeded() {
    if (!ChainRewardsGates::IsChainRewards()) {
        return false;
    }
    // Clearing the time lets a new chain show at once, whatever the pacing of the previous one.
    if (StartNextEventIfNeeded()) {
        _lastShownTime = 0;
    }
    const Ptr<UserChainRewardsEventMessage> record = UserEvent();
    // After a showing at time 10000 the popup waits for 10000 + 1800 to lie in the past, so 11801
    // is the first second that passes. The time is held in memory and is not part of the saved
    // record.
    if (HasCompletedTutorial(Tutorials::ChainRewards) && record && !HasBeenCompleted(*record) &&
        _lastShownTime + kShowRate < TimeUtils::ServerTimeNow()) {
        return ShowChainRewardsView();
    }
    return false;
}

bool ChainRewardsManager::ShowChainRewardsView() {
    // The time is set before the products are checked, so an attempt that shows nothing also
    // starts the half-hour wait.
    _lastShownTime = TimeUtils::ServerTimeNow();
    if (!CanBePurchased()) {
        return false;
    }
    ChainRewardsView::Present();
    return true;
}

void ChainRewardsManager::CompleteFTUEIfNeeded() {
    if (!ChainRewardsGates::IsChainRewards() || HasCompletedTutorial(Tutorials::ChainRewards)) {
        return;
    }
    UserTutorials().Complete(Tutorials::ChainRewards);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->HUDControl().EnableHUD();
        // The tutorial put the room's icons away, and nothing after the chain's dialog would ask for them again.
        home->Refresh(true, true);
    }
}

void ChainRewardsManager::ClaimCurrentNode(const Ref<ChainRewardsView>& view) {
    const Ptr<UserChainRewardsEventMessage> record = UserEvent();
    const std::vector<Ptr<ChainRewardsNodeMessage>>& track = Rewards();
    if (!record || track.empty()) {
        return;
    }
    // `n` is the unwrapped number and `place` its position in the track. Purchases are stored
    // under `n`, so buying place 3 in the first round (number 3) does not pay for it in the second
    // (number 30).
    const int n = record->index;
    const int place = n % int(track.size());
    const Ptr<ChainRewardsNodeMessage> node = track[size_t(place)];
    if (!node || node->rewards.empty()) {
        return Log::Error("Chain Rewards not found for index {0}", place);
    }
    // A bought node is recorded by the store's credit of its order, so only a node that is free or paid for is
    // claimed here.
    if (IsPaid(*node) && !Contains(record->paidIndexes, n)) {
        return Log::Error("Chain Rewards node {0} is not bought yet", n);
    }
    // Without a view nothing is granted. `AwardRewards` moves the index on, which is why the view
    // is given `n`, read beforehand, as the number of the node just claimed.
    if (view && AwardRewards(*record, *node)) {
        view->ClaimCurrentNode(node, n);
    }
}

bool ChainRewardsManager::AwardRewards(UserChainRewardsEventMessage& userEvent, const ChainRewardsNodeMessage& node) {
    if (node.rewards.empty()) {
        return false;
    }
    AwardUser(node.rewards, "ChainRewards", true);
    // When called through `ClaimCurrentNode` a paid node's number is already there. For other
    // callers this keeps the rule that a paid node behind the index is listed as bought.
    if (IsPaid(node) && !Contains(userEvent.paidIndexes, userEvent.index)) {
        userEvent.paidIndexes.push_back(userEvent.index);
    }
    // The index moves before the save, so that the saved state holds the grant and the step
    // together and the node cannot be claimed again from it.
    userEvent.index += 1;
    SaveNow();
    return true;
}

std::vector<Ptr<RewardItemMessage>>&
ChainRewardsManager::ConvertOldPuzzleEngineBoostsToNew(std::vector<Ptr<RewardItemMessage>>& rewardList) {
    // Changes the ids in place and leaves the amounts alone, so the list passed in must be the
    // caller's own copy. An item with no mapping above 0 keeps its id.
    for (const Ptr<RewardItemMessage>& reward : rewardList) {
        const int mapped = AppConfig::GetOldPuzzleEngineToNewItemId(reward->id, "Chain Rewards");
        if (mapped > 0) {
            reward->id = mapped;
        }
    }
    return rewardList;
}

bool ChainRewardsManager::IsPaid(const ChainRewardsNodeMessage& node) {
    // An id of nothing but white space counts as free.
    return !Trim(node.productId).empty();
}

bool ChainRewardsManager::Pays(const std::string& orderedProductId, const std::string& nodeProductId) {
    if (orderedProductId == nodeProductId) {
        return true;
    }
    const std::string twin = WebTwinOf(nodeProductId);
    // The check for an empty twin matters: without it, two products that both lack a web product
    // would compare equal and pay for each other.
    return !twin.empty() && twin == WebTwinOf(orderedProductId);
}

bool ChainRewardsManager::MarkPurchased(const std::string& productId) {
    const std::vector<Ptr<ChainRewardsNodeMessage>>& track = Rewards();
    const int length = int(track.size());
    const auto pays = [&productId](const Ptr<ChainRewardsNodeMessage>& node) {
        return IsPaid(*node) && Pays(productId, node->productId);
    };
    // The whole track is searched first, including places already passed, to tell an order of this
    // chain from one that is not. `first` is also the node whose rewards are granted if no number
    // can be marked.
    const auto first = std::ranges::find_if(track, pays);
    if (first == track.end()) {
        return false;
    }
    const Ptr<UserStateMessage> user = App::User().User();
    // The record is read directly and not through `UserEvent`, so an order is still credited while
    // the feature is switched off.
    const Ptr<UserChainRewardsEventMessage> record = user ? kSavedChainRewards.Of(user) : nullptr;
    if (record) {
        // Looks through exactly one round from the current node. With 27 nodes and index 5, the
        // numbers are 5 to 31: a product sold at place 6 marks 6, and one sold at place 3 marks
        // 30, in the next round. If 6 is already bought, 33 is out of reach and the rewards are
        // granted directly below.
        for (int u = record->index; u < record->index + length; ++u) {
            if (pays(track[size_t(u % length)]) && !Contains(record->paidIndexes, u)) {
                record->paidIndexes.push_back(u);
                return true;
            }
        }
    }
    // No node of the chain is left to take the order, as when the chain it was bought for has been replaced: the
    // player gets what the node would have given.
    AwardUser((*first)->rewards, "ChainRewards", true);
    return true;
}

void ChainRewardsManager::PurchaseCompleted() {
    if (_openView) {
        _openView->Refresh();
    }
}

std::vector<Ptr<RewardItemMessage>> ChainRewardsManager::UnclaimedRewards(int& indexAfter) {
    const Ptr<UserChainRewardsEventMessage> record = UserEvent();
    // Does not check that the chain has ended; that is up to the caller. `indexAfter` is left
    // untouched on the early returns, so it means something only once this point and the next
    // check are passed.
    const std::vector<Ptr<ChainRewardsNodeMessage>>& track = Rewards();
    if (!record || track.empty()) {
        return {};
    }
    const int length = int(track.size());
    const int i = Index();
    // A track without paid nodes gives its full length here, so nothing is ever owed on it.
    const auto firstPaid = std::ranges::find_if(track, [](const auto& node) { return IsPaid(*node); });
    if (i < int(firstPaid - track.begin())) {
        return {};
    }
    // The unwrapped number of the pass's first node.
    const int passStart = record->index - i;
    std::vector<Ptr<RewardItemMessage>> rewards;
    indexAfter = record->index;
    // Stops at the end of the round and does not wrap. With index 30, number 30 bought and 33 not,
    // places 3, 4 and 5 are collected and `indexAfter` becomes 33.
    for (int place = i; place < length; ++place) {
        const ChainRewardsNodeMessage& node = *track[size_t(place)];
        if (IsPaid(node) && !Contains(record->paidIndexes, passStart + place)) {
            break;
        }
        std::ranges::copy(Cloned(node.rewards), std::back_inserter(rewards));
        indexAfter = passStart + place + 1;
    }
    return GroupRewards(rewards);
}

void ChainRewardsManager::GrantUnclaimedRewards(const std::vector<Ptr<RewardItemMessage>>& rewards, int indexAfter) {
    const Ptr<UserChainRewardsEventMessage> record = UserEvent();
    // A second call with the same `indexAfter` ends here, since the first has already moved the
    // index there; the rewards are granted once.
    if (!record || indexAfter <= record->index) {
        return;
    }
    record->index = indexAfter;
    AwardUser(rewards, "ChainRewardsUnclaimed", true);
    SaveNow();
}

namespace {

/// The credit has already marked the node bought; an open chain shows it.
void ThankForNode(const std::string&, const std::string&, const Action<>& next) {
    ChainRewardsManager::Instance().PurchaseCompleted();
    // The next step runs whether or not a dialog is open, so the store's sequence is not held up.
    next.InvokeIfSet();
}

} // namespace

CONTRIBUTE(OrderCredits, 700, "chain rewards",
           {.kind = StoreProductType::ChainRewards, .credit = &CreditChainRewards, .thank = &ThankForNode});
CONTRIBUTE(HomePopups, 900, "chain rewards", {.stage = HomePopups::Stage::High, .show = &ShowPopup});
// The track is dropped on both resets, and the next call of `Rewards` builds it for the account
// and experiment then in force.
CONTRIBUTE(ContextSteps, 200, "chain rewards", {.cacheReset = &ResetTrack});
CONTRIBUTE(EventScheduleResets, 100, "chain rewards", {.reset = &ResetTrack});

} // namespace velmora
