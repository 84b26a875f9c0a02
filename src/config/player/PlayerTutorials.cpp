/*
 * Keeps the finished tutorials as a map from the tutorial's number to true in the saved user
 * state, with the intro as a field of its own. A missing entry and a player who has not loaded
 * both read as not completed.
 */
#include "config/player/PlayerTutorials.h"

#include "config/player/AppUserFields.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerEvents.h"
#include "core/extensions/DictionaryExtensions.h"

namespace velmora {

bool PlayerTutorials::IsCompleted(Tutorials tutorialId) const {
    const Ptr<UserStateMessage> user = User();
    return user && GetValueOrDefault(user->tutorials, int(tutorialId));
}

void PlayerTutorials::Complete(Tutorials tutorialId) {
    if (User() && !IsCompleted(tutorialId)) {
        // Stored before the event is raised, so a listener that asks IsCompleted already gets
        // true.
        User()->tutorials[int(tutorialId)] = true;
        Log::Info("Tutorial completed: {0}", tutorialId);
        Raise(TutorialCompleted{tutorialId});
    }
}

void PlayerTutorials::Forget(Tutorials tutorialId) {
    // With the entry gone, the next Complete raises its event again.
    if (const Ptr<UserStateMessage> user = User()) {
        user->tutorials.erase(int(tutorialId));
    }
}

bool PlayerTutorials::IntroCompleted() const {
    return Read(&UserStateMessage::tutorialCompleted);
}

void PlayerTutorials::SetIntroCompleted(bool completed) {
    if (const Ptr<UserStateMessage> user = User()) {
        user->tutorialCompleted = completed;
        ++user->revision;
    }
}

bool HasCompletedTutorial(Tutorials tutorialId) {
    return UserTutorials().IsCompleted(tutorialId);
}

} // namespace velmora
