#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

/// Offers a rewarded video for gems while one is ready for the HUD. It shows whenever a video is ready, even on a
/// full rail.
class RewardedVideoHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(RewardedVideoHUDIconView, Component)
public:
    static constexpr int kGemReward = 10;
    static constexpr char kPlacementGem[] = "HUD";

    static int GemReward();
    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

private:
    void VideoEnded(bool success);

    Ref<GameObject> _gemView;
    Ref<GameObject> _coinView;
};

/// Tells the player that this version of the game is being retired.
class SunsetHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(SunsetHUDIconView, Component)
public:
    static constexpr int kMinLevel = 2;

    /// The dialog that sends the player to the store for the game's successor.
    static void ShowSunsetDialog();
    int Priority() const override { return Low; }
    bool Refresh(bool shouldShow) override;
    void OnButtonPressed();

private:
    Ref<GameObject> _container;
};

} // namespace velmora
