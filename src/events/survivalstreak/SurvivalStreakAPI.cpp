/*
 * Starts a survival streak either by a request to the backend or with a match made on the device.
 * Instance() chooses one of the two and keeps it, so callers need not know which they have. Both
 * do nothing without a handler.
 */
#include "events/survivalstreak/SurvivalStreakAPI.h"

#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/net/Network.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/events/SurvivalStreakJson.h"
#include "messages/events/SurvivalStreakMatch.h"
#include "profile/AvatarManager.h"
#include "profile/PassSeasons.h"
#include "services/native/KorrinRequest.h"

namespace velmora {

namespace {

struct Chosen {
    Ptr<ISurvivalStreakAPI> api;
};

Global<Chosen> chosen;

} // namespace

ISurvivalStreakAPI& ISurvivalStreakAPI::Instance() {
    // The switch is read only while nothing is chosen yet; turning it later does not replace the
    // object already kept.
    if (!chosen->api) {
        if (AppConfig::ENABLE_SURVIVAL_STREAK_API()) {
            chosen->api = New<SurvivalStreakAPI>();
        } else {
            chosen->api = New<MockSurvivalStreakAPI>();
        }
    }
    return *chosen->api;
}

bool SurvivalStreakAPI::IsEnabled() const {
    // All three are needed: a tracker that is on, a session token to send along, and a network to
    // send it over.
    return Tracker::IsEnabled() && !Tracker::SessionToken().empty() && Network::IsReachable();
}

void SurvivalStreakAPI::StartStreak(int eventId, int level, int puzzleScheduleId, int puzzleSetId, int puzzleIndex,
                                    Handler handler) {
    if (!handler) {
        return;
    }
    if (!IsEnabled()) {
        // This answer comes before StartStreak returns, so a caller must have its own state ready
        // before it calls.
        handler(nullptr);
        return;
    }
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    form.AddField("eventId", eventId);
    form.AddField("level", level);
    form.AddField("puzzleScheduleId", puzzleScheduleId);
    form.AddField("puzzleSetId", puzzleSetId);
    form.AddField("puzzleIndex", puzzleIndex);
    Locate<Tracker>().ExecuteParallelRequest<StartStreakResponseJson>(kStartPath, form, handler);
}

// The match is made on the spot and reaches the handler within the call. No session or network is
// asked for, in line with IsEnabled() being true here.
void MockSurvivalStreakAPI::StartStreak(int eventId, int level, int puzzleScheduleId, int puzzleSetId, int puzzleIndex,
                                        Handler handler) {
    if (!handler) {
        return;
    }
    // Every third player made up wears the running season of the pass.
    handler(MakeSurvivalStreakMatch(
        {eventId, level, puzzleScheduleId, puzzleSetId, puzzleIndex}, Random::Shared(),
        [] { return Locate<AvatarManager>().GetRandomUnlockedAvatar(); }, PassSeasons::Current()));
}

} // namespace velmora
