/*
 * Adds the streak chest's warning to the lose dialog. The contribution at the end pairs
 * ChestAtStake, which decides whether the warning applies, with WarnOfChest, which builds it and
 * hands the active event to Config. Config fills in the texts and loss icons and picks the icon to
 * flash, and Flash runs the fade as a coroutine.
 */
#include "events/streakchest/StreakChestUpsellView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestManager.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "game/levels/PuzzleItems.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kFaintest = 0.1f;
constexpr float kClose = 0.01f;

bool ChestAtStake(const LevelResult& level) {
    if (level.puzzle->level < StreakChestManager::MinLevel) {
        return false;
    }
    const Ptr<StreakChestEventMessage> chest = StreakChestManager::Instance().GetActiveStreakChestEvent();
    // Without an active event the record is null too, so the check below gives false and never
    // dereferences an absent chest.
    const Ptr<UserStreakChestMessage> record = chest ? StreakChest::UserStreakChest(*chest) : nullptr;
    return record && StreakChest::CanUpsell(*record, *chest);
}

void WarnOfChest(const LevelResult&, const Ref<GameObject>& slot) {
    if (const Ref<GameObject> warning = MultiWarningUpsellWarningViewUtil::AddWarning(slot, "StreakChest")) {
        if (const Ref<StreakChestUpsellView> view = warning->GetComponentInChildren<StreakChestUpsellView>(true)) {
            view->Config(StreakChestManager::Instance().GetActiveStreakChestEvent());
        }
    }
}

} // namespace

void StreakChestUpsellView::Config(const Ptr<StreakChestEventMessage>& streakChestEvent) {
    const Ptr<UserStreakChestMessage> record =
        streakChestEvent ? StreakChest::UserStreakChest(*streakChestEvent) : nullptr;
    // The event is looked up anew after ChestAtStake ran, so it may be gone by now; the warning
    // then hides itself.
    GetGameObject()->SetActive(record != nullptr);
    if (!record) {
        return;
    }
    const int losses = record->streakLosses;
    const int allowed = streakChestEvent->maxLosses;
    // With 3 losses allowed, the second loss shows the loss warning and "2/3", the third the final
    // warning and "3/3".
    _finalWarningText->SetActive(losses == allowed);
    _lossWarningText->SetActive(losses != allowed);
    _numberOfLossesResultText->SetText(Format("{0}/{1}", losses, allowed));
    _flashing = nullptr;
    for (size_t i = 0; i < _lossesV3.size(); ++i) {
        // Entry i stands for loss i + 1: 2 losses switch on index 1 and switch off the rest. With
        // 0 losses, or more than there are entries, none is on and nothing flashes.
        const bool last = losses == static_cast<int>(i) + 1;
        _lossesV3[i]->SetActive(last);
        if (last && i < _lossIconsV3.size()) {
            _flashing = _lossIconsV3[i];
        }
    }
    Flash();
    const std::vector<Ptr<LevelRewardMessage>>& rewards = streakChestEvent->rewards;
    // The count of wins is also the index of the next reward: after 2 wins it is rewards[2], the
    // third. A count outside the list gives none, and the icon and text stay as they were.
    const Ptr<LevelRewardMessage> next =
        record->streakWins >= 0 && record->streakWins < std::ssize(rewards) ? rewards[record->streakWins] : nullptr;
    if (!next || next->items.empty()) {
        return;
    }
    const RewardItemMessage& first = *next->items.front();
    if (const Ptr<PuzzleItemMessage> item = FindPuzzleItem(first.id)) {
        LoadSprite(_rewardIcon, item->icon);
    }
    _rewardText->SetText(StreakChest::AmountText(first));
}

void StreakChestUpsellView::OnEnable() {
    Flash();
}

void StreakChestUpsellView::Flash() {
    // The old fade stops first, so that two never run at once. If Config comes before the object
    // is active, nothing starts here and OnEnable tries again.
    _flashRoutine.Stop();
    if (_flashing && GetGameObject()->ActiveInHierarchy()) {
        _flashRoutine = StartCoroutine(Flashing(_flashing));
    }
}

Routine StreakChestUpsellView::Flashing(Ref<Image> image) {
    float start = 1;
    float target = kFaintest;
    while (image) {
        Color color = image->GetColor();
        // A full fade takes about fadeRate seconds: at 0.5, a frame of 0.05 s moves alpha by 0.9 *
        // 0.1 = 0.09. The min keeps a long frame to one sweep.
        const float step = (target - start) * std::min(Time::DeltaTime() / fadeRate, 1.0f);
        color.a = std::clamp(color.a + step, kFaintest, 1.0f);
        // Close to its end the fade snaps to it and turns round, which repeats until the image is
        // gone.
        if (std::abs(color.a - target) < kClose) {
            color.a = target;
            std::swap(start, target);
        }
        image->SetColor(color);
        co_yield NextFrame();
    }
}

DESCRIBE(StreakChestUpsellView) {
    FIELD(_lossWarningText);
    FIELD(_finalWarningText);
    FIELD(_rewardIcon);
    FIELD(_rewardText);
    FIELD(_numberOfLossesResultText);
    FIELD(_lossesV3);
    FIELD(_lossIconsV3);
    FIELD(fadeRate);
}

CONTRIBUTE(FeatureLoseWarnings, 300, "streak chest", {.applies = &ChestAtStake, .setUp = &WarnOfChest});

} // namespace velmora
