/*
 * Replaces the context and state held by the `GameState` instance with blank ones, and adds rooms
 * to the fixture's save.
 */
#include "support/PlayerFixture.h"

#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::test {

Ptr<AppStateMessage> InstallBlankPlayer() {
    AppConfig::Init();
    GameState& game = GameState::Instance();
    // A wait that runs out is recorded as a failure, but the blank player is still installed.
    EXPECT_TRUE(StepUntil(GameState::IsInitialized));

    game.Context = New<AppContext>();
    EventSchedulerManager::ForgetSchedule();
    game.State = New<AppStateMessage>();
    const auto user = game.State->user = New<UserStateMessage>();
    user->level = 1;
    user->energy = user->maxEnergy = 5;
    user->expansionScheduleVersion = 2;
    user->SetFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    return game.State;
}

Ptr<UserExpansionMessage> PlayerFixture::Hold(int64_t id, bool done) {
    // Holding the same id again replaces the earlier record with a new one.
    const auto held = saved->expansions[id] = New<UserExpansionMessage>();
    held->id = id;
    held->completedAllCells = done;
    return held;
}

} // namespace velmora::test
