#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace velmora {

class BottomMenuHudView;
class CellOptionListView;
class CellMessage;
class FollowRectTransformUIObject;
class HUDView;
class Transform;

/// The furniture workshop's tutorial over the home's HUD: the first workshop's two-page introduction, which ends on
/// the menu's workshop tab; the notes at the workshop's button on the rail, at the play button and at the slider that
/// turns the piece; the sofa corner to tap once the first sofa is placed, the pointer at the sofa among its options and
/// the closing message. Each step shows until the player finishes it once; the HUD, the menu, the home's cells and the
/// list of a cell's options decide when a step starts.
class DiyFTUEView : public Component {
    DESCRIBED(DiyFTUEView, Component)
public:
    static constexpr char kTemplatePath[] = "events/diy/DiyFTUEView";

    void Config(const Ref<HUDView>& hud);
    void ShowFirstDIYTutorial();
    void FirstDIYTutorialStep2();
    void FirstDIYTutorialStep3();
    void FinishDIYTutorial();
    void ShowDIYHudButtonTutorial();
    void FinishDIYHudButtonTutorial();
    /// The note at the workshop's button leads where the button does.
    void PressedHudNote();
    void ShowDIYPlayLevelTutorial();
    void FinishDIYPlayLevelTutorial();
    void ShowDIYSliderTutorial();
    void FinishDIYSliderTutorial();
    bool IsSliderFTUEActive() const;
    void ShowDIYSelectChairTutorial();
    bool InDIYSelectChairTutorial() const;
    void FinishDIYSelectChairTutorial();
    void ShowDIYChairTutorial(const Ref<Transform>& targetTransform);
    void FinishDIYChairTutorialIfNecessary();
    void ShowDIYChairFinalTutorial();
    void FinishDIYChairFinalTutorial();
    void ShowDIYQuestIconTutorial();
    void FinishDIYQuestIconTutorial();
    bool IsFTUEActive() const;
    /// The notes that point at what the home no longer shows are put away, unfinished, to come back with it: the sofa
    /// corner outside the parlour, the play button's outside the workshop's room, the button's once it has gone.
    void PutAwayOutOfPlace();

private:
    static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }
    Ref<BottomMenuHudView> Menu() const;

    Ref<GameObject> _diyTutorialContainer1;
    Ref<GameObject> _diyTutorialContainer2;
    Ref<GameObject> _diyPlayLevelTutorial;
    Ref<GameObject> _diySliderTutorial;
    Ref<GameObject> _diyHudButtonTutorial;
    /// Keeps the note at the workshop's button beside the button, wherever the rail puts it.
    Ref<FollowRectTransformUIObject> _diyHudButtonFollow;
    Ref<GameObject> _diySelectChairTutorial;
    Ref<GameObject> _diyChooseChairTutorial;
    Ref<FollowRectTransformUIObject> _diyChooseChairFollow;
    Ref<GameObject> _diyChairFinalTutorial;
    Ref<GameObject> _diyQuestIconTutorial;

    Ref<HUDView> _hud;
    bool _inFirstDIYTutorial = false;
};

/// The workshop's tutorial of the home's HUD, made at its first use and kept; null without the HUD.
Ref<DiyFTUEView> GetDiyFTUE();
/// The workshop's tutorial as it stands, without making it; null before its first use.
Ref<DiyFTUEView> ShownDiyFTUE();

} // namespace velmora
