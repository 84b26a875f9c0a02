/*
 * Shows the week's tiles and pays today's. Present opens the dialog and configures it with the
 * tile's index; the button and the back handler both lead to CollectReward, which hides the dialog
 * and hands the rewards to a gift dialog. Grant, passed along in its callback, awards, records and
 * saves.
 */
#include "decor/dailybonus/DailyBonusView.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "decor/dailybonus/DailyBonusManager.h"
#include "engine/animation/Animator.h"
#include "rewards/EventRewardView.h"
#include "rewards/RewardListView.h"
#include "rewards/Rewards.h"
#include "services/audio/AudioController.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kOpenSoundVolume = 0.75f;

void Grant(int day, const std::vector<Ptr<RewardItemMessage>>& rewards) {
    // The save comes last so that it holds both the rewards and the record of their collection.
    AwardUser(rewards, "DailyBonus", true);
    DailyBonusManager::RecordCollected(day);
    Locate<AppController>().SaveNow();
}

} // namespace

void DailyBonusView::Present(int currentDay) {
    BasicDialogViewController<DailyBonusView>::Present(
        kPrefabName, [currentDay](Ref<DailyBonusView> view) { view->Configure(currentDay); });
}

void DailyBonusView::Configure(int currentDay) {
    _day = currentDay;
    const auto& byDay = DailyBonusManager::DailyBonusRewardsByDay();
    // The tiles set the count; checkmarks and labels may be fewer. With _day at 2, the checkmarks
    // of tiles 0 and 1 show, and Animate fires "Day3".
    for (int i = 0; i < std::ssize(dailyTiles); ++i) {
        if (i < std::ssize(checkmarks)) {
            SetActiveIfNotNull(checkmarks[i], i < _day);
        }
        if (dailyTiles[i]) {
            dailyTiles[i]->Config(i < std::ssize(byDay) ? byDay[i] : std::vector<Ptr<RewardItemMessage>>(), {}, true,
                                  kQuantityKeyPrefix, EventRewardBoxType::None, true);
        }
        if (i < std::ssize(dayText)) {
            SetTextIfNotNull(dayText[i], Localize("DAILY_BONUS:DAY", i + 1));
        }
    }
    Animate();
}

void DailyBonusView::Animate() {
    if (const Ref<Animator> animator = _dayAnimator ? _dayAnimator : GetComponent<Animator>()) {
        animator->SetTrigger(Format("Day{0}", _day + 1));
    }
}

void DailyBonusView::PlayDailyBonusDialogOpenSfx() {
    if (!dialogOpenSfx.empty()) {
        Locate<AudioController>().PlaySFX(dialogOpenSfx, kOpenSoundVolume);
    }
}

void DailyBonusView::CollectReward() {
    // A second tap or back press while the dialog fades out must not open another gift dialog.
    if (std::exchange(_collected, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    const auto& byDay = DailyBonusManager::DailyBonusRewardsByDay();
    // Nothing is recorded on this path, so the bonus stays due.
    if (_day < 0 || _day >= std::ssize(byDay) || byDay[_day].empty()) {
        Log::Error("Daily Bonus Rewards not found for day: {0}", _day);
        return;
    }
    const auto rewards = New<std::vector<Ptr<RewardItemMessage>>>(byDay[_day]);
    const int day = _day;
    // The callback holds its own copy of the tile and the rewards instead of this view, which is
    // already being hidden.
    EventRewardView::PresentGiftDialog(
        EventRewardBoxType::None, rewards, [day, rewards] { Grant(day, *rewards); }, {}, true);
}

DESCRIBE(DailyBonusView) {
    FIELD(dailyTiles);
    FIELD(checkmarks);
    FIELD(dayText);
    OPTIONAL_FIELD(_dayAnimator);
    OPTIONAL_FIELD(dialogOpenSfx);
    HANDLER(OnCollectButtonTapped);
    HANDLER(PlayDailyBonusDialogOpenSfx);
}

} // namespace velmora
