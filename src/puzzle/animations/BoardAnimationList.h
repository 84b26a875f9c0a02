#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Running board animations, each with a deadline. The list keeps them alive, and may be changed by them at any time.
class BoardAnimationList {
public:
    /// Seconds of game time.
    static constexpr float kDefaultTimeout = 10;

    /// An absent animation is ignored.
    void Add(const Ptr<IBoardAnimation>& animation, float timeout, bool autoStart = true);
    void Add(const BoardAnimations& animations, float timeout);
    bool Contains(const Ptr<IBoardAnimation>& animation) const;
    /// Neither stops nor destroys the animation.
    void Remove(const Ptr<IBoardAnimation>& animation);
    /// Drops the finished animations, reports and drops the overdue ones, and answers whether any remain.
    bool Animating();
    /// Destroys them all, the newest first, without a report.
    void Clear();
    static void SafelyDestroyAnimation(const Ptr<IBoardAnimation>& animation);

    /// Includes classes derived from T, which may be an interface.
    template <class T>
    std::vector<Ptr<T>> GetAnimationsOfType() const {
        std::vector<Ptr<T>> found;
        for (const Entry& entry : _animations) {
            if (IsLiveOfType<T>(entry)) {
                found.push_back(entry.animation.As<T>());
            }
        }
        return found;
    }

    template <class T>
    bool HasAnimationOfType() const {
        return std::ranges::any_of(_animations, IsLiveOfType<T>);
    }

private:
    struct Entry {
        Ptr<IBoardAnimation> animation;
        float deadline;
    };

    template <class T>
    static bool IsLiveOfType(const Entry& entry) {
        return entry.animation.Is<T>() && !entry.animation.Owner()->IsDestroyed();
    }

    std::vector<Entry> _animations;
};

} // namespace velmora
