#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class FollowTransformUIObject;
class HUDView;

/// The VIP episodes' tutorial over the home's heads-up display, in two steps: a note at the play button after the
/// introduction, until the next level starts; and a pointer that follows the first VIP cell that the tickets can buy,
/// until a VIP cell is completed.
class VIPFTUEView : public Component {
    DESCRIBED(VIPFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "features/VIP/VIPFTUEView";

    void Config(const Ref<HUDView>& hud);
    void ShowPlayLevelTutorial();
    void FinishPlayLevelTutorial();
    /// False when there is no cell to point at: none shows its icon, or the tickets do not buy the first that does.
    bool ShowCTATutorial();
    void HideCTATutorial();
    bool IsFTUEActive() const;
    bool IsPlayLevelFTUEActive() const;
    bool IsCTAActive() const;

private:
    void LateUpdate() override;

    Ref<GameObject> _playLevelTutorialContainer;
    /// What the note at play hangs from, at the button; the note's width and how far above the button it stands, as the
    /// template lays it out.
    Ref<GameObject> _playLevelPointer;
    Vec2 _noteRest{0};
    Ref<FollowTransformUIObject> _ctaFollow;
    std::vector<Ref<GameObject>> _allTutorialContainers;
    Ref<HUDView> _hud;
};

/// The tutorial of the home's heads-up display, made at its first use while the player may play VIP episodes; null
/// otherwise or without the HUD.
Ref<VIPFTUEView> GetVIPFTUE();

} // namespace velmora
