#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class ChestEventMessage;
class FontController;
class RewardTooltipView;
class Slider;
class TweenControllerBase;
struct TouchEventData;

/// What the two info dialogs of a chest share: the countdown to its end, the buttons and the back key. Either closes
/// itself when the chest ends, and runs its completion handler once, however it closes.
class ChestInfoDialog : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(ChestInfoDialog, Component)
public:
    void Configure(Ptr<ChestEventMessage> event, bool fromLevelStart, Action<> completionHandler);
    virtual void Refresh() {}
    void HideDialog();
    /// Closes, and starts a level unless the dialog was opened from the level's start.
    void EnterPressed();
    void Invoke() override { HideDialog(); }

protected:
    /// "WIN N MORE LEVELS" for a stage's goal.
    std::string Instruction(int stageLevel) const;
    /// Loads the reward bubble of a stage into `container`.
    void ShowIntroTooltip(const Ref<GameObject>& container, int stage) const;
    void ShowFromLevelStart();
    void StartTimer();
    Routine UpdateTimer();

    Ref<FontController> _timerText;
    Ref<FontController> _playButtonText;
    Ref<Animator> _animator;

    Ptr<ChestEventMessage> _event;
    bool _fromLevelStart = false;
    Action<> _completionHandler;
    bool _timerRunning = false;
    bool _closed = false;
};

/// The info dialog of a chest of three stages: a check mark on each stage reached, the current one lit, and the
/// rewards of each stage in a bubble.
class ChestInfoView : public ChestInfoDialog {
    DESCRIBED(ChestInfoView, ChestInfoDialog)
public:
    static constexpr const char* kTemplate = "events/chest/ChestInfoDialog";

    /// Only for a running chest of exactly three stages.
    static void Present(const Ptr<ChestEventMessage>& activeEvent, bool fromLevelStart,
                        const Action<>& completionHandler);

    void Refresh() override;
    /// The rewards of a stage, 1 to 3, that is not passed yet.
    void ShowGiftInfo(int stage);

private:
    void HideOpenTooltip(const TouchEventData&);

    std::vector<Ref<GameObject>> _checkMarks;
    std::vector<Ref<TweenControllerBase>> _giftBoxes;
    std::vector<Ref<FontController>> _goalTexts;
    std::vector<Ref<GameObject>> _highlights;
    std::vector<Ref<GameObject>> _tooltipContainers;
    std::vector<Ref<RewardTooltipView>> _tooltips;
    Ref<GameObject> _characterStageImage;

    Ref<RewardTooltipView> _openTooltip;
};

/// The info dialog of a chest of one stage: a meter of the wins towards it.
class ChestInfoOneStageView : public ChestInfoDialog {
    DESCRIBED(ChestInfoOneStageView, ChestInfoDialog)
public:
    static constexpr const char* kTemplate = "events/chest/ChestInfoOneStageDialog";

    static void Present(const Ptr<ChestEventMessage>& activeEvent, bool fromLevelStart,
                        const Action<>& completionHandler);

    void Refresh() override;
    void ShowGiftInfo();

private:
    Ref<FontController> _bodyText;
    Ref<FontController> _progressText;
    Ref<Slider> _progressSlider;
    Ref<GameObject> _tooltipContainer;
};

} // namespace velmora
