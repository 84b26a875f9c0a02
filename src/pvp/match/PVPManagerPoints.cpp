/*
 * Keeps the player's points for the season, pays the rewards they unlock, and fetches and reports
 * the standings. Most methods start from the season record that UserEvent returns and do nothing,
 * or give an empty answer, when there is none. A change of points goes through SetPoints, which
 * also raises the highest total, sends the milestone events and clears the leaderboards' update
 * times. Claims are kept in the record by point threshold, and the unclaimed count reads that same
 * map. A leaderboard request stores its entries only once a good reply arrives, and the caller's
 * callback runs whether or not it does.
 */
#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/bridges/AttributionManager.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "messages/user/SavedFields.h"
#include "pvp/match/BoardRanks.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPRewards.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"
#include "teams/TeamsService.h"

// League points, the season's rewards and the leaderboards of the matches.

namespace velmora {

namespace {

constexpr char kInternationalLocation[] = "R_INT";
constexpr char kAttributionEvent[] = "af_pvp_points_event_";

// An empty optional means the list has not been built yet, which an empty vector could not tell
// apart from a list that has no items.
Global<std::optional<std::vector<Ptr<RewardItemMessage>>>> additionalRewards;

// Picks the totals that get an analytics event, thinning out as they grow: every point up to 10,
// fives up to 100, twenty-fives up to 400. So 7, 35 and 125 count, while 0, 36, 110 and 425 do
// not.
bool IsMilestone(int points) {
    constexpr int kEveryPointUpTo = 10;
    constexpr int kFivesUpTo = 100;
    constexpr int kTwentyFivesUpTo = 400;
    if (points >= 1 && points <= kEveryPointUpTo) {
        return true;
    }
    if (points > kEveryPointUpTo && points <= kFivesUpTo) {
        return points % 5 == 0;
    }
    return points > kFivesUpTo && points <= kTwentyFivesUpTo && points % 25 == 0;
}

Ptr<UserPVPEventMessage> SavedRecord() {
    const Ptr<AppStateMessage> state = App::State();
    return state && state->user ? kSavedPVP.Of(state->user) : nullptr;
}

// Compares position by position, so the same items in another order count as different.
bool SameItems(const LevelRewardMessage& a, const LevelRewardMessage& b) {
    for (size_t i = 0; i < a.items.size(); ++i) {
        const Ptr<RewardItemMessage>& left = a.items[i];
        // A position past the end of b reads as null, which fails the test below instead of
        // indexing out of range.
        const Ptr<RewardItemMessage> right = i < b.items.size() ? b.items[i] : nullptr;
        if (!left) {
            continue;
        }
        if (!right || left->id != right->id || left->quantity != right->quantity ||
            left->diyItemId != right->diyItemId) {
            return false;
        }
    }
    return true;
}

} // namespace

int PVPManager::Points() const {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    return record ? record->points : 0;
}

// Points are floored at 0. Without a season record the call changes nothing and tells no listener.
void PVPManager::SetPoints(int points) {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    if (!record) {
        return;
    }
    record->points = std::max(points, 0);
    // Starts just above the old highest total, so a milestone regained after a loss is not sent
    // again. With a highest of 8 and new points of 16, the events are for 9, 10 and 15; falling to
    // 12 and climbing back to 16 sends none.
    for (int n = record->highestPoints + 1; n <= record->points; ++n) {
        if (IsMilestone(n)) {
            const std::string value = Format("{0}", n);
            AttributionManager::Instance().SendEvent(kAttributionEvent + value, {{"versus_points", value}});
        }
    }
    // Must come after the loop, which needs the old highest total as its starting point.
    record->highestPoints = std::max(record->highestPoints, record->points);
    IPVPAPI::Instance().ClearLeaderboardLastUpdateTimes();
    DataUpdated().Invoke();
}

int PVPManager::HighestPoints() const {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    return record ? record->highestPoints : 0;
}

// Without a record the caller still gets a usable reference, to a shared map that is emptied on
// each such call, so nothing written to it lasts.
OrderedMap<int, bool>& PVPManager::ClaimedRewards() const {
    static OrderedMap<int, bool> unkept;
    if (const Ptr<UserPVPEventMessage> record = UserEvent()) {
        return record->claimedRewards;
    }
    unkept.clear();
    return unkept;
}

// Null arguments stand for the active event and the player's own record. Rewards are measured
// against the current points, not the highest. With 30 points, thresholds of 10, 20 and 40, and 10
// already claimed, the count is 1.
int PVPManager::NumberOfUnclaimedRewards(Ptr<PVPEventMessage> event, Ptr<UserPVPEventMessage> record) const {
    event = event ? event : ActiveEvent();
    record = record ? record : UserEvent();
    if (!event || !record) {
        return 0;
    }
    int count = 0;
    for (const Ptr<PVPRewardMessage>& reward : event->rewards) {
        if (!IsValid(reward) || reward->levelReward->level > record->points) {
            continue;
        }
        const auto claimed = record->claimedRewards.find(reward->levelReward->level);
        // A threshold that is not in the map counts as unclaimed, just like one stored as false.
        count += claimed == record->claimedRewards.end() || !claimed->second ? 1 : 0;
    }
    return count;
}

// The index is a position in the active event's rewards, but the claim is stored under the
// reward's threshold. A bad index, an invalid reward or a second claim returns before anything is
// paid.
void PVPManager::ClaimReward(int index) {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    const Ptr<UserPVPEventMessage> record = UserEvent();
    if (!event || !record || index < 0 || index >= std::ssize(event->rewards)) {
        return;
    }
    const Ptr<PVPRewardMessage>& reward = event->rewards[index];
    if (!IsValid(reward)) {
        return;
    }
    const int threshold = reward->levelReward->level;
    if (const auto claimed = record->claimedRewards.find(threshold);
        claimed != record->claimedRewards.end() && claimed->second) {
        return;
    }
    // Marked before it is paid, in the same frame, so that a save between the two can never pay it twice.
    record->claimedRewards[threshold] = true;
    // Counted after the mark is set, so the reward being claimed is already left out of the
    // number.
    _lastUnclaimedRewardsShownAmount = NumberOfUnclaimedRewards(event, record);
    AwardUser(reward->levelReward->items, "PVP", true);
    DataUpdated().Invoke();
}

// Tells whether unclaimed rewards must be collected before the season changes from current to
// next. With nothing unclaimed the answer is no; otherwise it is yes if the highest total passed
// the top threshold, or if the next season's rewards differ.
bool PVPManager::RewardsNeedToBeClaimed(const Ptr<PVPEventMessage>& current, const Ptr<PVPEventMessage>& next,
                                        const Ptr<UserPVPEventMessage>& record) const {
    if (NumberOfUnclaimedRewards(current, record) == 0) {
        return false;
    }
    const Ptr<UserPVPEventMessage> held = record ? record : UserEvent();
    if (held && held->highestPoints > PVPLeagueSchedule::TopThreshold()) {
        return true;
    }
    return EventsHaveDifferentRewards(current, next);
}

// An absent event, or two with the same pvpEventId, count as having no difference. Otherwise
// rewards are compared by position, on threshold and items.
bool PVPManager::EventsHaveDifferentRewards(const Ptr<PVPEventMessage>& a, const Ptr<PVPEventMessage>& b) {
    if (!a || !b || a->pvpEventId == b->pvpEventId) {
        return false;
    }
    if (a->rewards.size() != b->rewards.size()) {
        return true;
    }
    for (size_t i = 0; i < a->rewards.size(); ++i) {
        const bool aValid = IsValid(a->rewards[i]);
        const bool bValid = IsValid(b->rewards[i]);
        if (aValid != bValid) {
            return true;
        }
        // Both rewards are invalid here, so there is no levelReward to look into.
        if (!aValid) {
            continue;
        }
        const LevelRewardMessage& left = *a->rewards[i]->levelReward;
        const LevelRewardMessage& right = *b->rewards[i]->levelReward;
        if (left.level != right.level || !SameItems(left, right)) {
            return true;
        }
    }
    return false;
}

// Built on the first call and then reused, so a later change in the experiment does not alter the
// list. The experiment's items come first, and nulls are dropped once at the end so that callers
// need not check for them.
const std::vector<Ptr<RewardItemMessage>>& PVPManager::AdditionalPVPRewards() {
    std::optional<std::vector<Ptr<RewardItemMessage>>>& cached = *additionalRewards;
    if (!cached) {
        cached.emplace();
        if (Experiment792_ArcticGemDrip::Enabled()) {
            *cached = PVPRewards::AdditionalGemDripAddition();
        }
        for (const Ptr<RewardItemMessage>& item : PVPRewards::Additional()) {
            cached->push_back(item);
        }
        std::erase(*cached, nullptr);
    }
    return *cached;
}

bool PVPManager::IsEligibleForLeaderboards() const {
    const std::optional<PVPLeagueInfo> first = PVPLeagueSchedule::FirstLeague();
    // Uses the highest total, so a player who drops back below the first league keeps access.
    return first && HighestPoints() >= first->points;
}

// The callback is run on every path: at once when there is nothing to ask for, otherwise when the
// reply comes. Bounds are filled in only for the league board.
void PVPManager::RefreshLeaderboard(bool passive, bool force, PVPLeaderboardType type, Action<> completeCallback) {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    if (!IsEligible() || !record) {
        return completeCallback.InvokeIfSet();
    }
    IPVPAPI::Bounds bounds;
    if (type == PVPLeaderboardType::League) {
        const std::optional<PVPLeagueInfo> league = PVPLeagueSchedule::LeagueOf(record->points);
        if (!league) {
            // Below the first league there are no bounds to send, and so no league board.
            return completeCallback.InvokeIfSet();
        }
        bounds = std::pair(league->points, league->maxPoints);
    }
    IPVPAPI::Instance().GetLeaderboard(
        passive, force, record->pvpEventId, LocalLocation().first, bounds, type,
        [type, completeCallback](Ptr<PVPLeaderboardResponseJson> reply) {
            PVPManager& manager = PVPManager::Instance();
            // A failed or empty reply leaves the entries from the last good one in place.
            if (Success(reply) && !reply->entries.empty()) {
                const int me = App::State()->NumericUserID();
                RankBoard(reply->entries, [me](const PVPLeaderboardEntryJson& entry) { return entry.userID == me; });
                if (type == PVPLeaderboardType::Global) {
                    for (const Ptr<PVPLeaderboardEntryJson>& entry : reply->entries) {
                        // The record is looked up again because it may have been replaced since
                        // the request was sent.
                        const Ptr<UserPVPEventMessage> held = manager.UserEvent();
                        if (entry->userID == me && held) {
                            held->globalLeaderboardRank = entry->displayRank;
                        }
                    }
                }
                manager.GetLeaderboardEntries(type) = reply->entries;
            }
            completeCallback.InvokeIfSet();
        });
}

std::vector<Ptr<PVPLeaderboardEntryJson>>& PVPManager::GetLeaderboardEntries(PVPLeaderboardType type) {
    return _leaderboardEntries[int(type)];
}

// Tries the device's country first, then the international location, then a pair with an empty
// code. The first half of the pair is the code sent with leaderboard requests and social data.
std::pair<std::string, std::string> PVPManager::LocalLocation() {
    const std::string code = DeviceUtils::Instance().CountryCode();
    const std::vector<std::pair<std::string, std::string>> locations = TeamsService::SortedLocations();
    for (const auto& location : locations) {
        if (location.first == code) {
            return location;
        }
    }
    for (const auto& location : locations) {
        if (location.first == kInternationalLocation) {
            return location;
        }
    }
    return {"", "Local"};
}

// Gives one analytics row for the saved season, or none if the player is not eligible or no known
// event has the record's pvpEventId.
std::vector<Ptr<EntryJson>> PVPManager::EncodeEntries() const {
    const Ptr<UserPVPEventMessage> record = SavedRecord();
    if (!IsEligible() || !record) {
        return {};
    }
    Ptr<PVPEventMessage> event;
    for (const Ptr<PVPEventMessage>& each : Events()) {
        // Keeps the first event that matches; later ones with the same id are passed over.
        event = !event && each && each->pvpEventId == record->pvpEventId ? each : event;
    }
    if (!event) {
        return {};
    }
    auto row = New<EntryJson>();
    row->k1 = "pvp";
    row->k2 = Tracker::UserID();
    row->k3 = Format("{0}", event->pvpEventId);
    // The position in this list decides the column, so inserting a value in the middle shifts all
    // those after it.
    const std::vector<std::string> values = {AppConfig::VERSION(),
                                             Format("{0}", event->id),
                                             Format("{0}", record->matchesPlayedFlags),
                                             Format("{0}", record->matchesPlayed),
                                             Format("{0}", record->matchesWon),
                                             Format("{0}", record->highestPoints),
                                             Format("{0}", record->startingPoints),
                                             Format("{0}", record->points),
                                             Format("{0}", record->startingLevel),
                                             Format("{0}", PlayerLevel()),
                                             Format("{0}", GetStartTime(event)),
                                             Format("{0}", GetEndTime(event))};
    for (size_t i = 0; i < values.size(); ++i) {
        // Columns are numbered from 1, so the version lands in Value(1) and the end time in
        // Value(12).
        row->Value(static_cast<int>(i) + 1) = values[i];
    }
    return {row};
}

Ptr<PVPSocialDataJson> PVPManager::SocialDataJson() const {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    if (!IsEligible() || !record) {
        return nullptr;
    }
    const Ptr<UserPVPMatchMessage> match = record->match;
    // The room must carry the match's cell costs before its options and score are read below.
    if (!match || !PatchExpansion(match)) {
        return nullptr;
    }
    auto data = New<PVPSocialDataJson>();
    data->pvpEventId = record->pvpEventId;
    data->location = LocalLocation().first;
    data->points = record->points;
    data->highestPoints = record->highestPoints;
    auto shown = data->match = New<PVPSocialDataMatchJson>();
    shown->id = match->matchId;
    shown->dayIndex = match->dayIndex;
    shown->state = int(match->state);
    shown->expansionVariant = match->expansionVariant;
    shown->currency = match->currency;
    shown->lastUpdatedClient = match->lastUpdatedClient;
    // The player's room may be a copy with its own id, so the id of the room it was copied from is
    // sent.
    shown->expansionId = GetBaseExpansionId(*match);
    shown->cellOptions = GetCellOptions(match);
    shown->score = GetPlayerScore(match).TotalScore();
    return data;
}

} // namespace velmora
