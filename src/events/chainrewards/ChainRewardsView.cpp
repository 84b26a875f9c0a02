/*
 * Lays a pool of node views along the path and maps their slots onto the chain's track, which
 * wraps round at its end. Refresh finds the node for each slot from the chain's index less
 * _pendingAdvanceAnimationCount, the claims whose slide has not ended. ClaimCurrentNode raises
 * that count, launches the rewards and starts AdvanceNodes; NodeAnimationComplete lowers it after
 * the last tween, moves the front view to the back and starts the next slide if claims remain.
 * Configure must come first, as it makes the views and starts the countdown.
 */
#include "events/chainrewards/ChainRewardsView.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "events/chainrewards/ChainRewardsNodeView.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "hud/HUDCounters.h"
#include "hud/HUDView.h"
#include "messages/events/ChainRewardsMessages.h"
#include "rewards/EventRewardBoxType.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/time/TimeUtils.h"
#include "store/views/WebstoreFreeGiftRowButton.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/flying/FlyingObjectController.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {
namespace {

const AnimatorId kShow = Animator::StringToHash("Show");
constexpr const char* kFlySound = "sound/sfx/sfx_coin_fly_to_hud/sfx_coin_fly_to_hud";
constexpr float kFlyVolume = 0.75f;
// One flying coin stands for this many coins, so 1200 coins launch two of them; PickupCount does
// the division.
constexpr int kCoinsPerPickup = 500;
constexpr int kGemsPerPickup = 500;
/// A node view out of the window is kept this small, rather than hidden, until it comes round again.
constexpr float kParkedScale = 0.001f;

ChainRewardsManager& Chain() {
    return ChainRewardsManager::Instance();
}

bool Contains(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

// Such items fly to the energy icon and not to the puzzle button, and use the launch for infinite
// energy.
bool IsUnlimitedLives(int itemId) {
    const std::vector<int>& ids = PuzzleManager::UnlimitedLivesBoostItemIds();
    return std::ranges::find(ids, itemId) != ids.end();
}

template <class T>
Vec3 CentreOf(const Ref<T>& component) {
    return component ? component->GetTransform()->Position() : Vec3(0);
}

} // namespace

void ChainRewardsView::Present() {
    BasicDialogViewController<ChainRewardsView>::Present(kDialogPath,
                                                         [](Ref<ChainRewardsView> view) { view->Configure(); });
}

// The key is the same for every index, as all slots show the same kind of node view.
std::string ChainRewardsView::GetViewControllerPoolKey(int) {
    return kNodePath;
}

// The division rounds down, but a small reward still launches one pickup. With 500 to a pickup and
// at most 7, a quantity of 300 gives 1, 1200 gives 2 and 5000 gives 7 instead of 10.
int ChainRewardsView::PickupCount(int quantity, int perPickup, int most) {
    return quantity < perPickup ? 1 : std::min(quantity / perPickup, most);
}

void ChainRewardsView::Configure() {
    // The manager is given the view before the event is looked up, so it is set even if there is
    // no event and the dialog builds nothing. OnDestroy clears it again.
    Chain().SetOpenView(this);
    _activeEvent = Chain().UserEvent();
    if (!_activeEvent) {
        return;
    }
    if (webstoreFreeGiftRowButton) {
        webstoreFreeGiftRowButton->Configure();
    }
    // Views are added in the order of their parents, because Refresh and MoveFrontNodeToEnd read a
    // view's position in _nodes as its slot on the path.
    _nodes.clear();
    for (int slot = 0; slot < PoolCount(); ++slot) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(nodeParents[size_t(slot)], kNodePath);
        if (const Ref<ChainRewardsNodeView> node = GetComponentIfNotNull<ChainRewardsNodeView>(made)) {
            node->GetTransform()->SetLocalPosition(Vec3(0));
            node->GetTransform()->SetLocalScale(Vec3(1));
            node->Configure();
            _nodes.push_back(node);
        }
    }
    Refresh();
    if (animator) {
        animator->SetTrigger(kShow);
    }
    _timerRunning = true;
    StartCoroutine(Countdown());
    // Refresh is handed over as the callback, so that the window is drawn again from the player's
    // record once the check has reported back.
    AppController::CheckPendingPurchases(Bind(this, &ChainRewardsView::Refresh));
}

void ChainRewardsView::Refresh() {
    const Ptr<UserChainRewardsEventMessage> record = Chain().UserEvent();
    const std::vector<Ptr<ChainRewardsNodeMessage>>& track = Chain().Rewards();
    // An empty track has to stop here, since the length is used as a divisor below.
    if (!record || track.empty()) {
        return;
    }
    const int length = int(track.size());
    const int current = Chain().Index();
    // While a slide is pending, the claimed nodes still stand at the front, so the node to claim
    // next is at slot `pending` and not at slot 0.
    const int pending = _pendingAdvanceAnimationCount;
    for (int slot = 0; slot < int(_nodes.size()); ++slot) {
        const Ref<ChainRewardsNodeView>& node = _nodes[size_t(slot)];
        if (!node) {
            continue;
        }
        // With the index at 7 and one slide pending, slot 0 shows node 6, slot 1 node 7 and slot 2
        // node 8. With the index at 0 on a track of 20, slot 0 comes to -1 and is wrapped to node
        // 19.
        int place = slot + current - pending;
        if (place < 0) {
            place += length;
        }
        // This number is taken from the record's index and is not wrapped to the track's length.
        // Paid nodes are looked up by it, while the reward itself is looked up by the wrapped
        // place.
        const int unwrapped = slot + record->index - pending;
        node->Refresh(slot == pending, slot < pending, Contains(record->paidIndexes, unwrapped), _playUnlockAnimations,
                      track[size_t(place % length)], this, unwrapped, place % length);
        const bool inWindow = slot < PoolCount();
        node->GetGameObject()->SetActive(inWindow);
        if (!inWindow) {
            node->GetTransform()->SetLocalScale(Vec3(kParkedScale));
        }
    }
}

void ChainRewardsView::ClaimCurrentNode(const Ptr<ChainRewardsNodeMessage>& node, int index) {
    if (!node || node->rewards.empty()) {
        return;
    }
    // The count goes up before the rewards are launched and the window is refreshed, as both work
    // out slots from it. When the chain's index has moved on by one as well, the two cancel out
    // and each view keeps its node until the slide.
    _pendingAdvanceAnimationCount += 1;
    // This is a copy of the list, so the swap below changes the launch order and leaves the node's
    // own list alone. Three rewards A, B, C are launched as A, C, B.
    std::vector<Ptr<RewardItemMessage>> shown = node->rewards;
    if (shown.size() == 3) {
        std::swap(shown[1], shown[2]);
    }
    // Modes before V2 send the pickups to the HUD; from V2 on, the rewards float up from the node
    // instead.
    if (App::Config().GetPortraitMode() < PortraitMode::V2) {
        StartCoroutine(FlyRewards(shown, index));
    } else {
        StartCoroutine(FloatRewards(shown, index));
    }
    // The flag is up for this one Refresh only, so that later redraws do not play the unlock
    // animations again.
    _playUnlockAnimations = true;
    Refresh();
    _playUnlockAnimations = false;
    // Only the first pending claim starts a slide. The slides share _activeNodeAnimationCount, so
    // further claims wait for NodeAnimationComplete to start theirs.
    if (_pendingAdvanceAnimationCount == 1) {
        StartCoroutine(AdvanceNodes(timeBetweenNodeMoves));
    }
}

// This slides the path without adding a claim; the clamp in NodeAnimationComplete keeps the
// pending count from going below 0.
void ChainRewardsView::PlayAdvanceNodesAnimation() {
    StartCoroutine(AdvanceNodes(timeBetweenNodeMoves));
}

Routine ChainRewardsView::AdvanceNodes(float delay) {
    // Without tweens the step is completed at once, so that the pending count still falls and the
    // views still move up.
    if (anchorTweenControllers.empty()) {
        _activeNodeAnimationCount = 1;
        NodeAnimationComplete();
        co_return;
    }
    // The full number is set before the first tween starts. Were it counted up in the loop, a
    // tween that ended during the delays could bring it to 0 and finish the step too early.
    _activeNodeAnimationCount = int(anchorTweenControllers.size());
    for (size_t i = 0; i < anchorTweenControllers.size(); ++i) {
        if (const Ref<TweenControllerBase>& controller = anchorTweenControllers[i]) {
            controller->PlayOneShotWithoutReset(Bind(this, &ChainRewardsView::NodeAnimationComplete));
        } else {
            // An empty entry was counted above, so it has to be reported as complete or the step
            // would never end.
            NodeAnimationComplete();
        }
        if (delay > 0 && i + 1 < anchorTweenControllers.size()) {
            co_yield WaitForSeconds(delay);
        }
    }
}

void ChainRewardsView::NodeAnimationComplete() {
    // Every tween of the step reports here, and only the last one goes on. With five controllers,
    // the first four calls return.
    if (--_activeNodeAnimationCount > 0) {
        return;
    }
    _playUnlockAnimations = false;
    // The count must fall together with the move of the front view. Refresh then gives each view
    // the node it showed before, now one slot nearer the front.
    _pendingAdvanceAnimationCount = std::max(0, _pendingAdvanceAnimationCount - 1);
    MoveFrontNodeToEnd();
    const Ptr<UserChainRewardsEventMessage> record = Chain().UserEvent();
    if (record && !ChainRewardsManager::HasBeenCompleted(*record)) {
        Refresh();
        // The tweens were played without a reset, so they are reset here, after the views have
        // changed parents. For a completed chain both the refresh and the reset are left out, and
        // the path stays as the slide left it.
        for (const Ref<TweenControllerBase>& controller : anchorTweenControllers) {
            if (controller) {
                controller->ResetController();
            }
        }
    }
    if (_pendingAdvanceAnimationCount > 0) {
        StartCoroutine(AdvanceNodes(timeBetweenNodeMoves));
    }
}

void ChainRewardsView::MoveFrontNodeToEnd() {
    if (_nodes.empty()) {
        return;
    }
    // The reference is copied before the erase, so the view is still held when it is added at the
    // back.
    const Ref<ChainRewardsNodeView> front = _nodes.front();
    _nodes.erase(_nodes.begin());
    if (int(_nodes.size()) < PoolCount()) {
        _nodes.push_back(front);
    }
    // Every view moves to the parent of its new slot, which keeps _nodes and nodeParents in step.
    // Position and scale are set again so that the view sits exactly on that parent.
    for (size_t slot = 0; slot < _nodes.size() && slot < nodeParents.size(); ++slot) {
        if (const Ref<ChainRewardsNodeView>& node = _nodes[slot]) {
            node->GetTransform()->SetParent(nodeParents[slot]->GetTransform(), false);
            node->GetTransform()->SetLocalPosition(Vec3(0));
            node->GetTransform()->SetLocalScale(Vec3(1));
        }
    }
}

Vec3 ChainRewardsView::FindFlyingObjectStartPosition(int claimedIndex, const RewardItemMessage& reward) {
    const int length = int(Chain().Rewards().size());
    if (length > 0) {
        // This is the reverse of the mapping in Refresh. If node 19 of 20 was just claimed, the
        // index is back at 0 and one slide is pending, the sum is 1 + 19 - 0 = 20, which wraps to
        // slot 0.
        int slot = _pendingAdvanceAnimationCount + claimedIndex % length - Chain().Index();
        while (slot >= length) {
            slot -= length;
        }
        if (slot >= 0 && slot < int(_nodes.size()) && _nodes[size_t(slot)]) {
            return _nodes[size_t(slot)]->FindFlyingObjectStartPosition(reward);
        }
    }
    // A node that has left the window has no view to start from, so the flight starts at the exit
    // anchor, or at the dialog itself without one.
    return exitAnchor ? exitAnchor->GetTransform()->Position() : GetTransform()->Position();
}

// The list is taken by value because the routine goes on after its caller has returned; a
// reference would dangle at the first wait.
Routine ChainRewardsView::FlyRewards(std::vector<Ptr<RewardItemMessage>> rewards, int index) {
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!hud) {
        co_return;
    }
    Locate<AudioController>().PlaySFX(kFlySound, kFlyVolume);
    // The lower bound keeps the division below from dividing by zero if the speed is set to 0.
    const float speed = std::max(flyingObjectWorldSpeed, 0.01f);
    for (size_t r = 0; r < rewards.size(); ++r) {
        const RewardItemMessage& reward = *rewards[r];
        // The start is looked up for each reward in turn, since the path can slide during the
        // waits between launches.
        const Vec3 start = FindFlyingObjectStartPosition(index, reward);
        // A reward that is neither coins, gems nor an item keeps a count of 0 and launches
        // nothing.
        int count = 0;
        Vec3 target = start;
        if (Coins(reward) >= 1) {
            count = PickupCount(Coins(reward), kCoinsPerPickup, maxFlyingObjectOfTypeToSpawn);
            target = CentreOf(hud->CoinsButton());
        } else if (Gems(reward) >= 1) {
            count = PickupCount(Gems(reward), kGemsPerPickup, maxFlyingObjectOfTypeToSpawn);
            target = CentreOf(hud->GemsButton());
        } else if (reward.id > 0) {
            // Items count one to a pickup: a quantity of 3 launches three, up to the maximum.
            count = PickupCount(reward.quantity, 1, maxFlyingObjectOfTypeToSpawn);
            target = IsUnlimitedLives(reward.id) ? hud->Counters().EnergyIconCenter()
                                                 : hud->Counters().PuzzleButtonHudWorldCenter();
        }
        const float duration = glm::distance(start, target) / speed;
        for (int k = 0; k < count; ++k) {
            if (Coins(reward) >= 1) {
                FlyingObjectController::LaunchCoin(start, target, duration, false);
            } else if (Gems(reward) >= 1) {
                FlyingObjectController::LaunchGem(start, target, duration, false);
            } else if (IsUnlimitedLives(reward.id)) {
                FlyingObjectController::LaunchInfiniteEnergy(start, target, duration, false);
            } else {
                FlyingObjectController::LaunchBoost(reward.id, start, target, duration, false);
            }
            if (k + 1 < count) {
                co_yield WaitForSeconds(delayBetweenFlyingObjectLaunches);
            }
        }
        if (r + 1 < rewards.size()) {
            co_yield WaitForSeconds(delayBetweenFlyingObjectLaunches);
        }
    }
}

Routine ChainRewardsView::FloatRewards(std::vector<Ptr<RewardItemMessage>> rewards, int index) {
    Locate<AudioController>().PlaySFX(kFlySound, kFlyVolume);
    const float speed = std::max(flyingObjectWorldSpeed, 0.01f);
    for (size_t r = 0; r < rewards.size(); ++r) {
        const RewardItemMessage& reward = *rewards[r];
        const Vec3 start = FindFlyingObjectStartPosition(index, reward);
        // The offset follows the dialog's own right and up axes, so the reward rises along the
        // dialog even if that is turned. Each reward is one object that carries its whole amount,
        // unlike the many pickups of FlyRewards.
        const Vec3 target =
            start + GetTransform()->Right() * floatUpTravelTarget.x + GetTransform()->Up() * floatUpTravelTarget.y;
        const float duration = glm::distance(start, target) / speed;
        if (Coins(reward) >= 1) {
            FlyingObjectController::LaunchCoin(start, target, duration, false, Coins(reward));
        } else if (Gems(reward) >= 1) {
            FlyingObjectController::LaunchGem(start, target, duration, false, Gems(reward));
        } else if (reward.id > 0) {
            // The item may not be found, in which case a boost shows its bare quantity.
            const Ptr<PuzzleItemMessage> item = FindPuzzleItem(reward.id);
            const std::string durationText = item ? TimeUtils::FormatShortTimeString(item->bonusAmount) : "";
            if (IsUnlimitedLives(reward.id)) {
                FlyingObjectController::LaunchInfiniteEnergy(start, target, duration, false, durationText);
            } else if (item && item->bonusType == BonusType::InfiniteBoost) {
                FlyingObjectController::LaunchBoost(reward.id, start, target, duration, false, durationText);
            } else {
                const std::string quantity =
                    item ? LocalizationManager::FormatQuantityString(item->quantityLocKey, "", reward.quantity)
                         : Concat(reward.quantity);
                FlyingObjectController::LaunchBoost(reward.id, start, target, duration, false, quantity);
            }
        }
        if (r + 1 < rewards.size()) {
            co_yield WaitForSeconds(delayBetweenFlyingObjectLaunches);
        }
    }
}

Routine ChainRewardsView::Countdown() {
    while (true) {
        // The record is read again each second, so the loop ends by itself once the event is gone.
        const Ptr<UserChainRewardsEventMessage> record = Chain().UserEvent();
        if (!record) {
            _timerRunning = false;
            co_return;
        }
        const int64_t remaining = record->endTime - TimeUtils::ServerTimeNow();
        if (remaining < 0) {
            SetActiveIfNotNull(timerContainer, false);
            co_return;
        }
        SetTextIfNotNull(timerText, TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
}

void ChainRewardsView::Hide() {
    // A second call, such as the back button during the fade, must not offer the unclaimed rewards
    // twice.
    if (_hiding) {
        return;
    }
    _hiding = true;
    DialogUtil::FadeOutAndHide(this);
    const Ptr<UserChainRewardsEventMessage> record = Chain().UserEvent();
    if (record && ChainRewardsManager::HasBeenCompleted(*record)) {
        GrantUnclaimedRewards();
    }
}

void ChainRewardsView::GrantUnclaimedRewards() {
    int indexAfter = 0;
    // The list is shared with the callback, which captures no view and asks for the manager
    // afresh, so it can run after this dialog has gone.
    const auto rewards = New<std::vector<Ptr<RewardItemMessage>>>(Chain().UnclaimedRewards(indexAfter));
    if (rewards->empty()) {
        return;
    }
    // The chain moves on with the grant, when the gift is opened, so that a gift left unopened is not lost.
    EventRewardView::PresentGiftDialog(EventRewardBoxType::None, rewards, [rewards, indexAfter] {
        ChainRewardsManager::Instance().GrantUnclaimedRewards(*rewards, indexAfter);
    });
}

void ChainRewardsView::OnDestroy() {
    Chain().SetOpenView(nullptr);
}

DESCRIBE(ChainRewardsView) {
    FIELD(animator);
    FIELD(nodeParents);
    FIELD(anchorTweenControllers);
    OPTIONAL_FIELD(timerContainer);
    OPTIONAL_FIELD(timerText);
    OPTIONAL_FIELD(exitAnchor);
    OPTIONAL_FIELD(timeBetweenNodeMoves);
    OPTIONAL_FIELD(delayBetweenFlyingObjectLaunches);
    OPTIONAL_FIELD(flyingObjectWorldSpeed);
    OPTIONAL_FIELD(maxFlyingObjectOfTypeToSpawn);
    OPTIONAL_FIELD(floatUpTravelTarget);
    OPTIONAL_FIELD(webstoreFreeGiftRowButton);
    HANDLER(Hide);
    HANDLER(PlayAdvanceNodesAnimation);
}

} // namespace velmora
