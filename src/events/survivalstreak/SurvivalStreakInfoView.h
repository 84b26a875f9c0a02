#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class RewardItemView;
class SurvivalStreakEventMessage;
class Theme;
class ThemedObject;

/// How the survival streak works: a hundred players, seven levels, one loss and out, and the pool for the last ones.
class SurvivalStreakInfoView : public Component {
    DESCRIBED(SurvivalStreakInfoView, Component)
public:
    static constexpr const char* kTemplate = "events/survivalstreak/SurvivalStreakInfoDialog";

    static void Present(const Ptr<SurvivalStreakEventMessage>& event, const Action<>& dismissCallback);

    void Configure(const Ptr<SurvivalStreakEventMessage>& event);
    void ButtonPressed();

private:
    Ref<FontController> _playersText;
    Ref<FontController> _levelsText;
    Ref<RewardItemView> _rewardItemView;
    Ref<ThemedObject> _rewardsThemedObject;
    Ptr<Theme> _coinRewardTheme;
    Ptr<Theme> _gemRewardTheme;
};

} // namespace velmora
