#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class CanvasGroup;

/// The overlay that opens the first-time team flow: a few pages about teams, then a last step that points at the team
/// button, whose tap starts the walk through the demo team. It lies over the home on the main canvas, outside the
/// dialog queue.
class TeamFtueView : public Component {
    DESCRIBED(TeamFtueView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamFTUEView";
    /// The team introduction's name among the HUD's tutorials.
    static constexpr char kTutorialName[] = "team ftue";
    /// The page index that skips straight to the last step.
    static constexpr int kFinalStep = 99;

    static void Present();
    /// Every open overlay fades out and goes.
    static void DismissView();
    /// An overlay shows its last step, which points at the team button.
    static bool PointsAtTeamButton();
    /// The last step shows while the team tab that it points at cannot be pressed (the connection that the team screen
    /// needs is down, or the HUD with its menu is away): it gives the home back meanwhile.
    static bool WaitsForTheTeamTab();

    void NextTapped();
    int ActiveIndex() const { return _activeIndex; }

private:
    void Start() override;
    void Update() override;
    void Refresh();
    bool AtFinalStep() const;
    void KeepFinalStepClearOfTheHUD();
    Routine HideUnderlayLater();

    /// The pages' shade and card, which give way to the home at the last step.
    Ref<GameObject> _introRoot;
    std::vector<Ref<GameObject>> _introContainers;
    Ref<GameObject> _finalStepContainer;
    /// The last step's place and width as laid out, from which it narrows beside the room buttons and the rails' icons
    /// and rises where they leave it too little room.
    struct FinalStepRest {
        Vec2 position{0};
        float width = 0;
    };
    std::optional<FinalStepRest> _finalStepRest;
    /// Hides the overlay and lets touches through while something else is in front of it.
    Ref<CanvasGroup> _group;
    int _activeIndex = 0;
};

} // namespace velmora
