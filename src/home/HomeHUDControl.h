#pragma once

#include "core/collections/HubPart.h"
#include "engine/scene/Routine.h"

namespace velmora {

class HomeController;
class StreakChestEventMessage;

/// The home's say over the HUD: shown once the camera rests and no story is told, held while a room is built, and the
/// rewards of the last level flown to its counters.
class HomeHUDControl : public HubPart<HomeController> {
public:
    explicit HomeHUDControl(HomeController& home) : HubPart(home) {}

    /// The home's say over the HUD, while the game scene has a home; null elsewhere.
    static HomeHUDControl* AtHome();

    /// Waits for the camera to stop, and stays away while a story shows.
    void ShowHUD();
    void HideHUD();
    /// The home's own hold on the HUD's buttons, as a room is built; letting it go also ends a tutorial's hold once
    /// no tutorial shows.
    void EnableHUD();
    void DisableHUD();
    /// What the rewards of the last level do at home: they fly to the counters once the HUD shows, or, with the home
    /// out of sight, are discarded so that the counters show their full values.
    void PresentRewardsQueueIfNeeded();
    /// Puts away what the drag-to-complete view leaves of the HUD.
    void HideRestOfHUD();
    void RefreshHudOnExpansionBuild(bool resetDIYRotation);
    void ShowFlythroughSkipButton();
    void HideFlythroughSkipButton();
    void UpdateHUDTutorialFTUE();
    void HideHUDTutorialFTUE();
    bool IsShowingTutorialFTUE() const;
    void HideSecondaryExpansionTutorial();
    void ResetHideSecondaryExpansionTutorial();
    // The features' tutorials that run over the HUD, each ended from the button that it points at. Each feature
    // defines its own, beside its tutorial; each does nothing without the HUD or the tutorial.
    void CompleteStreakChestTutorial(const Ptr<StreakChestEventMessage>& streakChestEvent);
    void CompleteDailyGemPackTutorial();
    bool IsDailyGemPackTutorialActive() const;

private:
    Routine DelayedShowHUD();
    /// The pickups leave once the HUD, whose counters they fly to, has come in; one flight at a time.
    Routine FlyQueuedRewardsOnceHUDShows();

    Routine _delayedShowHudRoutine;
    Routine _flyQueuedRewardsRoutine;
};

} // namespace velmora
