#pragma once

#include "rewards/EventCountdownDialog.h"

namespace velmora {

class BoostStreakEventMessage;
class Image;
class TweenControllerBase;

/// The dialog that explains the boost streak: the stages with the current one lit, the boosts it gives and the time
/// left, which the permanent streak does not show. It closes itself when the event ends, and runs its completion
/// handler once, however it closes.
class BoostStreakIntroView : public EventCountdownDialog {
    DESCRIBED(BoostStreakIntroView, EventCountdownDialog)
public:
    static constexpr const char* kTemplate = "events/booststreak/BoostStreakIntroDialog";

    static void Present(const Ptr<BoostStreakEventMessage>& streakEvent, bool fromLevelStart,
                        const Action<>& completionHandler);

    void Configure();

private:
    std::optional<int64_t> EventEndTime() const override;

    Ref<Image> _currentBoost;
    Ref<GameObject> _timerContainer;
    std::vector<Ref<GameObject>> _highlights;
    std::vector<Ref<TweenControllerBase>> _stages;

    Ptr<BoostStreakEventMessage> _streakEvent;
};

} // namespace velmora
