/*
 * Joins the tournament's content tables, the calendar and the player's saved record into answers
 * about the current tournament, round, match and room. The usual path runs through ActiveEvent,
 * which picks the tournament, then UserEvent, which finds or creates the record for it, then the
 * rules' free functions, which read that record. Table rows become lookup maps on first use and
 * stay until Reset, and ProcessGDTEvent builds tournaments out of those maps. The list of
 * tournaments, the update signal and the frame's cached tournament live in one global beside the
 * manager, so const methods can change them.
 */
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/views/GDTFTUEView.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "events/EventsService.h"
#include "home/rooms/RepeatedExpansionManager.h"
#include "mastery/MasteryOpeners.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/content/RepeatedExpansionIds.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "messages/user/SavedFields.h"
#include "pvp/PVPGates.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

struct Manager {
    GDTManager manager;
    Signal<> dataUpdated;
    std::vector<Ptr<GDTEventMessage>> events;
    /// The active tournament of the frame it was found in.
    Ptr<GDTEventMessage> cachedActiveEvent;
    int cachedFrame = -1;
};

Global<Manager> instance;

constexpr char kVersionPrefix[] = "gdt_v";
constexpr int64_t kDay = 86400;

// Returns the address of the saved slot, not the record, so that UserEvent can put a new record in
// it. There are two things to check: the address is null without a loaded user, and the slot
// itself may still be empty.
Ptr<UserGDTEventMessage>* SavedRecord() {
    const Ptr<AppStateMessage> state = App::State();
    return state && state->user ? &kSavedGDT.Of(state->user) : nullptr;
}

RemoteContextAutoMessage* Tables() {
    const Ptr<AppContext> context = App::Context();
    return context && context->autoRegisteredMessages ? context->autoRegisteredMessages.Get() : nullptr;
}

// A room that stands on several rows ends up with the cost schedule of the last one, as each row
// overwrites the entry.
void RoomCostSchedules(OrderedMap<int64_t, int>& scheduleOfRoom) {
    // The decltype expression makes an empty list of the table's own type, so the loop simply runs
    // zero times when no content is loaded. The same form is used for the other tables below.
    for (const Ptr<GDTExpansionScheduleMessage>& row :
         Tables() ? Tables()->gdtExpansionSchedule : decltype(Tables()->gdtExpansionSchedule)()) {
        if (row) {
            scheduleOfRoom[row->expansionId] = row->itemCostScheduleId;
        }
    }
}

// Searches by the tournament's own id, which differs from the scheduler entry's id that is also
// kept on the event.
Ptr<GDTEventMessage> EventOfTournament(int gdtEventId) {
    for (const Ptr<GDTEventMessage>& event : GDTManager::Instance().Events()) {
        if (event && event->gdtEventId == gdtEventId) {
            return event;
        }
    }
    return nullptr;
}

/// The rules version after the prefix, 0 for a type without it.
int VersionOf(const std::string& type) {
    if (!type.starts_with(kVersionPrefix)) {
        return 0;
    }
    // The array's size counts its closing zero, hence the minus one: "gdt_v12" leaves "12".
    const std::string digits = type.substr(std::size(kVersionPrefix) - 1);
    // Nine digits at most keep the number within an int, so stoi cannot throw here. "gdt_v" and
    // "gdt_v1a" both give 0, the same as a type without the prefix.
    if (digits.empty() || digits.size() > 9 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return std::stoi(digits);
}

// Gives none for a day before the first row or after the last, so callers can pass a day index
// unchecked. With three rows, days 0 to 2 are found and day 3 is not.
Ptr<GDTExpansionScheduleMessage> RowOfDay(const Ptr<GDTEventMessage>& event, int day) {
    if (!event || day < 0 || day >= std::ssize(event->expansionSchedule)) {
        return nullptr;
    }
    return event->expansionSchedule[day];
}

Ptr<RewardIconSchedules> MakeIconSchedule() {
    auto icons = New<RewardIconSchedules>();
    icons->byItemId[1440] = Schedule<int, RewardIcon>({{0, {"iap/icon_store_package_6", true}}});
    icons->byItemId[1441] = Schedule<int, RewardIcon>({{0, {"iap/icon_store_package_5", true}}});
    icons->byItemId[1442] = Schedule<int, RewardIcon>({{0, {"iap/icon_store_package_4", true}}});
    // Coins have four pictures at the steps 0, 10000, 20000 and 50000, while the other items have
    // one each. The number in a picture's name is not its step: step 10000 uses the picture that
    // ends in 500.
    icons->byItemId[RewardItemMessage::CoinItemId] =
        Schedule<int, RewardIcon>({{0, {"eventArt/pvp/pvp_reward_coins_250", true}},
                                   {10000, {"eventArt/pvp/pvp_reward_coins_500", true}},
                                   {20000, {"eventArt/pvp/pvp_reward_coins_1000", true}},
                                   {50000, {"eventArt/pvp/pvp_reward_coins_5000", true}}});
    return icons;
}

std::string Text(int64_t value) {
    return Format("{0}", value);
}

} // namespace

// Built on the first call and then shared by every reward item made from the tables, so a change
// to this object would show on all of them. Reset does not rebuild it.
const Ptr<RewardIconSchedules>& GDTManager::RewardIconSchedule() {
    static const Ptr<RewardIconSchedules> icons = MakeIconSchedule();
    return icons;
}

GDTManager::GDTManager()
    : _costSchedules("GDT", &ExpansionMessage::IsGDT, &ExpansionMessage::ItemCostPatchedByGDT, &RoomCostSchedules) {}

GDTManager& GDTManager::Instance() {
    return instance->manager;
}

Signal<>& GDTManager::DataUpdated() {
    return instance->dataUpdated;
}

// Const on the manager does not protect the list: callers get the shared vector itself and can
// change it.
std::vector<Ptr<GDTEventMessage>>& GDTManager::Events() const {
    return instance->events;
}

// Reaching kMinLevel is enough, since the comparison is with one less. ActiveEvent and UserEvent
// both start with this check, so what builds on them finds no tournament for a player who fails
// it.
bool GDTManager::IsEligible() const {
    return App::Context() && PVPGates::IsGDTEnabled() && PlayerLevel() > kMinLevel - 1;
}

namespace {

bool OpensItsMasteries() {
    return GDTManager::Instance().IsEligible();
}

} // namespace

// The masteries of finishes high on the tournament's boards are offered while the player may play it.
CONTRIBUTE(MasteryOpeners, 100, "GDTTop1KDiamondFinishes", {.opens = &OpensItsMasteries});
CONTRIBUTE(MasteryOpeners, 100, "GDTTop1KGoldFinishes", {.opens = &OpensItsMasteries});

// Goes by the calendar alone, without asking whether the player is eligible. If two tournaments
// overlap, the one earlier in the list wins.
Ptr<GDTEventMessage> GDTManager::ScheduledEvent() const {
    if (!App::Context()) {
        return nullptr;
    }
    for (const Ptr<GDTEventMessage>& event : Events()) {
        if (velmora::IsActive(event)) {
            return event;
        }
    }
    return nullptr;
}

// Prefers the tournament whose finals the player is still in over the one on the calendar, so the
// result may be a tournament that is no longer running. Callers that need a running one must check
// IsActive themselves, as ScheduledExpansion does.
Ptr<GDTEventMessage> GDTManager::ActiveEvent() const {
    if (!IsEligible()) {
        return nullptr;
    }
    Manager& all = *instance;
    const int frame = Time::FrameCount();
    // The eligibility check stands before this one, so a player who stops being eligible gets none
    // even within a cached frame. A search that found nothing is not cached and runs again at the
    // next call.
    if (all.cachedActiveEvent && all.cachedFrame == frame) {
        return all.cachedActiveEvent;
    }
    Ptr<GDTEventMessage> found;
    const Ptr<UserGDTEventMessage>* saved = SavedRecord();
    // The finals are the last round, found by position in the record. With three rounds the index
    // is 2, so the record needs at least three entries; an empty round table gives -1 and skips
    // this branch.
    const int finals = GDTRoundInfos::RoundCount() - 1;
    if (saved && *saved && finals >= 0 && finals < std::ssize((*saved)->rounds)) {
        const Ptr<UserGDTMatchMessage> match = velmora::CurrentMatch((*saved)->rounds[finals]);
        // A finals match that has ended but is still showing its completion flow holds on to its
        // tournament, or the flow would lose its event and record as soon as the next tournament
        // began.
        if (velmora::IsActive(match) || (match && match->showingCompletionFlow)) {
            found = EventOfTournament((*saved)->gdtEventId);
        }
    }
    // Also reached when the finals' tournament has dropped out of the list and the search by id
    // came back empty.
    if (!found) {
        found = ScheduledEvent();
    }
    if (found) {
        all.cachedActiveEvent = found;
        all.cachedFrame = frame;
    }
    return found;
}

// Although const, this writes: when the saved record is missing or belongs to an earlier
// tournament, a new one takes its place in the player's saved data. Code that must not cause this
// reads SavedRecord instead, as EncodeEntries does.
Ptr<UserGDTEventMessage> GDTManager::UserEvent() const {
    if (!IsEligible()) {
        return nullptr;
    }
    const Ptr<GDTEventMessage> event = ActiveEvent();
    Ptr<UserGDTEventMessage>* saved = SavedRecord();
    if (!event || !saved) {
        return nullptr;
    }
    // Ids are compared by order, not equality, so an older tournament cannot wipe a newer record.
    // With tournament 7 active, a record of 7 or 8 is returned as it is and one of 6 is replaced.
    if (*saved && (*saved)->gdtEventId >= event->gdtEventId) {
        return *saved;
    }
    auto record = New<UserGDTEventMessage>();
    record->gdtEventId = event->gdtEventId;
    // Day 0 is a real day, so -1 stands for no day yet.
    record->lastDayIntroShown = -1;
    // Just the two counts of top finishes outlive a tournament. The old rounds and the map of
    // repeated rooms go with the old record.
    if (*saved) {
        record->top1kDiamondFinishes = (*saved)->top1kDiamondFinishes;
        record->top1kGoldFinishes = (*saved)->top1kGoldFinishes;
    }
    *saved = record;
    return record;
}

Ptr<GDTStateMessage> GDTManager::State() const {
    // Bound by reference so that the new message is stored in the app's state and later calls
    // share it. App::State() must already exist, as it is used without a check.
    Ptr<GDTStateMessage>& state = App::State()->gdtStateMessage;
    if (!state) {
        state = New<GDTStateMessage>();
    }
    return state;
}

// Needs two things at once: an active room in the player's record, and a state that points into a
// tournament room. The two ids are not compared.
bool GDTManager::CurrentlyInGDTExpansion() const {
    if (!ActiveEvent() || !velmora::IsActive(velmora::CurrentExpansion(UserEvent()))) {
        return false;
    }
    const int64_t room = State()->expansionId;
    return room > 0 && ExpansionMessage::IsGDT(room);
}

// Finds the room of the day in two steps: the table's room id, then the id of the room this player
// actually plays for it. An override with a positive id takes the place of today's row.
Ptr<ExpansionMessage> GDTManager::ScheduledExpansion() const {
    const Ptr<GDTEventMessage> event = ActiveEvent();
    // ActiveEvent may return a tournament kept alive by its finals alone, which has no room of the
    // day to offer.
    if (!velmora::IsActive(event)) {
        return nullptr;
    }
    const Ptr<GDTExpansionScheduleMessage> row = RowOfDay(event, DayIndex(event));
    const int64_t wanted = _scheduledExpansionOverride.first > 0 ? _scheduledExpansionOverride.first
                           : row                                 ? row->expansionId
                                                                 : 0;
    const int64_t played = GetRepeatedExpansionId(wanted);
    return played > 0 ? App::Context()->GetExpansion(played) : nullptr;
}

// Maps a scheduled room to the one the player plays, and remembers the answer in the record so
// that later calls return the same room. The first call for a room may create a clone, so this is
// more than a lookup.
int64_t GDTManager::GetRepeatedExpansionId(int64_t expansionId) const {
    const Ptr<UserGDTEventMessage> record = UserEvent();
    if (!record) {
        return 0;
    }
    OrderedMap<int64_t, int64_t>& played = record->repeatedExpansionMap;
    if (const auto found = played.find(expansionId); found != played.end()) {
        return found->second;
    }
    int64_t result = 0;
    int64_t key = expansionId;
    // A tournament room that the player can still expand is played as it is. Failing that, a PVP
    // room gets a clone made for the tournament.
    if (ExpansionMessage::IsGDT(expansionId) && UserRooms().CanExpand(expansionId)) {
        result = expansionId;
    } else if (ExpansionMessage::IsPVP(expansionId)) {
        if (ExpansionMessage::IsRepeatedExpansion(expansionId)) {
            Log::Error("GDT: Expansion {0} is already a repeated expansion.", expansionId);
            key = RepeatedExpansionIds::GetRepeatedExpansionBaseId(expansionId);
        }
        result =
            RepeatedExpansionManager::Instance().CreateNewExpansionClone(key, RepeatedExpansionIds::SubFeature::GDT);
    }
    if (result == 0) {
        Log::Error("GDT: Failed to map expansion {0}", expansionId);
    }
    // A failure is stored too: a kept 0 answers later calls for that key without another try, for
    // as long as this record lasts.
    played[key] = result;
    return result;
}

// The room in play comes first, even when the calendar has moved on to another. The fallback may
// create a clone through GetRepeatedExpansionId.
Ptr<ExpansionMessage> GDTManager::CurrentExpansion() const {
    const Ptr<UserGDTExpansionMessage> room = velmora::CurrentExpansion(UserEvent());
    return velmora::IsActive(room) ? GetExpansionMessage(room) : ScheduledExpansion();
}

bool GDTManager::CanScheduledExpansionBeJoined() const {
    const Ptr<GDTEventMessage> event = ActiveEvent();
    if (!event) {
        return false;
    }
    // Tournament days are counted as 86400 seconds each from the start, so day index 2 begins
    // 172800 seconds after it. Joining closes kExpansionJoinCutoff before the room's full length
    // is over.
    const int64_t dayStart = StartTime(event) + DayIndex(event) * kDay;
    return EventsService::IsActive(dayStart, dayStart + kExpansionLength - kExpansionJoinCutoff);
}

// Looks in order at the override, the matched room and today's row, and gives 0 when none of them
// names this room.
int GDTManager::GetExpansionVariant(int64_t expansionId) const {
    const Ptr<GDTEventMessage> event = ActiveEvent();
    if (!ExpansionMessage::IsGDT(expansionId) || !event) {
        return 0;
    }
    // The player may be in a clone whose id differs from the table's, so all comparisons below are
    // made on base ids.
    const int64_t base = RepeatedExpansionIds::GetRepeatedExpansionBaseId(expansionId);
    if (_scheduledExpansionOverride.first > 0 && base == _scheduledExpansionOverride.first) {
        return _scheduledExpansionOverride.second;
    }
    const Ptr<UserGDTMatchMessage> match = velmora::CurrentMatch(UserEvent());
    const Ptr<UserGDTExpansionMessage> room = velmora::CurrentExpansion(match);
    // A matched room keeps the variant it was given, even after today's row has changed to another
    // room or variant.
    if (IsMatched(match) && room && RepeatedExpansionIds::GetRepeatedExpansionBaseId(room->expansionId) == base) {
        return room->expansionVariant;
    }
    const Ptr<GDTExpansionScheduleMessage> row = RowOfDay(event, DayIndex(event));
    return row && row->expansionId == base ? row->variant : 0;
}

// Adds the player's next round to the record and returns it, or none when today's room can no
// longer be joined, no round is left or the player is eliminated.
Ptr<UserGDTRoundMessage> GDTManager::StartNewRound() const {
    const Ptr<GDTEventMessage> event = ActiveEvent();
    const Ptr<UserGDTEventMessage> record = UserEvent();
    if (!event || !record || !CanScheduledExpansionBeJoined()) {
        return nullptr;
    }
    const std::vector<GDTRoundInfo>& table = GDTRoundInfos::RoundInfos();
    if (record->rounds.empty()) {
        for (const GDTRoundInfo& info : table) {
            if (!velmora::IsExpired(&info)) {
                continue;
            }
            auto filler = New<UserGDTRoundMessage>();
            filler->roundIndex = info.RoundIndex;
            filler->bracket = static_cast<GDTBracket>(std::min(std::ssize(record->rounds) + 1, std::ptrdiff_t(3)));
            filler->completed = true;
            record->rounds.push_back(filler);
            if (filler->bracket == GDTBracket::Secondary) {
                break;
            }
        }
    }
    int index = -1;
    if (!record->rounds.empty()) {
        // Counts on from the last round's own index, so a last round of index 1 leads to 2. An
        // empty last entry gives -1, which ends the method below.
        index = record->rounds.back() ? record->rounds.back()->roundIndex + 1 : -1;
    } else if (const GDTRoundInfo* today = GDTRoundInfos::GetRoundInfoForDayIndex(DayIndex(event))) {
        index = today->RoundIndex;
    }
    if (index < 0 || !GDTRoundInfos::Round(index)) {
        return nullptr;
    }
    // Read before the new round is added, because it is worked out from the rounds already in the
    // record.
    const GDTBracket bracket = CurrentBracket(record);
    if (bracket == GDTBracket::Eliminated) {
        return nullptr;
    }
    auto round = New<UserGDTRoundMessage>();
    round->roundIndex = index;
    // Lifts a bracket below Primary up to it, so a new round has at least the primary bracket.
    round->bracket = std::max(bracket, GDTBracket::Primary);
    record->rounds.push_back(round);
    // Raised after the push, so that listeners who read the record find the new round in it.
    DataUpdated().Invoke();
    return round;
}

// Follows the entry's id to its info row, and from there to the expansion and reward schedules. If
// a link is missing or a schedule is empty the result is none, so a tournament that comes out has
// both days and rewards.
Ptr<GDTEventMessage> GDTManager::ProcessGDTEvent(const EventSchedulerMessage& entry) const {
    const auto info = EventInfos().find(entry.id);
    if (info == EventInfos().end() || !info->second) {
        return nullptr;
    }
    const auto days = ExpansionSchedules().find(info->second->expansionScheduleId);
    if (days == ExpansionSchedules().end() || days->second.empty()) {
        return nullptr;
    }
    const auto rewards = RewardSchedules().find(info->second->rewardScheduleId);
    if (rewards == RewardSchedules().end() || rewards->second.empty()) {
        return nullptr;
    }
    auto event = New<GDTEventMessage>();
    event->id = entry.id;
    event->gdtEventId = info->second->gdtEventId;
    event->localDays = entry.localDays;
    event->globalStartTime = static_cast<int>(entry.globalStartTime);
    event->globalEndTime = static_cast<int>(entry.globalEndTime);
    event->version = VersionOf(entry.eventType);
    event->expansionSchedule = days->second;
    // Spreads each bracket's rank steps into the event's own map, with the step's rank as the key.
    // RewardsForRank later searches that map.
    for (const auto& [bracket, ranks] : rewards->second) {
        std::vector<int> keys = ranks.Keys();
        std::ranges::sort(keys);
        for (const int rank : keys) {
            event->rewards[bracket][rank] = ranks.GetValueAtStep(rank);
        }
    }
    event->experiment = entry.experiment;
    return event;
}

// Built on first use. A map built while no tables were loaded stays empty until Reset, since
// having been built is what counts, not having rows.
const OrderedMap<int, Ptr<GDTEventInfoMessage>>& GDTManager::EventInfos() const {
    if (!_eventInfos) {
        _eventInfos.emplace();
        for (const Ptr<GDTEventInfoMessage>& row :
             Tables() ? Tables()->gdtEventInfo : decltype(Tables()->gdtEventInfo)()) {
            if (row) {
                _eventInfos->insert({row->id, row});
            }
        }
    }
    return *_eventInfos;
}

// Rows with the same schedule id are gathered in table order, and that order is the calendar:
// RowOfDay uses the position in the list as the day, so the first row is day 0.
void GDTManager::ProcessExpansionScheduleMessages() const {
    // Put in place before the check for tables, because ExpansionSchedules reads the value right
    // after this runs.
    _expansionSchedules.emplace();
    if (!Tables()) {
        return;
    }
    for (const Ptr<GDTExpansionScheduleMessage>& row : Tables()->gdtExpansionSchedule) {
        if (row) {
            (*_expansionSchedules)[row->id].push_back(row);
        }
    }
}

void GDTManager::BuildExpansionSchedules() const {
    ProcessExpansionScheduleMessages();
}

const OrderedMap<int, std::vector<Ptr<GDTExpansionScheduleMessage>>>& GDTManager::ExpansionSchedules() const {
    if (!_expansionSchedules) {
        BuildExpansionSchedules();
    }
    return *_expansionSchedules;
}

const OrderedMap<int64_t, int>& GDTManager::ExpansionItemCostScheduleMap() const {
    return _costSchedules.ScheduleOfRoom();
}

const OrderedMap<int, std::vector<int>>& GDTManager::ItemCostSchedules() const {
    return _costSchedules.Costs();
}

// Works in two passes, since a rank can earn several items: the first gathers the items of each
// schedule, bracket and rank, the second turns each bracket's lists into steps. Two rows for rank
// 10 become one step with two items.
const OrderedMap<int, OrderedMap<GDTBracket, GDTManager::RankRewards>>& GDTManager::RewardSchedules() const {
    if (_rewardSchedules) {
        return *_rewardSchedules;
    }
    _rewardSchedules.emplace();
    OrderedMap<int, OrderedMap<GDTBracket, std::map<int, std::vector<Ptr<RewardItemMessage>>>>> lists;
    for (const Ptr<GDTRewardScheduleMessage>& row :
         Tables() ? Tables()->gdtRewardSchedule : decltype(Tables()->gdtRewardSchedule)()) {
        if (!row) {
            continue;
        }
        auto item = New<RewardItemMessage>(row->rewardItemId, row->rewardQuantity);
        item->IconSchedules = RewardIconSchedule();
        lists[row->id][row->bracket][row->rank].push_back(item);
    }
    for (const auto& [id, brackets] : lists) {
        for (const auto& [bracket, ranks] : brackets) {
            (*_rewardSchedules)[id].insert({bracket, RankRewards(ranks, true)});
        }
    }
    return *_rewardSchedules;
}

// Each key is the worst rank that still earns its items, so the smallest key not below the rank
// wins. With keys 1, 3 and 10, rank 2 gets the items of 3, rank 10 those of 10, and rank 11
// nothing.
std::vector<Ptr<RewardItemMessage>> GDTManager::RewardsForRank(const Ptr<GDTEventMessage>& event, GDTBracket bracket,
                                                               int rank) {
    if (!event) {
        return {};
    }
    const auto ranks = event->rewards.find(bracket);
    if (ranks == event->rewards.end()) {
        return {};
    }
    const std::vector<Ptr<RewardItemMessage>>* best = nullptr;
    int bestRank = 0;
    for (const auto& [worst, items] : ranks->second) {
        // Every key is looked at, so the result does not depend on the order in which the map
        // holds them.
        if (worst >= rank && (!best || worst < bestRank)) {
            best = &items;
            bestRank = worst;
        }
    }
    return best ? *best : std::vector<Ptr<RewardItemMessage>>();
}

// Must follow a change of the content tables, or the old maps stay in use. The signal comes last
// so that listeners who read again build from the new tables. Tournaments already in the list are
// not rebuilt here.
void GDTManager::Reset() {
    _eventInfos.reset();
    _expansionSchedules.reset();
    _costSchedules.Reset();
    _rewardSchedules.reset();
    DataUpdated().Invoke();
}

// Holds back tournament rooms alone; other rooms pass at once, and so does any room while the
// requirements or results view is showing. Otherwise a pending or expired current room blocks the
// switch.
bool GDTManager::CanSwitchToExpansion(int64_t expansionId) const {
    if (!ExpansionMessage::IsGDT(expansionId) || _showingRequirementsView || _showingResultsView) {
        return true;
    }
    const Ptr<UserGDTExpansionMessage> room = velmora::CurrentExpansion(UserEvent());
    if (IsPending(room)) {
        return false;
    }
    return !velmora::IsExpired(room);
}

bool GDTManager::CanShowHUDOrCTA() const {
    if (!ActiveEvent()) {
        return true;
    }
    if (_showingRequirementsView || _showingResultsView) {
        return false;
    }
    const int64_t room = State()->expansionId;
    const bool inRoom = room > 0 && ExpansionMessage::IsGDT(room);
    // Hides them too when the state points into a tournament room but the record has no current
    // room to show figures for.
    return !(inRoom && !velmora::CurrentExpansion(UserEvent()));
}

bool GDTManager::CanShowEventsTab() const {
    return HasCompletedTutorial(Tutorials::GDTIntro) || GDTFTUEView::IsGDTFTUEActive();
}

// Reads the saved slot directly and finds the tournament by the record's id. Reporting therefore
// creates no record, and still covers a tournament that is no longer the active one, as long as it
// is in the list.
std::vector<Ptr<EntryJson>> GDTManager::EncodeEntries() const {
    const Ptr<UserGDTEventMessage>* saved = SavedRecord();
    if (!IsEligible() || !saved || !*saved) {
        return {};
    }
    const Ptr<UserGDTEventMessage> record = *saved;
    const Ptr<GDTEventMessage> event = EventOfTournament(record->gdtEventId);
    if (!event) {
        return {};
    }
    const auto [round, match, room] = CurrentMessages(record);
    auto row = New<EntryJson>();
    row->k1 = "gdt";
    row->k2 = Tracker::UserID();
    row->k3 = Text(event->gdtEventId);
    row->Value(1) = AppConfig::VERSION();
    row->Value(2) = Text(event->id);
    // The two days may differ: column 4 is worked out from the tournament, column 5 from the
    // player's record.
    row->Value(4) = Text(DayIndex(event));
    row->Value(5) = Text(DayIndex(record));
    // A missing round, match or room leaves an empty text in its column, so the other values keep
    // their numbered places.
    row->Value(6) = round ? Text(round->roundIndex) : "";
    row->Value(7) = match ? Text(match->matchIndex) : "";
    row->Value(8) = match ? Text(match->matchId) : "";
    row->Value(9) = room ? Text(room->expansionId) : "";
    row->Value(10) = Format("{0}", record->daysPlayedFlags);
    row->Value(11) = Text(record->daysPlayed);
    row->Value(12) = Text(PlayerLevel());
    row->Value(13) = Text(StartTime(event));
    row->Value(14) = Text(EndTime(event));
    return {row};
}

Ptr<GDTSocialDataJson> GDTManager::SocialDataJson() const {
    const Ptr<UserGDTEventMessage> record = UserEvent();
    if (!IsEligible() || !record) {
        return nullptr;
    }
    const Ptr<UserGDTRoundMessage> round = CurrentRound(record);
    const Ptr<UserGDTMatchMessage> match = velmora::CurrentMatch(round);
    // PatchExpansions comes last so that it runs just when there is a round and a match; the score
    // below is computed after it has succeeded.
    if (!round || !match || !PatchExpansions(match)) {
        return nullptr;
    }
    auto data = New<GDTSocialDataJson>();
    data->gdtEventId = record->gdtEventId;
    data->roundIndex = round->roundIndex;
    data->bracket = int(round->bracket);
    data->matchIndex = match->matchIndex;
    data->matchId = match->matchId;
    data->state = int(match->matchState);
    data->score = GetMatchScore(match, GetBracket(round));
    data->lastUpdatedClient = match->lastUpdatedClient;
    return data;
}

std::pair<std::string, std::string> GDTManager::LocalLocation() {
    return PVPManager::LocalLocation();
}

// Stays silent while no tournament is active, sparing listeners a refresh with nothing to show.
void GDTManager::ProfileUpdated() const {
    if (IsActive()) {
        DataUpdated().Invoke();
    }
}

// Takes the round and match from today's calendar but the bracket from the player's record, so it
// names the slot to ask for, not the match already held. A player without a current round gets no
// bracket, which makes the key invalid.
GDTRequestKey GDTManager::CurrentRequestKey() const {
    const Ptr<GDTEventMessage> event = ActiveEvent();
    const Ptr<UserGDTRoundMessage> round = CurrentRound(UserEvent());
    const GDTMatchInfo* today = GDTRoundInfos::GetMatchInfoForDayIndex(DayIndex(event));
    return {event ? event->gdtEventId : -1, today ? today->RoundIndex : -1, today ? today->MatchIndex : -1,
            round ? int(GetBracket(round)) : -1};
}

// Built from the record alone. If the calendar has moved to match 1 while the record still holds
// match 0, this key says 0 and CurrentRequestKey says 1.
GDTMatchKey GDTManager::CurrentMatchKey() const {
    const Ptr<UserGDTEventMessage> record = UserEvent();
    const Ptr<UserGDTRoundMessage> round = CurrentRound(record);
    const Ptr<UserGDTMatchMessage> match = velmora::CurrentMatch(round);
    return {record ? record->gdtEventId : -1, round ? round->roundIndex : -1, match ? match->matchIndex : -1,
            round ? int(GetBracket(round)) : -1, match ? match->matchId : -1};
}

} // namespace velmora
