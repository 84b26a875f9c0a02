#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class AnimatorController;

/// The art of the loading cover: one animator controller for each look, and the tips that one of them shows.
class LoadingFullScreenView : public Component {
    DESCRIBED(LoadingFullScreenView, Component)

public:
    /// A controller's suffix is what follows the first "_" of its name. The first controller stands in for any other.
    void SwitchToAnimatorWithSuffix(const std::string& suffix);

private:
    void Play(const Ptr<AnimatorController>& controller);
    void ShowTutorialPart();
    void PlayRoomCompleteSound();

    Ref<Animator> _animator;
    std::vector<Ptr<AnimatorController>> _alternateControllers;
    /// The first is for level 2, and so on; later levels get one at random.
    std::vector<Ref<GameObject>> _tutorialParts;
};

} // namespace velmora
