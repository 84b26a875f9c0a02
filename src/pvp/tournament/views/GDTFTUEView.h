#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace velmora {

class FollowRectTransformUIObject;
class GDTRewardInfoView;
class HUDView;
class SequentialFTUEContainer;

/// The tournament's tutorials over the home's HUD: the intro, a few steps on what the tournament is, its reward tiers
/// and the round to join, that leads into the tournament's dialog; a note at the play button in the room of the day;
/// and a spotlight on the tournament's icon. Each is shown once.
class GDTFTUEView : public Component {
    DESCRIBED(GDTFTUEView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTFTUEView";
    /// The least time between two downloads of today's room that the intro asks for.
    static constexpr int64_t kAssetLoadTimeout = 30;
    /// The bottom menu's button that the intro points at.
    static constexpr char kEventsButton[] = "Events";

    /// Made at its first use while the tournament runs; null otherwise or without the HUD.
    static Ref<GDTFTUEView> Get();
    /// The overlay when it is made and one of its tutorials shows.
    static bool IsGDTFTUEActive();

    void Config(const Ref<HUDView>& hud);
    bool IsFTUEActive() const;
    bool IsIntroFTUEActive() const;
    bool IsPlayLevelFTUEActive() const;
    bool IsHUDIconFTUEActive() const;
    void SetHUDIconFTUEActive(bool active);
    /// Whether today's room is on the device; asks for it at most every `kAssetLoadTimeout` seconds of the device's
    /// clock.
    bool AssetsReady();

    void ShowIntroTutorial();
    /// The tournament's dialog opened during the intro.
    void ShowDialogFTUE();
    void MoveToNextStep();
    /// Presses the current step's button, as the back key does; false when the step has none.
    bool BackButtonPressed();
    /// The reward tiers opened during the intro: one step on after a pause.
    void RewardsInfoStep(const Ref<GDTRewardInfoView>& view);
    void FinishIntroTutorial();
    /// Step actions of the intro.
    void ShowRewardsInfo();
    void ShowEventTabTutorial();
    /// Whether the intro stands at its step that lights the events tab's button.
    bool IsEventsTabStepShown() const;
    /// The lit events button is tapped: the tab opens on the tournament's cell.
    void OpenEventsTab();
    void CloseRewardsInfoView();

    void ShowPlayLevelTutorial();
    void FinishPlayLevelTutorial();
    void ShowHUDIconTutorial();
    void FinishHUDIconTutorial();

private:
    void Complete(int tutorial);
    Routine AdvanceAfterRewardsInfo(float seconds);

    Ref<SequentialFTUEContainer> _introFTUE;
    int _rewardsInfoDelay = 3;
    std::vector<Ref<GameObject>> _joinRoundContainers;
    Ref<GameObject> _playLevelTutorialContainer;
    Ref<GameObject> _hudIconTutorialContainer;
    Ref<FollowRectTransformUIObject> _hudIconSpotlight;
    Ref<FollowRectTransformUIObject> _eventsTabSpotlight;

    Ref<HUDView> _hud;
    Ref<GDTRewardInfoView> _rewardsInfoView;
    int64_t _nextAssetLoadCheck = 0;
    bool _canJoin = false;
    Routine _rewardsInfoRoutine;
};

} // namespace velmora
