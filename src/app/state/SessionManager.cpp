/*
 * Keeps the player's current session, replacing it on the first access after a long enough idle
 * time.
 */
#include "app/state/SessionManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr int kIdleSecondsThatEndASession = 600;

Global<SessionManager> instance;

// Adds the old session's time to the total before replacing it. After day 3, session 2, the next
// is day 3, session 3, or day 4, session 1 if midnight has passed.
void StartSession(UserStateMessage& user, int64_t now) {
    const Ptr<SessionMessage> old = user.session ? user.session : New<SessionMessage>();
    const bool newDay = !user.session || old->lastActionTimestamp < TimeUtils::LocalPreviousMidnightTime();
    user.totalSeconds += old->SessionTime();

    user.session = New<SessionMessage>();
    user.session->id = old->id + 1;
    user.session->day = newDay ? old->day + 1 : old->day;
    user.session->sessionOfDay = newDay ? 1 : old->sessionOfDay + 1;
    user.session->initialLevel = user.level;
    user.session->startTimestamp = now;
}

} // namespace

SessionManager& SessionManager::Instance() {
    return *instance;
}

Ptr<SessionMessage> SessionManager::Session() {
    const Ptr<UserStateMessage> user = App::User().User();
    const int64_t now = TimeUtils::Now();
    // Tested before the timestamp is renewed: 600 idle seconds continue the session, 601 end it.
    if (!user->session || now - user->session->lastActionTimestamp > kIdleSecondsThatEndASession) {
        StartSession(*user, now);
    }
    user->session->lastActionTimestamp = now;
    return user->session;
}

void SessionManager::Pause() {
    Session()->pauseTimestamp = TimeUtils::Now();
}

// Paused at 1000 and resumed at 1200, the session gains 200 gap seconds. After a longer idle time
// Session() answers a new session, which has no pause to count.
void SessionManager::Resume() {
    const Ptr<SessionMessage> session = Session();
    if (session->pauseTimestamp >= 1) {
        session->gapSeconds += TimeUtils::Now() - session->pauseTimestamp;
        session->pauseTimestamp = 0;
    }
}

} // namespace velmora
