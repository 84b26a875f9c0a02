#pragma once

#include "puzzle/animations/BoardAnimationList.h"

namespace velmora {

class Transform;

/// The running level's board animations: the blocking ones, which the board's states wait for, and the others. Adding
/// an animation starts it; an absent one is ignored. The level's controller owns them and clears them between levels.
class LevelAnimations {
public:
    /// The running level's board animations, which reaching needs this header alone; throws when there is no game
    /// scene.
    static LevelAnimations& OfLevel();

    /// Where a non-blocking animation that asks to be moved is put: the level's own object.
    void SetHome(Ref<Transform> home) { _home = std::move(home); }

    void AddBlockingAnimation(const Ptr<IBoardAnimation>& animation);
    void AddBlockingAnimations(const BoardAnimations& animations);
    void AddNonblockingAnimation(const Ptr<IBoardAnimation>& animation, bool reparent = false,
                                 float timeout = BoardAnimationList::kDefaultTimeout);
    void AddNonblockingAnimations(const BoardAnimations& animations, bool reparent = false,
                                  float timeout = BoardAnimationList::kDefaultTimeout);
    void MakeBlockingAnimationNonBlocking(const Ptr<IBoardAnimation>& animation);
    bool HasBlockingAnimations() { return _blockingAnimations.Animating(); }
    /// Whether a non-blocking animation is running.
    bool BoardAnimating() { return _nonblockingAnimations.Animating(); }

    /// The non-blocking ones first.
    template <class T>
    std::vector<Ptr<T>> GetAnimationsOfType() const {
        std::vector<Ptr<T>> found = _nonblockingAnimations.GetAnimationsOfType<T>();
        std::ranges::move(_blockingAnimations.GetAnimationsOfType<T>(), std::back_inserter(found));
        return found;
    }

    template <class T>
    bool HasAnimationOfType() const {
        return _nonblockingAnimations.HasAnimationOfType<T>() || _blockingAnimations.HasAnimationOfType<T>();
    }

    /// Drops the finished and overdue animations, once a frame.
    void Step();
    /// Destroys them all, the non-blocking ones first.
    void Clear();

private:
    Ref<Transform> _home;
    BoardAnimationList _nonblockingAnimations;
    BoardAnimationList _blockingAnimations;
};

} // namespace velmora
