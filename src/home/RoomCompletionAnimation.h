#pragma once

#include "core/collections/HubPart.h"
#include "engine/scene/Routine.h"

namespace velmora {

class GardenCompleteAnimationController;
class HomeController;
class UniversalCameraController;

/// What plays as a room is completed or revisited: a garden's sweep through its cells, else the room's fly-through,
/// else its completion camera, and the room, the HUD and the story as they should be once it ends.
class RoomCompletionAnimation : public HubPart<HomeController> {
public:
    explicit RoomCompletionAnimation(HomeController& home) : HubPart(home) {}

    /// The home's completion animation, while the game scene has a home; null elsewhere.
    static RoomCompletionAnimation* AtHome();

    /// A garden's sweep through its cells, else the room's fly-through, else its completion camera; nothing when it
    /// has none of them.
    void PlayCompletionAnimation();
    void PlayRevisitAnimation() { PlayCompletionAnimation(); }
    bool PlayingCompletionAnimation() const { return _playingCompletionAnimation; }
    void SetPlayingCompletionAnimation(bool playing) { _playingCompletionAnimation = playing; }
    /// The skip button and the story's next step end the fly-through.
    void EndFlythrough();

private:
    Routine PlayUniversalCameraFlythroughRoutine(Ref<UniversalCameraController> cameraController);
    /// The garden's completion sweep, in the home's outro mode; the room is as it was before once it ends or is cut
    /// short.
    Routine PlayGardenOutroRoutine(Ref<GardenCompleteAnimationController> garden);
    /// The end of a completion animation: the room's cells and the HUD as they should be, and the story moves on.
    Routine EndCompletionAnimation();

    bool _playingCompletionAnimation = false;
};

} // namespace velmora
