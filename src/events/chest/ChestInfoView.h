#pragma once

#include "rewards/EventCountdownDialog.h"

namespace velmora {

class ChestEventMessage;
class FontController;
class RewardTooltipView;
class Slider;
class TweenControllerBase;
struct TouchEventData;

/// What the two info dialogs of a chest share: the chest, its countdown and the rewards of its stages.
class ChestInfoDialog : public EventCountdownDialog {
    DESCRIBED(ChestInfoDialog, EventCountdownDialog)
public:
    void Configure(Ptr<ChestEventMessage> event, bool fromLevelStart, Action<> completionHandler);
    virtual void Refresh() {}

protected:
    std::optional<int64_t> EventEndTime() const override;
    /// "WIN N MORE LEVELS" for a stage's goal.
    std::string Instruction(int stageLevel) const;
    /// Loads the reward bubble of a stage into `container`.
    void ShowIntroTooltip(const Ref<GameObject>& container, int stage) const;

    Ptr<ChestEventMessage> _event;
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
