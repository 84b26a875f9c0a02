#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class Animator;
class FontController;
class HUDView;
class Image;
class TweenController;
class TweenImageFill;
class TweenTextIntValue;

/// The super rainbow's icon at home: a round meter of ten steps with its count. Back from a level, it first shows the
/// charge as it stood before the level, then plays the change once; a win that completes the charge opens the
/// rainbow's dialog as the meter fills.
class SuperRainbowHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(SuperRainbowHUDIconView, Component)

public:
    /// The animator's resting state, from which the first refresh picks the charged or the uncharged look.
    static constexpr const char* PreEntry = "Pre-Entry";

    /// A result waits to be played on the icon.
    static bool NeedsToShowHUDEvent();
    static void SetNeedsToShowHUDEvent(bool needs);
    /// The icon on the HUD's rail; null before the HUD has made it.
    static Ref<SuperRainbowHUDIconView> On(const HUDView& hud);

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    /// The whole icon is switched off or on, which stops its taps.
    bool SetTappable(bool tappable) override;
    /// Plays the last result, once.
    void Animate();

    void SetFillAndCount(int count);
    void TweenValues(int startCount, int endCount);
    float ConstrainFillPercentage(float normalized) const;
    static std::string CountFormatter(int count);

    void OnTap();
    void ShowFTUESpotlight();
    void OpenDialogOnFullCharge();

private:
    Ref<GameObject> ftueSpotlight;
    Ref<Image> radialImage;
    Ref<FontController> countFontController;
    Ref<Animator> animator;
    Ref<TweenController> radialTweenController;
    Ref<TweenImageFill> radialFillTween;
    Ref<TweenTextIntValue> countTextTween;
    float minFillPercentage = 0.1f;
    float maxFillPercentage = 0.9f;
};

} // namespace velmora
