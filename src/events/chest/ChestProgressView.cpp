/*
 * Draws one chest's progress within its current stage, a countdown to its end and the animation of
 * a win. Configure must come first, since it stores the event that the other methods read and sets
 * the meter to its starting count. AnimateProgress then moves the meter from lastLevel to level,
 * while the new text waits in _newLevelText until the animation calls AnimationIncrement. The
 * countdown runs as its own coroutine and hides the strip once time is up.
 */
#include "events/chest/ChestProgressView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Time.h"
#include "events/chest/ChestEvent.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr const char* kOneStageGift = "eventArt/chest/TreasureChest_OneStage_Gift_01";
// The stage number is appended, so stage 2 loads the picture ending in 02.
constexpr const char* kThreeStageGift = "eventArt/chest/TreasureChest_ThreeStages_Gift_0";
constexpr float kFillSeconds = 1;
// Slightly below 1, so float rounding cannot keep a finished stage from counting as full.
constexpr float kFull = 0.999f;

/// The count that the strip shows before a level's win is counted in.
int CountBefore(ChestEventMessage& event, bool fromLevelWin) {
    const Ptr<UserChestEventMessage> record = ChestEvent::UserEvent(event);
    return !record ? 0 : fromLevelWin ? record->lastLevel : record->level;
}

} // namespace

// Gives the goals on either side of a count. With goals 10, 20 and 50, a count of 12 in stage 2
// gives 10 to 20, which CountText shows as 2 / 10.
ChestProgressView::Span ChestProgressView::SpanOf(int count) const {
    const std::vector<Ptr<LevelRewardMessage>>& stages = ChestEvent::Rewards(*_event);
    // Stages are numbered from 1. A finished chest yields a number past the end, which is pulled
    // back to the last stage; an empty list yields stage 1, and the span becomes 0 to 1.
    const int stage = std::clamp(ChestEvent::StageForLevel(*_event, count), 1, std::max<int>(1, std::ssize(stages)));
    Span span;
    span.from = stage >= 2 && stage - 2 < std::ssize(stages) ? stages[stage - 2]->level : 0;
    span.to = stage - 1 < std::ssize(stages) ? stages[stage - 1]->level : span.from;
    // Two stages of one goal would leave nothing to fill; such a stage counts as one win.
    span.to = std::max(span.to, span.from + 1);
    return span;
}

std::string ChestProgressView::CountText(int count, const Span& span) const {
    return Concat(std::clamp(count, span.from, span.to) - span.from, " / ", span.to - span.from);
}

void ChestProgressView::Configure(Ptr<ChestEventMessage> activeEvent, Ref<GameObject> characterContainer,
                                  bool fromLevelWin, Action<Ptr<ChestEventMessage>> showInfoHandler) {
    _event = std::move(activeEvent);
    _characterContainer = std::move(characterContainer);
    _fromLevelWin = fromLevelWin;
    _showInfoHandler = std::move(showInfoHandler);
    // Done before the null check, so the button matches the handler even when there is no event.
    SetActiveIfNotNull(_infoButton, static_cast<bool>(_showInfoHandler));
    if (!_event) {
        return;
    }
    _container->SetActive(true);
    const int count = CountBefore(*_event, fromLevelWin);
    const int stage = ChestEvent::StageForLevel(*_event, count);
    LoadSprite(_giftImage, ChestEvent::StageCount(*_event) == 1 ? std::string(kOneStageGift)
                                                                : Concat(kThreeStageGift, std::clamp(stage, 1, 3)));
    const Span span = SpanOf(count);
    _levelText->SetText(CountText(count, span));
    _checkMark->SetActive(false);
    _slider->SetValue(std::clamp(span.FractionOf(count), 0.0f, 1.0f));
    // The flag keeps a second Configure from starting a second countdown. It is set only when the
    // object is active, because the test for that comes first.
    if (GetGameObject()->ActiveInHierarchy() && !std::exchange(_timerRunning, true)) {
        StartCoroutine(UpdateTimer());
    }
}

Routine ChestProgressView::UpdateTimer() {
    while (_event) {
        const int64_t remaining = ChestEvent::EndTime(*_event) - TimeUtils::ServerTimeNow();
        if (remaining < 0) {
            SetActiveIfNotNull(_characterContainer, false);
            GetGameObject()->SetActive(false);
            break;
        }
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
    // Lets a later Configure start the countdown again.
    _timerRunning = false;
}

void ChestProgressView::AnimateProgress() {
    const Ptr<UserChestEventMessage> record = _event ? ChestEvent::UserEvent(*_event) : nullptr;
    if (!record) {
        return;
    }
    // The span comes from the count before the win, so a finished stage fills up instead of
    // jumping to the next. Going from 9 to 10 with a goal of 10 shows 10 / 10, a full meter and
    // the check mark.
    const Span span = SpanOf(record->lastLevel);
    _newLevelText = CountText(record->level, span);
    const float target = std::clamp(span.FractionOf(record->level), 0.0f, 1.0f);
    StartCoroutine(Fill(std::clamp(span.FractionOf(record->lastLevel), 0.0f, 1.0f), target));
    if (target >= kFull) {
        _checkMark->SetActive(true);
        _animator->SetTrigger("Increment_Complete");
    } else {
        _animator->SetTrigger("Increment");
    }
}

Routine ChestProgressView::Fill(float from, float to) {
    for (float elapsed = 0; elapsed < kFillSeconds; elapsed += Time::DeltaTime()) {
        _slider->SetValue(from + (to - from) * elapsed / kFillSeconds);
        co_yield NextFrame();
    }
    // The last frame seldom lands on the full second, so the end value is set exactly.
    _slider->SetValue(to);
}

void ChestProgressView::AnimationIncrement() {
    // Empty until AnimateProgress has run; the text from Configure then stays.
    if (!_newLevelText.empty()) {
        _levelText->SetText(_newLevelText);
    }
}

void ChestProgressView::InfoButtonPressed() {
    if (_event && _showInfoHandler) {
        _showInfoHandler(_event);
    }
}

DESCRIBE(ChestProgressView) {
    FIELD(_container);
    FIELD(_timerText);
    FIELD(_levelText);
    FIELD(_slider);
    FIELD(_checkMark);
    FIELD(_giftImage);
    FIELD(_animator);
    // The only optional reference here, which is why it goes through SetActiveIfNotNull while the
    // others are used directly.
    OPTIONAL_FIELD(_infoButton);
    HANDLER(AnimationIncrement);
    HANDLER(AnimationComplete);
    HANDLER(InfoButtonPressed);
}

} // namespace velmora
