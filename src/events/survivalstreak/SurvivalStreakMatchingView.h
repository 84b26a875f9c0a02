#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class ProfileAvatarView;
class RewardItemView;
class SurvivalStreakEventMessage;
class Theme;
class ThemedObject;
class TweenControllerBase;
class TweenTextNumber;

/// The match being made: the count of players rising to a hundred as the others' avatars fill in, over the pool they
/// play for. Only its button leaves it, for the streak's view.
class SurvivalStreakMatchingView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SurvivalStreakMatchingView, Component)
public:
    static constexpr const char* kTemplate = "events/survivalstreak/SurvivalStreakMatchingView";

    static void Present(const Ptr<SurvivalStreakEventMessage>& event);

    void Configure();
    std::string FormatPlayerCount(int value) const;
    void OkayButtonPressed();
    void Invoke() override {}

private:
    void OnDestroy() override;

    Ref<RewardItemView> _rewardView;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _coinsTheme;
    Ptr<Theme> _gemsTheme;
    std::vector<Ref<ProfileAvatarView>> _avatars;
    Ref<TweenControllerBase> _tweenController;
    Ref<TweenTextNumber> _playerCountTween;

    Ptr<SurvivalStreakEventMessage> _event;
};

} // namespace velmora
