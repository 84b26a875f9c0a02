/*
 * Decides whether a leaderboard row belongs to the player by comparing user ids, and then takes
 * the name and avatar from the local profile instead of the row, so the player's own row follows
 * the profile even when the backend's copy differs.
 */
#include "sweepstakes/SweepstakesEntries.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/ServiceLocator.h"
#include "messages/app/AppStateMessage.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileManager.h"

namespace velmora::SweepstakesEntries {

bool IsMe(const SweepstakesLeaderboardEntryJson& entry) {
    return entry.userID == App::User().State()->NumericUserID();
}

std::string Name(const SweepstakesLeaderboardEntryJson& entry) {
    return IsMe(entry) ? Locate<ProfileManager>().Name() : entry.name;
}

Ptr<Avatar> GetAvatar(const SweepstakesLeaderboardEntryJson& entry) {
    return IsMe(entry) ? Locate<ProfileManager>().GetAvatar()
                       : Locate<AvatarManager>().GetAvatar(entry.avatar, entry.latestPurchasedSeasonID);
}

} // namespace velmora::SweepstakesEntries
