/*
 * Keeps the level's board animations in two lists, so that the board can wait for the blocking one
 * while the other runs alongside play. Animations enter through the add methods, may move from
 * blocking to non-blocking, and leave in Step or Clear.
 */
#include "puzzle/control/LevelAnimations.h"

#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

void LevelAnimations::AddBlockingAnimation(const Ptr<IBoardAnimation>& animation) {
    _blockingAnimations.Add(animation, BoardAnimationList::kDefaultTimeout);
}

void LevelAnimations::AddBlockingAnimations(const BoardAnimations& animations) {
    _blockingAnimations.Add(animations, BoardAnimationList::kDefaultTimeout);
}

void LevelAnimations::AddNonblockingAnimation(const Ptr<IBoardAnimation>& animation, bool reparent, float timeout) {
    if (const auto component = animation.As<Component>(); component && reparent) {
        // Moved before it is added, because adding starts it. An animation that is no component
        // has no transform, so the request is ignored for it.
        component->GetTransform()->SetParent(_home, false);
    }
    _nonblockingAnimations.Add(animation, timeout);
}

void LevelAnimations::AddNonblockingAnimations(const BoardAnimations& animations, bool reparent, float timeout) {
    for (const Ptr<IBoardAnimation>& animation : animations) {
        AddNonblockingAnimation(animation, reparent, timeout);
    }
}

void LevelAnimations::MakeBlockingAnimationNonBlocking(const Ptr<IBoardAnimation>& animation) {
    if (_blockingAnimations.Contains(animation)) {
        // Joins the second list before leaving the first, so that one of them holds it throughout.
        _nonblockingAnimations.Add(animation, BoardAnimationList::kDefaultTimeout, false);
        _blockingAnimations.Remove(animation);
    }
}

void LevelAnimations::Step() {
    // The answers are dropped; asking is what removes the finished animations.
    _nonblockingAnimations.Animating();
    _blockingAnimations.Animating();
}

void LevelAnimations::Clear() {
    _nonblockingAnimations.Clear();
    _blockingAnimations.Clear();
}

} // namespace velmora
