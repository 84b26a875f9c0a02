#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class FollowRectTransformUIObject;
class HUDView;

/// The matches' tutorials over the home's HUD, each a container of its template: what a match is, a spotlight and an
/// arrow on the match panel's reward meter inside a match room, and a note at the play button there. Finishing one
/// completes its tutorial and gives the HUD back.
class PVPFTUEView : public Component {
    DESCRIBED(PVPFTUEView, Component)
public:
    static constexpr char kTemplatePath[] = "events/pvp/PVPFTUEView";
    /// The least time between two downloads of the match room that the tutorials start.
    static constexpr int64_t kPreloadTimeout = 30;

    /// Made at its first use while the player may play matches; null otherwise or without the HUD.
    static Ref<PVPFTUEView> Get();
    /// The view if it has been made; null otherwise.
    static Ref<PVPFTUEView> Current();
    /// Completes the reward meter's tutorial whether or not its view was ever made.
    static void CompletePVPRewardHUDTutorial(const Ref<HUDView>& hud);

    void Config(const Ref<HUDView>& hud);
    bool IsFTUEActive() const;
    /// The intro shows its step over the home, or its spotlight on the matches' tab that it hands over to.
    bool IsIntroTutorialActive() const;
    bool IsRewardMeterHUDTutorialActive() const;
    bool IsPuzzleTutorialActive() const;
    /// Whether the match room is on the device; starts its download at most every `kPreloadTimeout` seconds.
    bool AssetsReady();

    void ShowIntroTutorial();
    /// Shows the intro over the home when it is due and its room is on the device, whether or not the home's popups
    /// have come to it: a player who taps the matches' tab first meets it then. False when it cannot show.
    static bool StartIntroIfDue();
    void HandleIntroTutorialButtonPressed();
    void FinishIntroTutorial();
    /// The player tapped the matches' tab under the intro's spotlight, which the menu has put out: the intro is done.
    static void FinishIntroAtTab();
    void ShowRewardMeterHUDTutorial();
    void FinishRewardMeterHUDTutorial();
    /// The match's panel has gone, and with it what the tutorial points at: it waits for the next visit.
    static void CancelRewardMeterHUDTutorial();
    void ShowPuzzleTutorial();
    void FinishPuzzleTutorial();
    /// The player has left the match room: the note at its play button goes, to come back on the next visit.
    static void CancelPuzzleTutorial();

private:
    /// The note at the play button shows only while the HUD that it points into does, and makes way for the panel's
    /// tip.
    void Update() override;
    void Finish(const Ref<GameObject>& container, int tutorial);

    Ref<GameObject> _introTutorialContainer;
    Ref<GameObject> _openHUDIconTutorialContainer;
    Ref<GameObject> _rewardMeterHUDTutorialContainer;
    Ref<GameObject> _puzzleTutorialContainer;
    Ref<GameObject> _puzzleTutorialNote;
    Ref<FollowRectTransformUIObject> _spotlightHUD;
    Ref<FollowRectTransformUIObject> _arrowHUD;
    std::vector<Ref<GameObject>> _allTutorialContainers;
    Ref<HUDView> _hud;
    int64_t _lastPreloadCheck = 0;
};

} // namespace velmora
