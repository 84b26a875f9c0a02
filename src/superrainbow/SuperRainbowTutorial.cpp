/*
 * Shows the first-time tutorial over the HUD and keeps its note for reuse. ShowIfNeeded decides
 * whether it is due and Note makes or reveals the note; Active reads the same kept note, which is
 * how the HUD's tutorials learn that it is showing.
 */
#include "superrainbow/SuperRainbowTutorial.h"

#include "config/player/CompletedTutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "superrainbow/SuperRainbowFTUEView.h"
#include "superrainbow/SuperRainbowHUDIconView.h"
#include "superrainbow/SuperRainbowManager.h"

namespace velmora {

namespace {

constexpr const char* kNotePath = "features/SuperRainbow/SuperRainbowFTUEView";

/// The note, and the HUD that it was made for.
struct Made {
    Ref<HUDView> hud;
    Ref<SuperRainbowFTUEView> note;
};
Global<Made> made;

CONTRIBUTE(HUDTutorials, 300, "super rainbow", {.active = &SuperRainbowTutorial::Active});

} // namespace

Ref<SuperRainbowFTUEView> SuperRainbowTutorial::Note(HUDView& hud) {
    Made& tutorial = *made;
    // A note belongs to one HUD, so a different HUD gets a new one. A failed load leaves the note
    // null, and the next call tries again.
    if (!tutorial.note || tutorial.hud.Get() != &hud) {
        tutorial.hud = &hud;
        tutorial.note = hud.LoadHUDPrefab<SuperRainbowFTUEView>(kNotePath);
        if (!tutorial.note) {
            return nullptr;
        }
        tutorial.note->Config(&hud);
    }
    tutorial.note->GetGameObject()->SetActive(true);
    return tutorial.note;
}

bool SuperRainbowTutorial::Active() {
    // Asks for activity in the hierarchy, so a note under a hidden parent does not count as
    // showing.
    return made->note && made->note->GetGameObject()->ActiveInHierarchy();
}

bool SuperRainbowTutorial::ShowIfNeeded(HUDView& hud) {
    const Ref<SuperRainbowHUDIconView> icon = SuperRainbowHUDIconView::On(hud);
    if (!SuperRainbowManager::IsFeatureEnabled() || HasCompletedTutorial(Tutorials::SuperRainbow) || !icon) {
        return false;
    }
    icon->GetGameObject()->SetActive(true);
    Note(hud);
    hud.EnableHUDIcon(icon);
    icon->ShowFTUESpotlight();
    return true;
}

} // namespace velmora
