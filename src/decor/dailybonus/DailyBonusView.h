#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class FontController;
class RewardListView;

/// The daily bonus dialog: the week's seven tiles, those collected this week ticked, and today's collected from it.
/// The animator that marks today's tile also calls for the dialog's opening sound, which the template names.
class DailyBonusView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(DailyBonusView, Component)
public:
    static constexpr char kPrefabName[] = "app/Dialogs/DailyBonusDialog";
    static constexpr char kQuantityKeyPrefix[] = "DAILY_BONUS_VIEW_";

    static void Present(int currentDay);

    void Configure(int currentDay);
    void Animate();
    void CollectReward();
    void OnCollectButtonTapped() { CollectReward(); }
    void Invoke() override { CollectReward(); }
    void PlayDailyBonusDialogOpenSfx();
    int Day() const { return _day; }

private:
    std::vector<Ref<RewardListView>> dailyTiles;
    std::vector<Ref<GameObject>> checkmarks;
    std::vector<Ref<FontController>> dayText;
    /// The sound of the dialog's opening; none when empty.
    std::string dialogOpenSfx;
    /// The animator that marks today's tile; the dialog's own when the template names none.
    Ref<Animator> _dayAnimator;
    int _day = 0;
    bool _collected = false;
};

} // namespace velmora
