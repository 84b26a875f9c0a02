#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BottomMenuHudView;
class FollowRectTransformUIObject;
class FontController;
class HUDView;

/// The limited-time rooms' tutorial over the home's HUD: the first event's introduction, the note that points at the
/// event's button on the rail, and the note over the play button inside the event's room while it has no tickets.
/// Each step shows until the player finishes it once.
class LteFTUEView : public Component {
    DESCRIBED(LteFTUEView, Component)
public:
    static constexpr char kTemplatePath[] = "events/lte/LteFTUEView";

    void Config(const Ref<HUDView>& hud);
    void ShowFirstLTETutorial();
    /// The introduction's second step: the challenges tab is spotlit, and the introduction ends as the player taps it.
    /// Where the menu cannot show the tab, the introduction ends here.
    void FirstLTETutorialStep2();
    void FinishLTETutorial();
    void ShowHudButtonTutorial();
    void FinishLTEHudTutorial();
    void ShowPlayLevelTutorial();
    void FinishPlayLevelTutorial();
    /// Puts the note at the play button away, unfinished.
    void HidePlayLevelTutorial();
    /// The note at the event's button leads where the button does.
    void PressedHudNote();
    void ShowHudButtonArrow(const Ref<Component>& target);
    void HideHudButtonArrow();
    /// The HUD goes: the arrow goes with it, to come back with the HUD while its step is still to do.
    void HideHudButtonArrowWithTheHUD();
    void ShowHudButtonArrowWithTheHUD();
    bool IsFTUEActive() const;
    /// The introduction to the first event shows, at its card or at its spotlight on the tab.
    bool InFirstLTETutorial() const { return _inFirstLTETutorial; }
    bool IsHUDButtonArrowActive() const;

private:
    static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }
    Ref<BottomMenuHudView> Menu() const;

    Ref<GameObject> _lteTutorialContainer1;
    Ref<GameObject> _LTEPlayLevelTutorial;
    Ref<GameObject> _LTEHudButtonTutorial;
    Ref<GameObject> _LTEHudButtonArrow;
    Ref<FollowRectTransformUIObject> _LTEHudButtonArrowFollow;
    Ref<FontController> _playInstruction;

    Ref<HUDView> _hud;
    bool _inFirstLTETutorial = false;
    bool _hudButtonArrowAwayWithTheHUD = false;
};

/// The tutorial of the home's HUD, made at its first use and kept; null without the HUD.
Ref<LteFTUEView> GetLteFTUE();
/// The challenges tab was tapped while the introduction pointed at it.
void FinishLTEIntroduction();
/// The event's button was pressed: its note has done its work.
void FinishLTEHudTutorialIfShown();
/// The player has left the event's room: the note at the play button waits until they are back.
void HidePlayLevelTutorialOutsideTheRoom();

} // namespace velmora
