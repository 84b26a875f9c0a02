#pragma once

#include "app/App.h"
#include "config/player/AppUser.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "services/time/TimeUtils.h"
#include "support/DateText.h"
#include "support/SaveAccess.h"

namespace velmora::test {

/// A level-30 player while sweepstakes 9 runs, from an hour ago for five more days by the server's clock; returns the
/// player's record of it, which holds no tickets yet.
inline Ptr<UserSweepstakesMessage> RunSweepstakes() {
    const int64_t now = TimeUtils::ServerTimeNow();
    App::State()->lastKnownServerTime = now;
    SetSavedLevel(30);
    auto message = New<SweepstakesMessage>();
    message->id = 9;
    message->startTime = DateText(now - 3600);
    message->endTime = DateText(now + 5 * 86400);
    if (!App::State()->userConfig) {
        App::State()->userConfig = New<UserConfigMessage>();
    }
    App::State()->userConfig->sweepstakes = message;
    auto record = New<UserSweepstakesMessage>();
    record->id = 9;
    App::User().Saved(kSavedSweepstakes) = record;
    return record;
}

} // namespace velmora::test
