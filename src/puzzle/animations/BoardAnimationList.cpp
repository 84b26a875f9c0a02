/*
 * Keeps the running animations with their deadlines and takes them away once they are over. Add
 * lists and usually starts an animation, Animating is polled to sweep out those that ended or ran
 * out of time, and Clear drops the rest. Starting or destroying an animation can call back into
 * the list, so entries are taken out before they are destroyed.
 */
#include "puzzle/animations/BoardAnimationList.h"

#include "engine/core/Time.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/IBoardAnimation.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/RunningLevel.h"
#include "services/Hooks.h"

#include <ranges>

namespace velmora {

namespace {

// Works without a loaded puzzle too: its two ids are then sent as empty strings.
void ReportTimeout(const IBoardAnimation& animation) {
    const Ptr<PuzzleMessage> puzzle = LevelPuzzle();
    const std::string className = Concat("Varlex.Puzzle.", TypeName(typeid(animation)));
    Log::Warning("animationTimeout: {0}", className);
    Hooks().addClientEvent("animationTimeout",
                           {Hooks().config().version, "", puzzle ? Concat(puzzle->PuzzleScheduleId()) : "", className,
                            puzzle ? Concat(puzzle->id) : "", Concat(LevelMoves::OfLevel().MovesLeft())});
}

} // namespace

void BoardAnimationList::Add(const Ptr<IBoardAnimation>& animation, float timeout, bool autoStart) {
    if (!animation) {
        return;
    }
    // Listed first, deadline and all: starting may poll the list, or move the animation to another.
    _animations.push_back({animation, Time::Now() + timeout});
    if (autoStart) {
        // The temporary Ptr keeps the animation alive during the call, even if starting it removes
        // the entry that the reference came from.
        Ptr(animation)->StartAnimation();
    }
}

void BoardAnimationList::Add(const BoardAnimations& animations, float timeout) {
    for (const Ptr<IBoardAnimation>& animation : animations) {
        Add(animation, timeout);
    }
}

bool BoardAnimationList::Contains(const Ptr<IBoardAnimation>& animation) const {
    return std::ranges::find(_animations, animation, &Entry::animation) != _animations.end();
}

void BoardAnimationList::Remove(const Ptr<IBoardAnimation>& animation) {
    // Captured by value, since the argument may refer to an entry of this very list, which erasing
    // would overwrite.
    std::erase_if(_animations, [animation](const Entry& entry) { return entry.animation == animation; });
}

bool BoardAnimationList::Animating() {
    const float now = Time::Now();
    std::vector<Entry> finished;
    // The predicate only collects; destroying here could change the vector while it is being
    // erased from. An animation listed at 20 with a timeout of 10 goes at the first poll at 30 or
    // later, finished or not.
    std::erase_if(_animations, [&](const Entry& entry) {
        const bool isOver =
            entry.animation.Owner()->IsDestroyed() || entry.animation->ShouldDestroy() || entry.deadline <= now;
        if (isOver) {
            finished.push_back(entry);
        }
        return isOver;
    });
    // Newest first, as in Clear.
    for (const Entry& entry : finished | std::views::reverse) {
        if (entry.deadline < now) {
            ReportTimeout(*entry.animation);
        }
        SafelyDestroyAnimation(entry.animation);
    }
    return !_animations.empty();
}

void BoardAnimationList::Clear() {
    // The list is emptied before the first Destroy, so an animation added meanwhile stays listed
    // and does not disturb this loop.
    for (const std::vector<Entry> running = std::exchange(_animations, {});
         const Entry& entry : running | std::views::reverse) {
        SafelyDestroyAnimation(entry.animation);
    }
}

void BoardAnimationList::SafelyDestroyAnimation(const Ptr<IBoardAnimation>& animation) {
    // The object may already be gone, for example with the slot it was a child of.
    if (animation && !animation.Owner()->IsDestroyed()) {
        animation->Destroy();
    }
}

} // namespace velmora
