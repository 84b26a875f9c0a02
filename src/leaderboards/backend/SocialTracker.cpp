/*
 * Gathers the player's profile values and standings in running boards into one record, then lets
 * other features add to it. They do so in two ways: fill callbacks edit the typed record, and
 * member callbacks add whole keys once it has become JSON. The managers and services are read anew
 * on each call.
 */
#include "leaderboards/backend/SocialTracker.h"

#include "config/player/PlayerAccount.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/SocialDataJson.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/PassSeasons.h"
#include "profile/ProfileManager.h"
#include "teams/TeamsService.h"

namespace velmora {

namespace {

Global<SocialTracker> instance;

/// Seasons up to this one had no deluxe track: the backend then takes the season bought as the premium one.
constexpr int kLastSeasonWithoutDeluxe = 47;

Ptr<ProfileJson> PublicProfile() {
    auto json = New<ProfileJson>();
    // Without a profile these fields keep their defaults, while the level, team keys and games
    // played are still sent.
    if (const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile()) {
        json->name = profile->name;
        json->avatar = profile->avatar;
        json->contestOptOut = profile->contestOptOut ? 1 : 0;
        json->yearsPlayed = profile->yearsPlayed;
        json->masteryBadges = profile->masteryBadges;
        json->displayedMasteryBadges = profile->displayedMasteryBadges;
    }
    json->level = PlayerLevel();
    json->teamChestKeys = PlayerTeam::TotalTeamChestKeys();
    json->totalGamesPlayed = UserHistory().TotalGamesPlayed();
    const int premium = PassSeasons::Premium();
    const int deluxe = PassSeasons::Deluxe();
    json->premiumSeasonId = premium;
    json->deluxeSeasonId = deluxe;
    // One season past 47 is enough to send both as they are: premium 40 with deluxe 48 stays so.
    // Premium 47 with deluxe 0 takes the branch, which overwrites both values set just above.
    if (std::max(premium, deluxe) <= kLastSeasonWithoutDeluxe) {
        json->premiumSeasonId = LocalProfileViewData().LatestPurchasedSeasonId();
        json->deluxeSeasonId = 0;
    }
    return json;
}

/// The joined boards that still run, with the player's standing in each.
std::vector<Ptr<SocialEventEntryJson>> LeaderboardEntries() {
    std::vector<Ptr<SocialEventEntryJson>> entries;
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
        // The record is tested first because the later checks read it. A bucket below 1 means the
        // player has not been placed on a board, so there is no standing to tell.
        if (!record || record->bucketID < 1 || record->seenCompleteFlow || !LeaderboardEvent::IsActive(*event) ||
            !LeaderboardEvent::IsUserQualified(*event)) {
            continue;
        }
        auto entry = New<SocialEventEntryJson>();
        entry->eventID = event->id;
        entry->score = LeaderboardEvent::Score(*event);
        entry->eventType = event->scheduledEventType;
        entry->version = record->version;
        entry->bucket = record->bucketID;
        // The tier sent is the league in the player's record.
        entry->tier = record->league;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

SocialTracker& SocialTracker::Instance() {
    return *instance;
}

Ptr<velmora::SocialDataJson> SocialTracker::SocialDataJson() const {
    auto data = New<velmora::SocialDataJson>();
    data->profile = PublicProfile();
    data->leaderboardEntries = LeaderboardEntries();
    data->isDebug = UserAccount().DebugUser();
    // Fills run after the profile and the entries are set, so they can read or replace those.
    for (const auto& item : Contributions<SocialDataFills>::All()) {
        if (item.entry.fill) {
            item.entry.fill(*data);
        }
    }
    return data;
}

std::string SocialTracker::EncodeSocialData() const {
    Json data = Json::From(*SocialDataJson());
    for (const auto& item : Contributions<SocialDataMembers>::All()) {
        // A feature with nothing to tell returns null, and its key is then left out rather than
        // sent empty.
        if (const Ptr<Record> member = item.entry.member ? item.entry.member() : nullptr) {
            data.Set(item.entry.key, Json::From(*member));
        }
    }
    return data.ToString();
}

// Lets callers that know only LeaderboardsService get the encoded data without including the
// tracker.
std::string LeaderboardsService::EncodeSocialData() {
    return SocialTracker::Instance().EncodeSocialData();
}

} // namespace velmora
