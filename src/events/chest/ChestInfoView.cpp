/*
 * Shows a chest's progress in one of two dialogs, chosen by its number of stages. Each Present
 * goes through PresentFor, which checks the chest and hands it to Configure; that stores it and
 * calls the Refresh of the dialog at hand. Both read stages, wins and rewards from ChestEvent and
 * show rewards in tooltips built from the same stage data. The event has to be set before any
 * other method runs, as they use it without a check.
 */
#include "events/chest/ChestInfoView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "events/chest/ChestEvent.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "rewards/RewardTooltipView.h"
#include "rewards/TooltipManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

namespace {

constexpr const char* kIntroTooltip = "events/chest/RewardTooltipIntroView";
constexpr const char* kStageImage = "eventArt/chest/TreasureChest_ThreeStages_0";

template <class View>
void PresentFor(const Ptr<ChestEventMessage>& event, int stages, bool fromLevelStart, const Action<>& completion) {
    // A missing or inactive chest, or one with another number of stages, shows nothing, and
    // `completion` is not called either. The fixed number lets the dialogs rely on their stages
    // being there.
    if (!event || !ChestEvent::IsActive(*event) || ChestEvent::StageCount(*event) != stages) {
        return;
    }
    // The callback holds its own copies, as the view may arrive after this function has returned.
    BasicDialogViewController<View>::Present(View::kTemplate, [event, fromLevelStart, completion](Ref<View> view) {
        view->Configure(event, fromLevelStart, completion);
    });
}

/// The stage's reward step, 1-based; none past the last.
Ptr<LevelRewardMessage> StageAt(ChestEventMessage& event, int stage) {
    const std::vector<Ptr<LevelRewardMessage>>& stages = ChestEvent::Rewards(event);
    // The bounds check matters because the stage number can be one past the last when all are
    // reached.
    return stage >= 1 && stage <= std::ssize(stages) ? stages[stage - 1] : nullptr;
}

} // namespace

void ChestInfoDialog::Configure(Ptr<ChestEventMessage> event, bool fromLevelStart, Action<> completionHandler) {
    _event = std::move(event);
    _fromLevelStart = fromLevelStart;
    _completionHandler = std::move(completionHandler);
    // Refresh comes last, as the overrides read the event stored above.
    Refresh();
}

std::optional<int64_t> ChestInfoDialog::EventEndTime() const {
    return _event ? std::optional(ChestEvent::EndTime(*_event)) : std::nullopt;
}

std::string ChestInfoDialog::Instruction(int stageLevel) const {
    // The goal counts from the start of the chest, so the wins so far are taken off: a goal of 10
    // with 7 wins says 3 more.
    const int more = stageLevel - ChestEvent::Level(*_event);
    return LocalizeCount("REWARDS_TOOLTIP:WIN_MORE_LEVELS", more, more);
}

void ChestInfoDialog::ShowIntroTooltip(const Ref<GameObject>& container, int stage) const {
    const Ptr<LevelRewardMessage> reward = StageAt(*_event, stage);
    if (!reward || !container) {
        return;
    }
    // Any earlier bubble is removed first, so repeated taps do not pile them up in the container.
    DestroyAllChildren(container);
    if (const Ref<GameObject> bubble = PrefabLoader::InstantiateOnObject(container, kIntroTooltip)) {
        const Ref<RewardTooltipView> tooltip = bubble->GetComponent<RewardTooltipView>();
        tooltip->Configure(reward->items, Instruction(reward->level), "");
        tooltip->Show();
        TooltipManager::Instance().RegisterTooltip(bubble);
    }
}

void ChestInfoView::Present(const Ptr<ChestEventMessage>& activeEvent, bool fromLevelStart,
                            const Action<>& completionHandler) {
    PresentFor<ChestInfoView>(activeEvent, 3, fromLevelStart, completionHandler);
}

void ChestInfoView::Refresh() {
    const int stage = ChestEvent::Stage(*_event);
    if (_animator) {
        // Stages run from 1 to 4 here, 4 meaning that all three are reached, so the triggers are
        // State_0 to State_3.
        _animator->SetTrigger(Concat("State_", stage - 1));
    }
    if (_characterStageImage) {
        // The picture shows the last stage reached and stays hidden until there is one: stage 2
        // loads image 1 and stage 4 loads image 3.
        _characterStageImage->SetActive(stage > 1);
        if (stage > 1) {
            LoadSprite(_characterStageImage->GetComponent<Image>(), Concat(kStageImage, std::min(stage - 1, 3)));
        }
    }
    const int count = ChestEvent::Level(*_event);
    // This starts as true so that the first stage can be the current one. With goals of 5, 10 and
    // 20 and 7 wins, stage 1 gets its check mark, stage 2 is lit and stage 3 gets neither.
    bool previousReached = true;
    for (int s = 1; s <= 3; ++s) {
        const Ptr<LevelRewardMessage> reward = StageAt(*_event, s);
        const size_t i = s - 1;
        const bool reached = reward && count >= reward->level;
        const bool current = reward && !reached && previousReached;
        // The widget lists are filled separately from the stages and may be shorter, so each one
        // is checked for its own length.
        if (i < _goalTexts.size() && reward) {
            _goalTexts[i]->SetText(Locate<LocalizationManager>().GetStringForNumber(reward->level));
        }
        SetActiveIfNotNull(i < _checkMarks.size() ? _checkMarks[i] : nullptr, reached);
        SetActiveIfNotNull(i < _highlights.size() ? _highlights[i] : nullptr, current);
        if (i < _giftBoxes.size() && _giftBoxes[i]) {
            _giftBoxes[i]->SetEnabled(current);
        }
        previousReached = reached;
    }
    ShowWhereOpened();
    StartTimer();
}

void ChestInfoView::ShowGiftInfo(int stage) {
    const Ptr<LevelRewardMessage> reward = StageAt(*_event, stage);
    // Passed stages have no bubble. This also keeps the number in the instruction above zero,
    // since the goals left are all higher than the wins.
    if (!reward || stage < ChestEvent::Stage(*_event)) {
        return;
    }
    const size_t i = stage - 1;
    // Up to V1 the bubble is loaded from its own template; later modes use the tooltips already in
    // the dialog.
    if (App::Config().GetPortraitMode() <= PortraitMode::V1) {
        ShowIntroTooltip(i < _tooltipContainers.size() ? _tooltipContainers[i] : nullptr, stage);
        return;
    }
    if (i >= _tooltips.size() || !_tooltips[i]) {
        return;
    }
    // Only one tooltip is open at a time, so the last one is hidden before _openTooltip is
    // replaced.
    if (_openTooltip) {
        _openTooltip->Hide();
    }
    SetActiveIfNotNull(i < _tooltipContainers.size() ? _tooltipContainers[i] : nullptr, true);
    _openTooltip = _tooltips[i];
    _openTooltip->Configure(reward->items, Instruction(reward->level), "");
    _openTooltip->Show();
    // Taking the handler off before adding it keeps it subscribed once, even when a second gift is
    // tapped while a tooltip is open.
    TouchInput::TouchBegin() -= Bind(this, &ChestInfoView::HideOpenTooltip);
    TouchInput::TouchBegin() += Bind(this, &ChestInfoView::HideOpenTooltip);
}

void ChestInfoView::HideOpenTooltip(const TouchEventData&) {
    TouchInput::TouchBegin() -= Bind(this, &ChestInfoView::HideOpenTooltip);
    // The member is emptied before the tooltip is hidden, so a further call finds nothing to hide.
    if (const Ref<RewardTooltipView> tooltip = std::exchange(_openTooltip, nullptr)) {
        tooltip->Hide();
    }
}

void ChestInfoOneStageView::Present(const Ptr<ChestEventMessage>& activeEvent, bool fromLevelStart,
                                    const Action<>& completionHandler) {
    PresentFor<ChestInfoOneStageView>(activeEvent, 1, fromLevelStart, completionHandler);
}

void ChestInfoOneStageView::Refresh() {
    const Ptr<LevelRewardMessage> reward = StageAt(*_event, 1);
    const int goal = reward ? reward->level : 0;
    // Wins beyond the goal are cut off, so 12 wins towards 10 read as \"10 / 10\" and the slider
    // stops at full.
    const int count = std::min(ChestEvent::Level(*_event), goal);
    _bodyText->SetText(LocalizeCount("TREASURE_CHEST_INFO:ONE_STAGE:BODY", goal, goal));
    // The test for a goal above 0 avoids a division by zero when there is no reward step.
    _progressSlider->SetValue(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0);
    _progressText->SetText(Concat(count, " / ", goal));
    ShowWhereOpened();
    StartTimer();
}

void ChestInfoOneStageView::ShowGiftInfo() {
    ShowIntroTooltip(_tooltipContainer, 1);
}

DESCRIBE(ChestInfoDialog) {}

// The optional fields are those that Refresh and ShowGiftInfo can do without: both check them
// before use.
DESCRIBE(ChestInfoView) {
    FIELD(_checkMarks);
    FIELD(_giftBoxes);
    FIELD(_goalTexts);
    FIELD(_highlights);
    FIELD(_tooltipContainers);
    OPTIONAL_FIELD(_tooltips);
    OPTIONAL_FIELD(_characterStageImage);
    HANDLER(ShowGiftInfo);
}

DESCRIBE(ChestInfoOneStageView) {
    FIELD(_bodyText);
    FIELD(_progressText);
    FIELD(_progressSlider);
    FIELD(_tooltipContainer);
    HANDLER(ShowGiftInfo);
}

} // namespace velmora
