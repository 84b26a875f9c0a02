/*
 * Answers questions about the player's standing mostly from the saved user state. Two answers draw
 * on other sources as well: an experiment can switch on the new economy, and a temporary ban comes
 * from the user config.
 */
#include "config/player/PlayerAccount.h"

#include "config/player/AppUserFields.h"

#include "app/App.h"
#include "config/experiments/Experiments.h"
#include "messages/app/UserConfigMessage.h"

namespace velmora {

int PlayerAccount::UAFlags() const {
    return Read(&UserStateMessage::UAFlags);
}

void PlayerAccount::SetUAFlags(int flags) {
    Write(&UserStateMessage::UAFlags, flags);
}

int PlayerAccount::WorldwideAppInstallState() const {
    return Read(&UserStateMessage::worldwideAppInstallState);
}

void PlayerAccount::SetWorldwideAppInstallState(int state) {
    Write(&UserStateMessage::worldwideAppInstallState, state);
}

bool PlayerAccount::IsNewPuzzleEngineAndEconomy() const {
    using NewEngine = Experiment648_NewPuzzleEngineAndEconomy;
    // Either source is enough, so a flagged player keeps the new economy whatever variant the
    // experiment gives.
    return HasFlag(UserFlags::IsNewPuzzleEngineAndEconomy) ||
           NewEngine::Instance().Variant() == NewEngine::kNewEngineVariant;
}

bool PlayerAccount::DebugUser() const {
    return HasFlag(UserFlags::Debug);
}

void PlayerAccount::SetDebugUser(bool debug) {
    if (debug) {
        SetFlag(UserFlags::Debug, true);
    }
}

int PlayerAccount::TempBanSecondsRemaining() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    // Without a config the player counts as not temporarily banned.
    return config ? config->tempBanSecondsRemaining : 0;
}

bool PlayerAccount::IsUserTempBanned() const {
    return TempBanSecondsRemaining() > 0;
}

bool PlayerAccount::IsUserBanned() const {
    // The saved ban has no time limit here; the temporary one lapses when its seconds reach 0.
    return Read(&UserStateMessage::userBanned) || IsUserTempBanned();
}

} // namespace velmora
