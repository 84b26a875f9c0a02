#pragma once

#include "config/player/PlayerLevel.h"
#include "engine/core/Ptr.h"
#include "messages/user/UserFlags.h"

namespace velmora {

enum class Tutorials : int32_t;
class UserStateMessage;

} // namespace velmora

namespace velmora::test {

/// Sets the saved player's level, which `PlayerLevel()` reads back, for a test that reads none of the save's own
/// fields; a test that reads them includes the save's header.
void SetSavedLevel(int level);

/// Sets the saved player's count of levels won.
void SetSavedGamesWon(int won);

/// Counts the day's bonus as collected at this time, so that the home does not offer it.
void SetSavedDailyBonusCollected(int time);

/// Sets the attempts that the saved player took over a level, from level 1.
void SetSavedAttempts(int level, int attempts);

/// Sets or clears one of the saved player's flags, as a test's set-up does before the game reads it.
void SetSavedFlag(UserFlags flag, bool set);

/// Marks a tutorial in the save as done or as met and not done; a tutorial never met is `GetTutorials().Forget()`.
void SetSavedTutorial(Tutorials tutorial, bool done);

/// A save that holds nothing yet, for a test that plays the layers beneath the player.
Ptr<UserStateMessage> NewSave();

} // namespace velmora::test
