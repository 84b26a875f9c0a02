/*
 * Gives the game one access point to tournament matches and leaderboards, answered either by the
 * backend or by a local mock that works from the player's own record. Callers take the client from
 * Instance() and pass a handler; a null reply means that the request was invalid, throttled or,
 * for the backend client, not possible at the moment. RequestMatch only asks for a match, and
 * GetCurrentMatch then delivers it. Both clients note when a match or leaderboard was last
 * fetched, and IsMatchFresh and IsLeaderboardFresh read those notes to tell whether data at hand
 * is recent enough.
 */
#include "pvp/tournament/GDTAPI.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/game/DeveloperSettings.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/app/AppStateMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/PassSeasons.h"
#include "profile/ProfileManager.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "services/native/KorrinRequest.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// The single key under which match requests are timed, so a request for one round or bracket also
// delays an unforced request for another. Leaderboards are timed separately for each match.
constexpr char kMatchKind[] = "match";
// How old a fetch may be when the caller gives no minimum time of its own: at a time of 1000, a
// fetch at 940 is still fresh and one at 939 is not.
constexpr int64_t kFreshFor = 60;

// Owns both clients. A replacement takes precedence over the usual one, which stays alive beneath
// it and is used again once the replacement is reset to null.
struct Clients {
    std::unique_ptr<IGDTAPI> replaced;
    std::unique_ptr<IGDTAPI> usual;
};

Global<Clients> clients;

int64_t Now() {
    return TimeUtils::ServerTimeNow();
}

// The order of the values must follow the order of the key's fields, since the initialisation is
// positional.
GDTMatchKey KeyOf(const GDTMatchJson& match) {
    return {match.gdtEventId, match.roundIndex, match.matchIndex, match.bracket, match.id};
}

template <class T>
Ptr<T> Succeeded() {
    auto reply = New<T>();
    reply->success = true;
    return reply;
}

} // namespace

// An invalid key adds nothing at all, so a form never carries half a key.
void GDTRequestKey::AddToForm(KorrinRequest& form) const {
    if (!IsValid()) {
        return;
    }
    form.AddField("gdtEventId", gdtEventId);
    form.AddField("roundIndex", roundIndex);
    form.AddField("matchIndex", matchIndex);
    form.AddField("bracket", bracket);
}

// The prefix lets a second key share a form with a request key without their field names clashing:
// "cm_" gives "cm_gdtEventId" beside "gdtEventId". An invalid key leaves its fields out.
void GDTMatchKey::AddToForm(KorrinRequest& form, const std::string& prefix) const {
    if (!IsValid()) {
        return;
    }
    form.AddField(prefix + "gdtEventId", gdtEventId);
    form.AddField(prefix + "roundIndex", roundIndex);
    form.AddField(prefix + "matchIndex", matchIndex);
    form.AddField(prefix + "bracket", bracket);
    form.AddField(prefix + "matchId", matchId);
}

// The usual client is created on first use, and the choice between mock and backend is made only
// then; a later change of the developer setting does not switch it.
IGDTAPI& IGDTAPI::Instance() {
    Clients& all = *clients;
    if (all.replaced) {
        return *all.replaced;
    }
    if (!all.usual) {
        const bool mock = App::Config().IsRoomsBuild() || !DeveloperSettings::ENABLE_GDT_API();
        all.usual = mock ? std::unique_ptr<IGDTAPI>(new MockGDTAPI()) : std::unique_ptr<IGDTAPI>(new GDTAPI());
    }
    return *all.usual;
}

// Takes ownership and destroys the previous replacement, so a reference obtained earlier from
// Instance() must not be kept across this call. Passing null brings the usual client back.
void IGDTAPI::Replace(std::unique_ptr<IGDTAPI> api) {
    clients->replaced = std::move(api);
}

// Turns a match into the text key of its leaderboard's timing. The slashes keep neighbouring
// numbers apart: 1 and 23 give "1/23", while 12 and 3 give "12/3".
std::string IGDTAPI::KindOf(const MatchKey& key) {
    return Format("{0}/{1}/{2}/{3}/{4}", key.gdtEventId, key.roundIndex, key.matchIndex, key.bracket, key.matchId);
}

bool IGDTAPI::IsLeaderboardFresh(MatchKey matchKey, std::optional<int64_t> minLastUpdated) const {
    return _leaderboardTimes.SucceededSince(KindOf(matchKey), minLastUpdated.value_or(Now() - kFreshFor));
}

// Only the latest fetched match is remembered, so fetching another one makes the earlier match
// stale at once, whatever its age.
bool IGDTAPI::IsMatchFresh(MatchKey matchKey, std::optional<int64_t> minLastUpdated) const {
    return _lastMatchUpdateTime >= minLastUpdated.value_or(Now() - kFreshFor) && _lastMatchUpdateKey == matchKey;
}

void IGDTAPI::MatchFetched(const MatchKey& key, int64_t now) {
    _lastMatchUpdateKey = key;
    _lastMatchUpdateTime = now;
}

bool GDTAPI::IsEnabled() const {
    return Tracker::IsEnabled() && !Tracker::SessionToken().empty() && Tracker::IsBackendReachable();
}

void GDTAPI::GetCurrentMatch(bool passive, bool force, RequestKey requestKey, MatchReply handler) {
    if (!handler) {
        return;
    }
    if (!IsEnabled() || !requestKey.IsValid()) {
        return handler(nullptr);
    }
    const int64_t now = Now();
    // A passive call and an active one wait for different timeouts but share the same record of
    // times. A forced call skips the wait, yet is still recorded below and so counts for later
    // calls.
    if (!force && !_matchTimes.MayRequest(kMatchKind, now, passive ? kMatchPassiveTimeout : kMatchActiveTimeout)) {
        return handler(nullptr);
    }
    // Noted before sending, so the attempt is on record while the answer is still on its way.
    _matchTimes.Attempted(kMatchKind, now);
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    requestKey.AddToForm(form);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    Locate<Tracker>().ExecuteParallelRequest<GDTMatchResponseJson>(
        kCurrentMatch, form, [this, handler](Ptr<GDTMatchResponseJson> reply) {
            // The time is read again because the answer arrives later than the request, and
            // freshness counts from the answer.
            const int64_t answered = Now();
            // A successful reply may carry no match. It is then recorded as not found and leaves
            // the last fetched match untouched, but the handler still receives the reply.
            const bool found = Success(reply) && reply->match;
            _matchTimes.Answered(kMatchKind, answered, found);
            if (found) {
                MatchFetched(KeyOf(*reply->match), answered);
            }
            handler(reply);
        });
}

// Unlike the two getters, this has no throttle and records no times, so each valid call sends a
// request. The match the player holds now travels along under the "cm_" prefix, or is left out if
// its key is invalid.
void GDTAPI::RequestMatch(RequestKey requestKey, MatchKey currentMatchKey, int currentMatchState, int matchVersion,
                          Reply handler) {
    if (!handler) {
        return;
    }
    if (!IsEnabled() || !requestKey.IsValid()) {
        return handler(nullptr);
    }
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    requestKey.AddToForm(form);
    currentMatchKey.AddToForm(form, "cm_");
    form.AddField("cm_state", currentMatchState);
    form.AddField("version", matchVersion);
    form.AddField("matchVersion", matchVersion);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    Locate<Tracker>().ExecuteParallelRequest(kRequestMatch, form, handler);
}

void GDTAPI::GetLeaderboard(bool passive, bool force, MatchKey matchKey, LeaderboardReply handler) {
    if (!handler) {
        return;
    }
    if (!IsEnabled() || !matchKey.IsValid()) {
        return handler(nullptr);
    }
    const std::string kind = KindOf(matchKey);
    const int64_t now = Now();
    if (!force &&
        !_leaderboardTimes.MayRequest(kind, now, passive ? kLeaderboardPassiveTimeout : kLeaderboardActiveTimeout)) {
        return handler(nullptr);
    }
    _leaderboardTimes.Attempted(kind, now);
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    matchKey.AddToForm(form);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    Locate<Tracker>().ExecuteParallelRequest<GDTLeaderboardResponseJson>(
        kLeaderboard, form, [this, kind, handler](Ptr<GDTLeaderboardResponseJson> reply) {
            // Recorded before the handler runs, so a handler that asks IsLeaderboardFresh already
            // sees this answer.
            _leaderboardTimes.Answered(kind, Now(), Success(reply));
            handler(reply);
        });
}

void MockGDTAPI::GetCurrentMatch(bool passive, bool force, RequestKey requestKey, MatchReply handler) {
    if (!handler) {
        return;
    }
    if (!requestKey.IsValid()) {
        return handler(nullptr);
    }
    const int64_t now = Now();
    // The wait is measured from the stored match's own time. With no stored match there is no
    // wait, even for unforced calls.
    if (!force && CurrentMatchJson &&
        now < CurrentMatchJson->lastUpdated + (passive ? kMatchPassiveTimeout : kMatchActiveTimeout)) {
        return handler(nullptr);
    }
    auto reply = Succeeded<GDTMatchResponseJson>();
    Ptr<GDTMatchJson> match = CurrentMatchJson;
    // A stored match for another event, round, match index or bracket yields a successful reply
    // without a match, and its time is not renewed.
    if (match && (match->gdtEventId != requestKey.gdtEventId || match->roundIndex != requestKey.roundIndex ||
                  match->matchIndex != requestKey.matchIndex || match->bracket != requestKey.bracket)) {
        return handler(reply);
    }
    // With nothing stored, the reply is rebuilt from the player's saved record. The result is not
    // kept in CurrentMatchJson, so the next call builds it anew.
    if (!match) {
        const Ptr<UserGDTEventMessage> record = GDTManager::Instance().UserEvent();
        const auto [round, current, room] = CurrentMessages(record);
        if (!current) {
            return handler(reply);
        }
        match = New<GDTMatchJson>();
        match->id = current->matchId;
        match->gdtEventId = record->gdtEventId;
        match->roundIndex = current->roundIndex;
        match->matchIndex = current->matchIndex;
        match->bracket = int(GetBracket(round));
        match->version = current->version;
        match->state = int(current->matchState);
        match->randomSeeds = current->randomSeeds;
    }
    match->lastUpdated = now;
    MatchFetched(KeyOf(*match), now);
    reply->match = match;
    handler(reply);
}

void MockGDTAPI::RequestMatch(RequestKey requestKey, MatchKey /*currentMatchKey*/, int currentMatchState,
                              int matchVersion, Reply handler) {
    if (!handler) {
        return;
    }
    if (!requestKey.IsValid()) {
        return handler(nullptr);
    }
    // A player whose match is still active gets a reply with an error message instead of null, and
    // the stored match stays as it was.
    if (currentMatchState == int(GDTMatchState::Active)) {
        auto refused = New<KorrinApiResponseJson>();
        refused->errorMessage = "1004 already matched";
        return handler(refused);
    }
    int lastId = 0;
    const Ptr<UserGDTRoundMessage> round = CurrentRound(GDTManager::Instance().UserEvent());
    for (const Ptr<UserGDTMatchMessage>& match : GetMatches(round)) {
        // Keeps the id of the last matched entry in list order, so the new match gets the next
        // one: after ids 4 and 7 it is 8, and with no matched entry it is 1.
        lastId = IsMatched(match) ? match->matchId : lastId;
    }
    auto match = New<GDTMatchJson>();
    match->id = lastId + 1;
    match->gdtEventId = requestKey.gdtEventId;
    match->roundIndex = requestKey.roundIndex;
    match->matchIndex = requestKey.matchIndex;
    match->bracket = requestKey.bracket;
    match->version = matchVersion;
    match->state = int(GDTMatchState::Active);
    for (int k = 0; k < kMockSeeds; ++k) {
        match->randomSeeds.push_back(Random::Shared().NextBits());
    }
    // Creating the match starts the wait in GetCurrentMatch too, so an unforced call right
    // afterwards gets null until the timeout has passed.
    match->lastUpdated = Now();
    CurrentMatchJson = match;
    handler(Succeeded<KorrinApiResponseJson>());
}

void MockGDTAPI::GetLeaderboard(bool passive, bool force, MatchKey matchKey, LeaderboardReply handler) {
    if (!handler) {
        return;
    }
    if (!matchKey.IsValid()) {
        return handler(nullptr);
    }
    const std::string kind = KindOf(matchKey);
    const int64_t now = Now();
    if (!force &&
        !_leaderboardTimes.MayRequest(kind, now, passive ? kLeaderboardPassiveTimeout : kLeaderboardActiveTimeout)) {
        return handler(nullptr);
    }
    // The mock answers at once, so it records the success directly, without a separate attempt.
    _leaderboardTimes.Answered(kind, now, true);
    const bool finals = matchKey.roundIndex == GDTRoundInfos::RoundCount() - 1;
    // One place is left for the player, who is added at the end if this is their match.
    const int others = finals ? GDTManager::kFinalsWinnersCount - 1 : GDTManager::kMatchSize - 1;
    const std::vector<Ptr<AvatarOption>>& avatars = Locate<AvatarManager>().Options();
    auto reply = Succeeded<GDTLeaderboardResponseJson>();
    const auto bracket = static_cast<GDTBracket>(matchKey.bracket);
    for (int i = 0; i < others; ++i) {
        auto entry = reply->entries.emplace_back(New<GDTLeaderboardEntryJson>());
        entry->userID = i;
        entry->score = 10 * i;
        entry->name = Format("{0} Player {1}", EnumName(bracket), i);
        // Shifts the choice by 50 per bracket so that brackets tend to show different avatars, and
        // wraps around the list: with 120 avatars, entry 3 of bracket 3 takes 153 % 120 = 33. An
        // empty list is checked first, as the remainder by zero is undefined.
        const size_t avatar = avatars.empty() ? 0 : static_cast<size_t>(50 * matchKey.bracket + i) % avatars.size();
        entry->avatar = avatars.empty() || !avatars[avatar] ? "" : avatars[avatar]->name;
    }
    Ptr<UserGDTRoundMessage> lastRound;
    // Ends with the last round in list order that is active or expired; if there is none,
    // lastRound stays null and the player is not added.
    for (const Ptr<UserGDTRoundMessage>& round : GetRounds(GDTManager::Instance().UserEvent())) {
        if (round && (IsActive(round) || IsExpired(round))) {
            lastRound = round;
        }
    }
    Ptr<UserGDTMatchMessage> lastMatch;
    for (const Ptr<UserGDTMatchMessage>& match : GetMatches(lastRound)) {
        lastMatch = IsMatched(match) ? match : lastMatch;
    }
    // The player joins only the board of their own latest match; any other key shows just the
    // generated entries. The entry is appended last and not sorted in by score.
    if (lastRound && lastMatch && lastRound->roundIndex == matchKey.roundIndex &&
        int(lastRound->bracket) == matchKey.bracket && lastMatch->matchIndex == matchKey.matchIndex &&
        lastMatch->matchId == matchKey.matchId) {
        auto me = reply->entries.emplace_back(New<GDTLeaderboardEntryJson>());
        me->userID = App::State()->NumericUserID();
        me->score = GetMatchScore(lastMatch, GetBracket(lastRound));
        me->name = Locate<ProfileManager>().Name();
        me->avatar = Locate<ProfileManager>().Profile()->avatar;
        me->latestPurchasedSeasonID = PassSeasons::Purchased();
    }
    handler(reply);
}

} // namespace velmora
