/*
 * Presents the gift dialog and matches its artwork to the source of the reward. PresentGiftDialog
 * hands the view its box kind, completion handler and items, and ConfigGift then fills the list
 * and leaves at most one decoration visible. DecorationOf chooses that object, or null for a kind
 * without artwork. Closing goes through HideDialog, whose _handlerCalled flag keeps the completion
 * handler to one run.
 */
#include "rewards/EventRewardView.h"

#include "config/player/PlayerLives.h"
#include "engine/animation/Animator.h"
#include "game/levels/PuzzleItems.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/events/RewardMessages.h"
#include "rewards/RewardListView.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

constexpr const char* kShowBasicReward = "ShowBasicReward";
constexpr const char* kShowGiftReward = "ShowGiftReward";
constexpr float kSpedUpSpeed = 2;

// A null shown object hides the whole list.
void SetActive(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& shown) {
    for (const Ref<GameObject>& object : objects) {
        object->SetActive(object == shown);
    }
}

/// The entry of a list that stands for the n-th of a run of box kinds, or none.
Ref<GameObject> Nth(const std::vector<Ref<GameObject>>& objects, int n) {
    return n >= 0 && n < std::ssize(objects) ? objects[n] : nullptr;
}

} // namespace

void EventRewardView::PresentGiftDialog(EventRewardBoxType boxType, const Ptr<RewardList>& items,
                                        const Action<>& completionHandler,
                                        const Action<Ref<EventRewardView>>& configHandler, bool isBasic,
                                        const std::string& templatePath) {
    if (!items) {
        return;
    }
    const Action<> completion = completionHandler ? completionHandler : Action<>([] {});
    // The callback holds its own copies, since the arguments are references that may be gone when
    // the view arrives.
    BasicDialogViewController<EventRewardView>::Present(
        templatePath.empty() ? kDefaultTemplatePath : templatePath,
        [boxType, items, completion, configHandler, isBasic](Ref<EventRewardView> view) {
            view->_boxType = boxType;
            view->_completionHandler = completion;
            // Runs before ConfigGift so that a ShowNextButton set here is seen when the button is
            // configured.
            configHandler.InvokeIfSet(view);
            view->ConfigGift(*items, isBasic);
        });
}

void EventRewardView::ConfigGift(const RewardList& items, bool isBasic) {
    // Kept because HideDialog goes through the items again.
    _items = items;
    _nextButton->SetActive(ShowNextButton);
    _animator->SetTrigger(isBasic ? kShowBasicReward : kShowGiftReward);
    (isBasic ? _basicGiftListView : _giftListView)->Config(items, {}, true, "", EventRewardBoxType::None, true);
    const Ref<GameObject> shown = DecorationOf(_boxType);
    // Each list is compared with the same object, so a view configured again also drops its
    // earlier decoration.
    for (const auto* list : {&_chests, &_leaderboardRanks, &_leaderboardProgress, &_socialReferrals, &_totalWinsRaces,
                             &_roundStreakRaces}) {
        SetActive(*list, shown);
    }
    _infiniteEnergyBoost1->SetActive(_infiniteEnergyBoost1 == shown);
    _decorations->SetActive(static_cast<bool>(shown));
}

Ref<GameObject> EventRewardView::DecorationOf(EventRewardBoxType boxType) const {
    using enum EventRewardBoxType;
    // The offset from the first kind of a run is the index into its list, so LeaderboardRank3
    // gives 2. This relies on the kinds of a run standing next to each other in the enum and on
    // the list following that order; a list that is too short gives null through Nth.
    const int value = int(boxType);
    switch (boxType) {
    case Chest1:
    case Chest2:
    case Chest3: return Nth(_chests, value - int(Chest1));
    case LeaderboardRank1:
    case LeaderboardRank2:
    case LeaderboardRank3:
    case LeaderboardRank4: return Nth(_leaderboardRanks, value - int(LeaderboardRank1));
    case LeaderboardProgress1:
    case LeaderboardProgress2:
    case LeaderboardProgress3: return Nth(_leaderboardProgress, value - int(LeaderboardProgress1));
    // Qualification borrows the badge of the fourth rank, and FanAppreciation below borrows that
    // of the first.
    case LeaderboardQualification: return Nth(_leaderboardRanks, 3);
    case FanAppreciation: return Nth(_leaderboardRanks, 0);
    case SocialReferral0:
    case SocialReferral1:
    case SocialReferral2:
    case SocialReferral3:
    case SocialReferral4:
    case SocialReferral5: return Nth(_socialReferrals, value - int(SocialReferral0));
    case TotalWins1:
    case TotalWins2:
    case TotalWins3: return Nth(_totalWinsRaces, value - int(TotalWins1));
    case InfiniteEnergyBoost1: return _infiniteEnergyBoost1;
    case ThreeRoundStreak1:
    case ThreeRoundStreak2:
    case ThreeRoundStreak3: return Nth(_roundStreakRaces, value - int(ThreeRoundStreak1));
    default: return nullptr;
    }
}

void EventRewardView::HideDialog() {
    // The flag is raised before the handler runs, so a handler that calls HideDialog does not run
    // itself again.
    if (!std::exchange(_handlerCalled, true)) {
        DialogUtil::FadeOutAndHide(this);
        _completionHandler.InvokeIfSet();
    }
    for (const Ptr<RewardItemMessage>& item : _items) {
        const Ptr<PuzzleItemMessage> puzzleItem = item ? FindPuzzleItem(item->id) : nullptr;
        if (puzzleItem && puzzleItem->bonusType == BonusType::InfiniteEnergy) {
            UserLives().TopOffInfiniteEnergy(puzzleItem->bonusAmount);
        }
    }
}

void EventRewardView::SpeedUp() {
    if (!std::exchange(_spedUp, true)) {
        // Scaled from the current speed, so 1.5 becomes 3; without the guard a second call would
        // double it again.
        _animator->SetSpeed(_animator->Speed() * kSpedUpSpeed);
    }
}

DESCRIBE(EventRewardView) {
    FIELD(_animator);
    FIELD(_giftListView);
    FIELD(_basicGiftListView);
    FIELD(_nextButton);
    FIELD(_decorations);
    FIELD(_chests);
    FIELD(_leaderboardRanks);
    FIELD(_leaderboardProgress);
    FIELD(_socialReferrals);
    FIELD(_totalWinsRaces);
    FIELD(_infiniteEnergyBoost1);
    FIELD(_roundStreakRaces);
    HANDLER(HideDialog);
    HANDLER(EnterPressed);
    HANDLER(SpeedUp);
}

} // namespace velmora
