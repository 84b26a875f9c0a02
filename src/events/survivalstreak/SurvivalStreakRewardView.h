#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class ProfileAvatarView;
class RewardItemView;
class SurvivalStreakEventMessage;
class Theme;
class ThemedObject;

/// The end of a won streak: the player's share of the pool and the others who share it. Its button pays the share,
/// once; nothing else closes it.
class SurvivalStreakRewardView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SurvivalStreakRewardView, Component)
public:
    static constexpr const char* kTemplate = "events/survivalstreak/SurvivalStreakRewardView";
    static constexpr const char* kSharedRewardString = "SURVIVAL_STREAK_REWARD:SHARING";
    static constexpr const char* kSingularRewardString = "SURVIVAL_STREAK_REWARD:SHARING_SINGULAR";

    static void Present(const Ptr<SurvivalStreakEventMessage>& event, const Action<>& onDismiss);

    void Configure();
    void ButtonPressed();
    void Invoke() override {}

private:
    Ref<FontController> _bodyText;
    std::vector<Ref<ProfileAvatarView>> _avatars;
    Ref<RewardItemView> _rewardItem;
    Ref<ThemedObject> _rewardThemedObject;
    Ptr<Theme> _coinRewardTheme;
    Ptr<Theme> _gemRewardTheme;

    Ptr<SurvivalStreakEventMessage> _event;
};

} // namespace velmora
