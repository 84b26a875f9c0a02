/*
 * Works out which season counts for the player, rolls the saved record over to it, and derives the
 * day, the room and its variant from that season. ActiveEvent picks the season, UserEvent replaces
 * the record when that season is newer, and CurrentMatch goes through UserEvent, so merely reading
 * the match can start a new season. The content tables are indexed on first use and kept until
 * Reset, so a change of content needs a Reset to show.
 */
#include "pvp/match/PVPManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/ServiceLocator.h"
#include "core/events/Listeners.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "events/EventsService.h"
#include "home/rooms/RepeatedExpansionManager.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/content/RepeatedExpansionIds.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/user/SavedFields.h"
#include "profile/ProfileManager.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPEvents.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// The season list and the signal live beside the manager, not in it, so the const Events can hand
// out a list that callers may change.
struct Manager {
    PVPManager manager;
    Signal<> dataUpdated;
    std::vector<Ptr<PVPEventMessage>> events;
};

Global<Manager> instance;

constexpr char kVersionPrefix[] = "pvp_v";
constexpr int64_t kDay = 86400;
constexpr int kCurrencyImages = 3;
constexpr int kFinishCountsFromSeason = 22;
constexpr int kTopLeagueFinishPoints = 350;
constexpr int kTop10kRank = 10000;
constexpr int kCloningVersion = 3;

/// The rules version after the prefix; a row whose suffix is no number is not a season of these rules.
std::optional<int> VersionOf(const std::string& type) {
    // A type without the prefix has version 0: "pvp_v3" gives 3, "other" gives 0 and "pvp_vx"
    // gives none.
    if (!type.starts_with(kVersionPrefix)) {
        return 0;
    }
    const std::string digits = type.substr(std::size(kVersionPrefix) - 1);
    // At most nine digits, so that stoi can't overflow an int.
    if (digits.empty() || digits.size() > 9 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

// Returns a reference so that UserEvent can assign a new record straight into the user's saved
// state. Without a user it is a shared empty slot, cleared on each call so that nothing stored
// there lasts.
Ptr<UserPVPEventMessage>& SavedRecord() {
    static Ptr<UserPVPEventMessage> none;
    const Ptr<AppStateMessage> state = App::State();
    if (!state || !state->user) {
        none = nullptr;
        return none;
    }
    return kSavedPVP.Of(state->user);
}

Ptr<PVPEventMessage> EventOfSeason(int pvpEventId) {
    for (const Ptr<PVPEventMessage>& event : PVPManager::Instance().Events()) {
        if (event && event->pvpEventId == pvpEventId) {
            return event;
        }
    }
    return nullptr;
}

RemoteContextAutoMessage* Tables() {
    const Ptr<AppContext> context = App::Context();
    return context && context->autoRegisteredMessages ? context->autoRegisteredMessages.Get() : nullptr;
}

void RoomCostSchedules(OrderedMap<int64_t, int>& scheduleOfRoom) {
    // With the tables missing, the second arm gives an empty list. Both arms yield a temporary,
    // which the loop keeps alive. When a room has several rows, the last one sets its cost
    // schedule.
    for (const Ptr<PVPExpansionScheduleMessage>& row :
         Tables() ? Tables()->pvpExpansionSchedule : decltype(Tables()->pvpExpansionSchedule)()) {
        if (row) {
            scheduleOfRoom[row->expansionId] = row->itemCostScheduleId;
        }
    }
}

/// The match's screens show the player's new name and avatar at once.
void ProfileSaved() {
    PVPManager::Instance().ProfileUpdated();
}

} // namespace

PVPManager::PVPManager()
    : _costSchedules("PVP", &ExpansionMessage::IsPVP, &ExpansionMessage::ItemCostPatchedByPVP, &RoomCostSchedules) {
    Locate<ProfileManager>().OnProfileUpdated += Action<>(&ProfileSaved);
}

PVPManager& PVPManager::Instance() {
    return instance->manager;
}

Signal<>& PVPManager::DataUpdated() {
    return instance->dataUpdated;
}

std::vector<Ptr<PVPEventMessage>>& PVPManager::Events() const {
    return instance->events;
}

// A player who already has a season on record stays eligible, even below the minimum level or with
// social features off.
bool PVPManager::IsEligible() const {
    if (App::Context() && App::Config().IsSocialEnabled() && PlayerLevel() >= kMinLevel) {
        return true;
    }
    const Ptr<UserPVPEventMessage>& saved = SavedRecord();
    return saved && saved->pvpEventId > 0;
}

bool PVPManager::IsEligibleForPreview() const {
    return App::Context() && App::Config().IsSocialEnabled() && EpisodeView::ShouldShowFeaturePreviews();
}

bool PVPManager::IsActive() const {
    return ActiveEvent() != nullptr;
}

Ptr<PVPEventMessage> PVPManager::ScheduledEvent() const {
    for (const Ptr<PVPEventMessage>& event : Events()) {
        // The qualifier is needed: inside the class, the member IsActive hides the free function.
        if (velmora::IsActive(event)) {
            return event;
        }
    }
    return nullptr;
}

// Reads SavedRecord directly and not UserEvent, which calls this method and would recurse without
// end.
Ptr<PVPEventMessage> PVPManager::ActiveEvent() const {
    if (!IsEligible()) {
        return nullptr;
    }
    const Ptr<UserPVPEventMessage>& record = SavedRecord();
    Ptr<PVPEventMessage> chosen;
    // A running match ties the player to its own season, whatever the schedule says. If that
    // season is no longer in the list, the choice below decides.
    if (record && velmora::IsActive(record->match)) {
        chosen = EventOfSeason(record->pvpEventId);
    }
    if (!chosen) {
        const Ptr<PVPEventMessage> current = record ? EventOfSeason(record->pvpEventId) : nullptr;
        const Ptr<PVPEventMessage> next = ScheduledEvent();
        if (current && record && next) {
            // The recorded season holds back the next one while its rewards need claiming, while
            // the record has no global rank, or while the global board isn't fresh as of the
            // season's end. Moving on earlier would make RollOver count the finish without a final
            // rank.
            const bool stay = RewardsNeedToBeClaimed(current, next, record) || record->globalLeaderboardRank < 1 ||
                              !IPVPAPI::Instance().IsLeaderboardFresh(PVPLeaderboardType::Global, GetEndTime(current));
            chosen = stay ? current : next;
        } else {
            // With just one of the two at hand, that one is taken. A past season can thus remain
            // active after its window, so callers that need a running one must check its window
            // too.
            chosen = next ? next : current;
        }
    }
    return chosen;
}

Ptr<UserPVPEventMessage> PVPManager::UserEvent() const {
    if (!IsEligible()) {
        return nullptr;
    }
    Ptr<UserPVPEventMessage>& saved = SavedRecord();
    // Checked before the season, because a roll-over makes a record without a match and would drop
    // this one.
    if (saved && IsCurrentMatch(saved->match)) {
        return saved;
    }
    const Ptr<PVPEventMessage> event = ActiveEvent();
    if (!event) {
        return nullptr;
    }
    // Only an older record is rolled over: with season 25 active, a record of 24 is replaced and
    // one of 25 is returned as it is.
    if (saved && saved->pvpEventId >= event->pvpEventId) {
        return saved;
    }
    // saved is a reference into the saved state, so the old record needs its own pointer before
    // the assignment overwrites it.
    const Ptr<UserPVPEventMessage> old = saved;
    saved = RollOver(old, event);
    // Raised after the new record is in place, so a listener that asks for UserEvent gets it
    // instead of starting a second roll-over. The id is 0 for a player's first season.
    Raise(PVPSeasonEnded{old ? old->pvpEventId : 0});
    return saved;
}

// Builds the next season's record without storing it. Points carry over only up to the top
// league's threshold: with a top of 400, 520 points start the new season at 400, while
// highestPoints keeps its value. The match and the map of copied rooms are not carried.
Ptr<UserPVPEventMessage> PVPManager::RollOver(const Ptr<UserPVPEventMessage>& old,
                                              const Ptr<PVPEventMessage>& event) const {
    const int top = PVPLeagueSchedule::TopThreshold();
    auto record = New<UserPVPEventMessage>();
    record->pvpEventId = event->pvpEventId;
    record->points = record->startingPoints = old ? std::min(old->points, top) : 0;
    record->highestPoints = old ? old->highestPoints : 0;
    record->claimedRewards = old ? old->claimedRewards : OrderedMap<int, bool>();
    // DayIndex starts at 0, so -1 stands for no day's intro shown yet.
    record->lastDayIntroShown = -1;
    record->startingLevel = PlayerLevel();
    record->shouldShowSeasonReset = old && old->highestPoints > top;
    if (old) {
        record->lifetimeWins = old->lifetimeWins;
        record->lifetimeWinsServer = old->lifetimeWinsServer;
        record->topLeagueFinishesServer = old->topLeagueFinishesServer;
        record->top10kFinishesServer = old->top10kFinishesServer;
    }
    // An old season below 22 passes on no finish counts, so the new record keeps its defaults. The
    // points test is strict: 350 is not yet a top finish, 351 is.
    if (old && old->pvpEventId >= kFinishCountsFromSeason) {
        record->topLeagueFinishes = old->topLeagueFinishes + (old->points > kTopLeagueFinishPoints ? 1 : 0);
        // A season without a final rank is no finish among the best; rank 0 means none.
        const bool top10k = old->globalLeaderboardRank >= 1 && old->globalLeaderboardRank <= kTop10kRank;
        record->top10kFinishes = old->top10kFinishes + (top10k ? 1 : 0);
    }
    const int carried = record->points;
    // Sets the claim flags for the new season's thresholds. Say the top is 400 and 400 points
    // carry over: an unknown reward at 300 is marked claimed, since its points were not earned
    // this season; one at 450 claimed last season opens again, and an unknown one at 450 starts
    // open. With 320 carried, a claimed reward at 350 stays claimed, because it doesn't lie above
    // the top.
    for (const Ptr<PVPRewardMessage>& reward : event->rewards) {
        if (!reward || !reward->levelReward) {
            continue;
        }
        const int threshold = reward->levelReward->level;
        const auto found = record->claimedRewards.find(threshold);
        if (threshold > carried && threshold > top && found != record->claimedRewards.end() && found->second) {
            record->claimedRewards[threshold] = false;
        } else if (threshold <= carried && found == record->claimedRewards.end()) {
            record->claimedRewards[threshold] = true;
        } else if (threshold > carried && found == record->claimedRewards.end()) {
            record->claimedRewards[threshold] = false;
        }
    }
    return record;
}

Ptr<UserPVPMatchMessage> PVPManager::CurrentMatch() const {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    return record ? record->match : nullptr;
}

// Creates the state on first use and stores it through the reference, so the result is never null.
// The app state must exist before this is called.
Ptr<PVPStateMessage> PVPManager::State() const {
    Ptr<PVPStateMessage>& state = App::State()->pvpStateMessage;
    if (!state) {
        state = New<PVPStateMessage>();
    }
    return state;
}

int PVPManager::DayIndex() const {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    if (!event) {
        return 0;
    }
    const int64_t elapsed = TimeUtils::ServerTimeNow() - GetStartTime(event);
    // Rounds down for times before the start too: one second early gives -1, not 0.
    const int64_t days = elapsed >= 0 ? elapsed / kDay : -((-elapsed + kDay - 1) / kDay);
    // Held within the season: 200000 seconds into a season of 5 days is day 2, and any time after
    // its end is day 4. A season of 0 local days gives -1, so code that indexes by day checks for
    // it.
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(days, 0), event->localDays - 1));
}

bool PVPManager::ScheduledMatchIsActive() const {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    if (!event) {
        return false;
    }
    // A match window opens with each day of the season and lasts 82800 of its 86400 seconds, which
    // leaves the last hour closed.
    const int64_t dayStart = GetStartTime(event) + DayIndex() * kDay;
    return EventsService::IsActive(dayStart, dayStart + kMatchLength);
}

int PVPManager::ScheduledCurrencyIndex() const {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    // Moves on by one image a day and wraps: a start index of 2 on day 2 gives 4 % 3 = 1.
    return event ? (event->startCurrencyIndex + DayIndex()) % kCurrencyImages : 0;
}

Ptr<ExpansionMessage> PVPManager::ScheduledExpansion() const {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    // ActiveEvent can return a season that is over but still has rewards to claim; such a season
    // has no room of the day.
    if (!velmora::IsActive(event)) {
        return nullptr;
    }
    const int day = DayIndex();
    int64_t roomId = day >= 0 && day < std::ssize(event->expansionSchedule) ? event->expansionSchedule[day].first : 0;
    // The override beats the schedule, and also fills in on days for which the schedule has no
    // room.
    if (_scheduledExpansionOverride.first > 0) {
        roomId = _scheduledExpansionOverride.first;
    }
    const int64_t played = GetRepeatedExpansionId(event->version, roomId);
    return played > 0 ? App::Context()->GetExpansion(played) : nullptr;
}

Ptr<ExpansionMessage> PVPManager::CurrentExpansion() const {
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    return velmora::IsActive(match) ? GetExpansion(match) : ScheduledExpansion();
}

bool PVPManager::CurrentlyInPVPExpansion() const {
    return IsActive() && velmora::IsActive(CurrentMatch()) && InPVPRoom();
}

bool PVPManager::InPVPRoom() const {
    const int64_t room = State()->expansionId;
    return room > 0 && ExpansionMessage::IsPVP(room);
}

int64_t PVPManager::GetRepeatedExpansionId(int eventVersion, int64_t expansionId) const {
    // Seasons of rules before version 3 play the content room itself and leave no entry in the
    // record.
    if (eventVersion < kCloningVersion) {
        return expansionId;
    }
    const Ptr<UserPVPEventMessage>& record = SavedRecord();
    if (!record) {
        return expansionId;
    }
    // The choice is remembered in the saved record, so the room stays the same for the season even
    // once the player comes to own it. A roll-over starts with an empty map, and the room is then
    // chosen anew.
    OrderedMap<int64_t, int64_t>& played = record->repeatedExpansionMap;
    if (const auto found = played.find(expansionId); found != played.end()) {
        return found->second;
    }
    int64_t result = 0;
    if (ExpansionMessage::IsPVP(expansionId)) {
        if (UserRooms().CanExpand(expansionId)) {
            result = expansionId;
        } else {
            int64_t base = expansionId;
            if (ExpansionMessage::IsRepeatedExpansion(expansionId)) {
                Log::Error("PVP: Expansion {0} is already a repeated expansion.", expansionId);
                // Goes back to the content room, so that the clone is made from the base and not
                // from another copy.
                base = RepeatedExpansionIds::GetRepeatedExpansionBaseId(expansionId);
            }
            result = RepeatedExpansionManager::Instance().CreateNewExpansionClone(
                base, RepeatedExpansionIds::SubFeature::PVP);
        }
    }
    if (result == 0) {
        Log::Error("PVP: Failed to clone expansion {0}", expansionId);
    }
    // A result of 0 is remembered as well; ScheduledExpansion takes it as no room.
    played[expansionId] = result;
    return result;
}

// The played room may be a copy while the schedule and the override hold content ids, so the
// comparisons use base ids. The override comes first, then the player's match, then the day's row;
// a room that fits none of them has variant 0.
int PVPManager::GetExpansionVariant(int64_t expansionId) const {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    if (!ExpansionMessage::IsPVP(expansionId) || !event) {
        return 0;
    }
    const int64_t base = RepeatedExpansionIds::GetRepeatedExpansionBaseId(expansionId);
    if (_scheduledExpansionOverride.first > 0 && base == _scheduledExpansionOverride.first) {
        return _scheduledExpansionOverride.second;
    }
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    // The match goes before the schedule because it carries its own variant, which need not be the
    // one of today's row.
    if (IsMatched(match) && base == GetBaseExpansionId(*match)) {
        return match->expansionVariant;
    }
    const int day = DayIndex();
    if (day >= 0 && day < std::ssize(event->expansionSchedule) && event->expansionSchedule[day].first == base) {
        return event->expansionSchedule[day].second;
    }
    return 0;
}

// Joins one schedule row with its event info and, through that, with its rooms and rewards. If a
// link is missing or a list is empty, there is no season at all, so a returned event has at least
// one room and one reward.
Ptr<PVPEventMessage> PVPManager::ProcessPVPEvent(const EventSchedulerMessage& entry) const {
    const auto info = EventInfos().find(entry.id);
    if (info == EventInfos().end() || !info->second) {
        return nullptr;
    }
    const auto rooms = ExpansionSchedules().find(info->second->expansionScheduleId);
    if (rooms == ExpansionSchedules().end() || rooms->second.empty()) {
        return nullptr;
    }
    const auto rewards = RewardSchedules().find(info->second->rewardScheduleId);
    if (rewards == RewardSchedules().end() || rewards->second.empty()) {
        return nullptr;
    }
    const std::optional<int> version = VersionOf(entry.eventType);
    if (!version) {
        Log::Error("PVP: Skipping the schedule row {0} of type {1}", entry.id, entry.eventType);
        return nullptr;
    }
    auto event = New<PVPEventMessage>();
    event->id = entry.id;
    event->pvpEventId = info->second->pvpEventId;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    event->globalStartTime = static_cast<int>(entry.globalStartTime);
    event->globalEndTime = static_cast<int>(entry.globalEndTime);
    event->version = *version;
    event->startCurrencyIndex = info->second->startCurrenctIndex;
    event->expansionSchedule = rooms->second;
    event->rewards = rewards->second;
    event->opponentCurrencyDistribution = info->second->opponentCurrencyDistribution;
    return event;
}

const OrderedMap<int, Ptr<PVPEventInfoMessage>>& PVPManager::EventInfos() const {
    // The index is created before the rows are read, so missing tables leave an empty one that
    // stays until Reset. Of two rows with one id, the first is kept.
    if (!_eventInfos) {
        _eventInfos.emplace();
        for (const Ptr<PVPEventInfoMessage>& row :
             Tables() ? Tables()->pvpEventInfo : decltype(Tables()->pvpEventInfo)()) {
            if (row && !_eventInfos->insert({row->id, row}).second) {
                Log::Error("PVP: Two event infos share the id {0}", row->id);
            }
        }
    }
    return *_eventInfos;
}

void PVPManager::BuildExpansionSchedules() const {
    _expansionSchedules.emplace();
    if (!Tables()) {
        return;
    }
    // The order of the rows is the order of the days: the third row with an id is the room of day
    // index 2, as ScheduledExpansion and GetExpansionVariant look it up.
    for (const Ptr<PVPExpansionScheduleMessage>& row : Tables()->pvpExpansionSchedule) {
        if (row) {
            (*_expansionSchedules)[row->id].emplace_back(row->expansionId, row->variant);
        }
    }
}

const OrderedMap<int, std::vector<PVPManager::RoomAndVariant>>& PVPManager::ExpansionSchedules() const {
    if (!_expansionSchedules) {
        BuildExpansionSchedules();
    }
    return *_expansionSchedules;
}

const OrderedMap<int64_t, int>& PVPManager::ExpansionItemCostScheduleMap() const {
    return _costSchedules.ScheduleOfRoom();
}

const OrderedMap<int, std::vector<int>>& PVPManager::ItemCostSchedules() const {
    return _costSchedules.Costs();
}

const OrderedMap<int, std::vector<Ptr<PVPRewardMessage>>>& PVPManager::RewardSchedules() const {
    if (_rewardSchedules) {
        return *_rewardSchedules;
    }
    _rewardSchedules.emplace();
    // Rows with the same schedule and points merge into one reward, and the inner map sorts by
    // points whatever the row order. Rows of 200, 100 and 200 points give two rewards: 100 with
    // one item, then 200 with two.
    OrderedMap<int, std::map<int, Ptr<PVPRewardMessage>>> byPoints;
    for (const Ptr<PVPRewardScheduleMessage>& row :
         Tables() ? Tables()->pvpRewardSchedule : decltype(Tables()->pvpRewardSchedule)()) {
        if (!row) {
            continue;
        }
        Ptr<PVPRewardMessage>& reward = byPoints[row->id][row->points];
        if (!reward) {
            reward = New<PVPRewardMessage>();
            reward->levelReward = New<LevelRewardMessage>();
            // The level field holds the points threshold here, which RollOver compares with the
            // player's points.
            reward->levelReward->level = row->points;
        }
        reward->levelReward->items.push_back(New<RewardItemMessage>(row->rewardItemId, row->rewardQuantity));
        // Each row overwrites the colours, so the last row of a reward sets them.
        reward->hexColor = row->color;
        reward->hexColor2 = row->color2;
    }
    for (const auto& [id, rewards] : byPoints) {
        std::vector<Ptr<PVPRewardMessage>>& list = (*_rewardSchedules)[id];
        for (const auto& [points, reward] : rewards) {
            list.push_back(reward);
        }
    }
    return *_rewardSchedules;
}

// Drops every index before it signals, so that listeners which read the tables build them from the
// current content. The list of seasons is left as it is.
void PVPManager::Reset() {
    _eventInfos.reset();
    _expansionSchedules.reset();
    _costSchedules.Reset();
    _rewardSchedules.reset();
    DataUpdated().Invoke();
}

void PVPManager::SetMatchmakingFriendCode(const std::string& code) {
    _matchmakingFriendCode.clear();
    for (const char c : code) {
        // The casts matter: a negative char passed to isalnum or toupper is undefined behaviour.
        // "ab-12 c" becomes "AB12C".
        if (std::isalnum(static_cast<unsigned char>(c))) {
            _matchmakingFriendCode.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
    }
}

bool PVPManager::IsRequiredCell(const Ptr<CellMessage>& cell) {
    return cell && MatchCells::IsRequired(*cell);
}

int PVPManager::CompareCells(const CellMessage& a, const CellMessage& b) {
    return MatchCells::Compare(a, b);
}

void PVPManager::ProfileUpdated() const {
    // Without an active season no signal is raised.
    if (IsActive()) {
        DataUpdated().Invoke();
    }
}

} // namespace velmora
