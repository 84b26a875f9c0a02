#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class PuzzleMessage;

/// The banner that carries a level's goals across the screen as it begins.
class GameStartSliderView : public Component {
    DESCRIBED(GameStartSliderView, Component)
public:
    static void Present(const Ptr<PuzzleMessage>& puzzle);

    void Configure(const PuzzleMessage& puzzle);
    void AnimateInPuzzleRootView();
    void OnTap();
    void Close();

private:
    Ref<Animator> _animator;
    Ref<GameObject> _goalsHolder;
};

} // namespace velmora
