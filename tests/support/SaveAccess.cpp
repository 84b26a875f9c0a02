/*
 * Writes straight into the save held by the app's shared state, so that state must already have a
 * user when a setter is called; only the function that makes a new save does without one.
 */
#include "support/SaveAccess.h"

#include "app/App.h"
#include "config/player/Tutorials.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"

#include "messages/user/UserFlags.h"
#include <algorithm>

namespace velmora::test {

void SetSavedLevel(int level) {
    App::State()->user->level = level;
}

void SetSavedGamesWon(int won) {
    App::State()->user->totalGamesWon = won;
}

void SetSavedDailyBonusCollected(int time) {
    App::State()->user->dailyBonusCollectionTime = time;
}

void SetSavedAttempts(int level, int attempts) {
    std::vector<int>& saved = App::State()->user->attempts;
    // The list grows but never shrinks, so later levels keep their counts: level 5 with 3 entries
    // gives 5, and index 4 is written.
    saved.resize(std::max<size_t>(saved.size(), level));
    saved[level - 1] = attempts;
}

void SetSavedFlag(UserFlags flag, bool set) {
    App::State()->user->SetFlag(flag, set);
}

void SetSavedTutorial(Tutorials tutorial, bool done) {
    App::State()->user->tutorials[int(tutorial)] = done;
}

Ptr<UserStateMessage> NewSave() {
    return New<UserStateMessage>();
}

} // namespace velmora::test
