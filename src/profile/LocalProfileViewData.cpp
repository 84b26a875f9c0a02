/*
 * Answers a profile view's questions about the local player by asking the owner of each figure at
 * the time of the call; nothing is stored here, so a view sees changes when it asks again.
 * Identity and badges come from the profile, contest figures from the player's row in the team,
 * and the rest from level, team and pass code. Most figures fall back to zero or an empty list
 * while the profile or the team is absent.
 */
#include "profile/LocalProfileViewData.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerLevel.h"
#include "messages/app/AppStateMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/PassSeasons.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileParts.h"

#include <charconv>

namespace velmora {

namespace {

Ptr<ProfileMessage> Profile() {
    return ProfileManager::Instance().Profile();
}

// Null without a team or an app state, so callers test the result before reading a figure from it.
Ptr<TeamMemberJson> MyRow() {
    const Ptr<TeamProfileJson> team = PlayerTeams::LocalTeam();
    const Ptr<AppStateMessage> state = App::State();
    return team && state ? team->GetMemberById(state->NumericUserID()) : nullptr;
}

} // namespace

std::string LocalProfileViewData::Name() const {
    return ProfileManager::Instance().Name();
}

int LocalProfileViewData::UserId() const {
    const std::string id = Tracker::UserID();
    // A leading 'u' is skipped, so "u123" gives 123.
    const char* first = id.data() + (id.starts_with('u') ? 1 : 0);
    int value = 0;
    // Reading stops at the first character that is not a digit. If there is no number at the
    // start, or it does not fit an int, value keeps its 0.
    std::from_chars(first, id.data() + id.size(), value);
    return value;
}

int LocalProfileViewData::Level() const {
    return PlayerLevel();
}

int LocalProfileViewData::Role() const {
    return PlayerTeams::LocalRole();
}

// Finds the content's entry for the key stored in the profile. The result is null without a
// profile and also when no entry has that name, so callers have to handle both.
Ptr<AvatarMessage> LocalProfileViewData::Avatar() const {
    const Ptr<ProfileMessage> profile = Profile();
    if (!profile) {
        return nullptr;
    }
    const auto& avatars = App::Context()->socialAvatars;
    // The list may hold null entries, which the test passes over.
    const auto found = std::ranges::find_if(
        avatars, [&](const Ptr<AvatarMessage>& avatar) { return avatar && avatar->name == profile->avatar; });
    return found != avatars.end() ? *found : nullptr;
}

int LocalProfileViewData::TeamChestKeys() const {
    return PlayerTeams::LocalChestKeys();
}

int LocalProfileViewData::LatestPurchasedSeasonId() const {
    return PassSeasons::Purchased();
}

int LocalProfileViewData::YearsPlayed() const {
    const Ptr<ProfileMessage> profile = Profile();
    return profile ? profile->yearsPlayed : 0;
}

int LocalProfileViewData::PVPPoints() const {
    return LocalProfileFigures::Of("match points");
}

int LocalProfileViewData::PVPHighestPoints() const {
    return LocalProfileFigures::Of("match highest points");
}

std::vector<uint64_t> LocalProfileViewData::MasteryBadges() const {
    const Ptr<ProfileMessage> profile = Profile();
    // An absent profile looks the same as one without badges: both give an empty list.
    return profile ? profile->masteryBadges : std::vector<uint64_t>();
}

std::vector<uint64_t> LocalProfileViewData::DisplayedMasteryBadges() const {
    const Ptr<ProfileMessage> profile = Profile();
    return profile ? profile->displayedMasteryBadges : std::vector<uint64_t>();
}

// The contest figures are those of the player's own row in their team; 0 without a team.
float LocalProfileViewData::ContestWinAverage(bool teamOnly) const {
    const Ptr<TeamMemberJson> me = MyRow();
    return me ? me->ContestWinAverage(teamOnly) : 0;
}

float LocalProfileViewData::ContestAttemptAverage(bool teamOnly) const {
    const Ptr<TeamMemberJson> me = MyRow();
    return me ? me->ContestAttemptAverage(teamOnly) : 0;
}

int LocalProfileViewData::ContestCount(bool teamOnly) const {
    const Ptr<TeamMemberJson> me = MyRow();
    return me ? me->ContestCount(teamOnly) : 0;
}

float LocalProfileViewData::ContestScoreAverage(bool teamOnly) const {
    const Ptr<TeamMemberJson> me = MyRow();
    return me ? me->ContestScoreAverage(teamOnly) : 0;
}

bool LocalProfileViewData::IsContestOptIn() const {
    const Ptr<ProfileMessage> profile = Profile();
    // The profile stores the opposite, an opt-out, so a player whose profile is absent counts as
    // taking part.
    return !profile || !profile->contestOptOut;
}

} // namespace velmora
