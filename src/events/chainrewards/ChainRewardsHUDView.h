#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FollowRectTransformUIObject;
class FontController;
class HUDView;

/// The chain's icon at home, with its time left and a badge while a bought node waits to be recorded. It opens the
/// chain's dialog, and leads the chain's tutorial while that is not done.
class ChainRewardsHUDView : public Component, public IHUDIconView {
    DESCRIBED(ChainRewardsHUDView, Component)
public:
    static constexpr const char* kTemplatePath = "events/chainrewards/ChainRewardsHUDIcon";

    /// The icon of the home's heads-up display; null before it is made.
    static Ref<ChainRewardsHUDView> Current();

    int Priority() const override;
    bool Refresh(bool shouldShow) override;
    void OnTap();
    void ShowFTUESpotlight();
    bool IsSpotlit() const override;

    /// The home's tutorial step: shows the icon with its spotlight and the tutorial's note; true when it did.
    static bool ShowChainRewardsFTUEIfNeeded();
    static bool IsChainRewardsFTUEActive();

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<FontController> _timerText;
    Ref<GameObject> _ftueSpotlight;
    std::vector<Ref<GameObject>> _nonNewPuzzleEngineObjects;
    std::vector<Ref<GameObject>> _newPuzzleEngineObjects;
    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeText;
};

/// The chain's tutorial at home: a note that points at its icon.
class ChainRewardsFTUEView : public Component {
    DESCRIBED(ChainRewardsFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "events/chainrewards/ChainRewardsFTUEView";

    void Config(const Ref<HUDView>& hud);

private:
    Ref<HUDView> _hud;
    Ref<FollowRectTransformUIObject> _pointer;
};

} // namespace velmora
