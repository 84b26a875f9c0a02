#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FollowRectTransformUIObject;
class HUDView;
class SettingsView;

/// The referral's tutorial over the home, in three steps: a spotlight on the HUD's settings button, whose tap opens
/// the settings; the information dialog over the settings, which wait meanwhile; and a spotlight on the settings'
/// referral button, whose tap opens the referral dialog. It runs once.
class SocialReferralFTUEView : public Component {
    DESCRIBED(SocialReferralFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "features/SocialReferral/SocialReferralFTUEView";

    void Configure(const Ref<HUDView>& hud);
    void ShowTutorial();
    void SettingsViewReady(const Ref<SettingsView>& settingsView);
    /// The tutorial's container is shown.
    bool IsFTUEActive() const;

    void SpotlightStep1Pressed();
    void SpotlightStep3Pressed();

private:
    void LateUpdate() override;
    void ShowStep1();
    void ShowStep3();
    void Finish();

    Ref<GameObject> _container;
    Ref<GameObject> _arrow;
    Ref<GameObject> _tutorialTextContainer;
    Ref<FollowRectTransformUIObject> _spotlightStep1;
    Ref<FollowRectTransformUIObject> _spotlightStep3;
    Ref<GameObject> _spotlightButtonStep1;
    Ref<GameObject> _spotlightButtonStep3;

    Ref<HUDView> _hud;
    Ref<SettingsView> _settingsView;
    Ref<Transform> _settingsButton;
    Ref<Transform> _homeParent;
    bool _inTutorial = false;
};

/// The tutorial of the home's HUD, made at its first use and kept; null without the HUD.
Ref<SocialReferralFTUEView> GetSocialReferralFTUE();

} // namespace velmora
