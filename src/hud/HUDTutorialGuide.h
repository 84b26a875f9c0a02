#pragma once

#include "config/player/Tutorials.h"
#include "core/collections/HubPart.h"

namespace velmora {

class FontController;
class HUDView;
class Image;

/// The HUD's own first-time pointers (at the first cell, at play, at the blueprint), the features' tips under the top
/// bar, and whether a tutorial that a feature contributes (`HUDTutorials`) holds the home.
class HUDTutorialGuide : public HubPart<HUDView> {
public:
    explicit HUDTutorialGuide(HUDView& hud) : HubPart(hud) {}

    /// The guide of the home's HUD, while the home shows one; null elsewhere.
    static HUDTutorialGuide* AtHome();

    bool TutorialActive() const;
    /// A feature's tutorial holds the buttons and the room; the HUD's own pointers at play and at a cell do neither.
    bool FeatureTutorialActive() const;
    /// The same, leaving out the tutorial contributed under that name, which asks whether another holds the HUD.
    bool FeatureTutorialActiveBesides(std::string_view name) const;
    /// Whether a feature's tutorial waits on a tap on the cell, which then goes through and ends its step.
    bool TutorialTakesCellTap(int64_t cellId) const;
    /// Whether a feature's tutorial answered the back key that reached the home.
    bool TutorialAnsweredBack() const;
    /// The tap-a-cell tutorial is on screen.
    bool IsShowingTutorialFTUE() const;
    void UpdateTutorialFTUE();
    void HideTutorialFTUE();
    /// The pointers and the play button for the player's progress, at every pass of the header.
    void UpdateTutorialHUD();
    /// The blueprint's pointer is done with once its button is pressed.
    void CompleteBlueprintTutorial();
    /// A feature's tip under the top bar's currencies, once: for 5 s, with its text and its currency's picture (an
    /// empty one keeps the template's), and then `tutorial` is done. Nothing while a tip shows.
    void ShowToolTip(std::string text, std::string picture, Tutorials tutorial);
    /// Takes the tip away at once; its tutorial is done only when its 5 s are over.
    void DismissToolTip();
    bool ToolTipShown() const;

private:
    friend class HUDView;
    friend class HUDLayout;

    Routine ShowToolTipFor(std::string text, std::string picture, Tutorials tutorial);

    Ref<GameObject> _decurseTutorialContainer;
    Ref<GameObject> _playTutorialContainer;
    Ref<GameObject> _playTutorialArrow;
    Ref<GameObject> _blueprintTutorialContainer;
    Ref<GameObject> _toolTip;
    Ref<FontController> _toolTipText;
    Ref<Image> _toolTipCoupon;
    Routine _toolTipRoutine;
};

} // namespace velmora
