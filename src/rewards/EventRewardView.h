#pragma once

#include "rewards/RewardItemView.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class RewardListView;

/// The gift dialog with which events pay out: a box or badge for the reward's source over the list of items.
class EventRewardView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(EventRewardView, Component)
public:
    static constexpr const char* kDefaultTemplatePath = "events/CommonUI/EventRewardView";

    /// Does nothing without items. `configHandler` sees the view before it is filled.
    static void PresentGiftDialog(EventRewardBoxType boxType, const Ptr<RewardList>& items,
                                  const Action<>& completionHandler = {},
                                  const Action<Ref<EventRewardView>>& configHandler = {}, bool isBasic = false,
                                  const std::string& templatePath = "");

    void ConfigGift(const RewardList& items, bool isBasic);
    void HideDialog();
    void EnterPressed() { HideDialog(); }
    /// Doubles the animations' speed, once.
    void SpeedUp();
    void Invoke() override { SpeedUp(); }

    bool ShowNextButton = true;

private:
    Ref<GameObject> DecorationOf(EventRewardBoxType boxType) const;

    Ref<Animator> _animator;
    Ref<RewardListView> _giftListView;
    Ref<RewardListView> _basicGiftListView;
    Ref<GameObject> _nextButton;
    /// The rays and the picture over the rewards, hidden with no picture so that no burst shines on nothing.
    Ref<GameObject> _decorations;
    std::vector<Ref<GameObject>> _chests;
    std::vector<Ref<GameObject>> _leaderboardRanks;
    std::vector<Ref<GameObject>> _leaderboardProgress;
    std::vector<Ref<GameObject>> _socialReferrals;
    std::vector<Ref<GameObject>> _totalWinsRaces;
    Ref<GameObject> _infiniteEnergyBoost1;
    std::vector<Ref<GameObject>> _roundStreakRaces;

    RewardList _items;
    EventRewardBoxType _boxType = EventRewardBoxType::None;
    Action<> _completionHandler;
    bool _handlerCalled = false;
    bool _spedUp = false;
};

} // namespace velmora
