/*
 * Holds the rules and the balance of VIP tickets, from the tile that drops one to the cell or
 * episode that costs some. Chapters, episodes and prices are built on demand from the context's
 * rows and cached until Reset, while tickets, counters and flags live in the saved user record.
 * Level hooks count starts and wins, the drop callbacks weigh a ticket among the falling tiles,
 * and a win credits what was collected. The cached remaining cost decides whether more tickets may
 * fall, so whatever changes prices or progress has to drop it.
 */
#include "vip/VIPManager.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/control/AppSteps.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "config/player/CellCurrencies.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/events/Listeners.h"
#include "decor/stories/StoryEvents.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HomePopups.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/TileMessage.h"
#include "messages/user/SavedFields.h"
#include "messages/vip/VIPMessages.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/picker/TileTable.h"
#include "rewards/EventRewardBoxType.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/views/ViewPresentationManager.h"
#include "vip/VIPEvents.h"
#include "vip/VIPFTUEView.h"
#include "vip/VIPIntroView.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/VIPRewards.h"
#include "vip/VIPTab.h"

#include <limits>

namespace velmora {

namespace {

Global<VIPManager> instance;
Global<Signal<>> dataUpdated;

constexpr const char* kOverrideKey = "VIP_kTicketDropChanceNewPuzzleEngine";
/// A chapter whose start has passed but that the event window does not take yet is looked at again a minute on.
constexpr int64_t kReleaseRetrySeconds = 60;

// Null while there is no context or it has no messages yet, so callers check before reading rows.
const RemoteContextAutoMessage* Rows() {
    const Ptr<AppContext> context = App::Context();
    return context && context->autoRegisteredMessages ? context->autoRegisteredMessages.Get() : nullptr;
}

// A level without a puzzle message counts as a career level; one apart from the career leaves the
// ticket counters alone. LevelWon uses the same test, so starts and wins are counted over the same
// levels.
void LevelStarted(const LevelResult& level) {
    if (!level.puzzle || !LevelKinds::ApartFromCareer(*level.puzzle)) {
        VIPManager::Instance().HandleGameStart();
    }
}

void LevelWon(const LevelResult& result) {
    if (!result.puzzle || !LevelKinds::ApartFromCareer(*result.puzzle)) {
        VIPManager::Instance().HandleGameWon(result.board.vipTickets, result.board.vipTicketsDropped);
    }
}

std::string TicketPicture(TilePropertyType type) {
    return type == TilePropertyType::VIPTicket ? VIPManager::CurrencyImagePath() : std::string();
}

// Either returns the guaranteed ticket outright, or sets the ticket's weight in the table for the
// tile now falling and returns null.
Ptr<TileMessage> OfferTicket(const FallingTile& falling, TileTable& table) {
    if (!falling.eventsApply) {
        return nullptr;
    }
    const Ptr<TileMessage> ticket = TileMessage::Of(TilePropertyType::VIPTicket);
    // The count includes the tile now falling: the guaranteed ticket falls after so many others.
    if (VIPManager::Instance().ShouldImmediatelyDropTicket(falling.fallenTiles - 1)) {
        return ticket;
    }
    // The old weight is cleared before the total is read. Otherwise the ticket's weight from the
    // previous tile would be part of the total, and its share would creep up with every tile.
    table.Set(ticket, 0);
    table.Set(ticket, std::max(0.f, VIPManager::Instance().GetTicketDropProbability(table.TotalWeight())));
    return nullptr;
}

bool CollectsTickets(TilePropertyType type) {
    return type == TilePropertyType::VIPTicket && VIPManager::Instance().CanCollectTickets();
}

void TicketFell(const TileMessage& tile) {
    if (tile.property->type == TilePropertyType::VIPTicket) {
        VIPManager::Instance().HandleTicketDropped();
    }
}

// Tickets on the board are credited by a win, so these are what the player gives up by leaving the
// level.
ForfeitedCurrency ForfeitedTickets(const LevelResult& level) {
    return {level.board.vipTickets, VIPManager::CurrencyImagePath(), "MULTI_WARNING_UPSELL:CURRENCY_VIP_TICKETS",
            "MULTI_WARNING_UPSELL:CURRENCY_VIP_TICKETS"};
}

// Rewarded tickets take the same path as those won in a level, so they count towards the lifetime
// total and light the arrow as well.
int CreditVIPTickets(int quantity) {
    VIPManager::Instance().EarnTickets(quantity);
    return 0;
}

int WonTickets(const LevelResult& level) {
    return level.board.vipTickets;
}

void AddRows(std::vector<Ptr<EntryJson>>& rows) {
    for (Ptr<EntryJson>& row : VIPManager::Instance().EncodeEntries()) {
        rows.push_back(std::move(row));
    }
}

// One frame passes before the first look and one between looks. The yield inside the loop is what
// lets the views on screen close; without it the loop would not end.
Routine WelcomeOnceUncovered() {
    co_yield NextFrame();
    while (ViewPresentationManager::Instance().IsPresenting()) {
        co_yield NextFrame();
    }
    BasicDialogViewController<VIPNarrativeIntroView>::Present(VIPNarrativeIntroView::kTemplatePath);
}

bool ShowPopups() {
    return VIPManager::Instance().ShowPopupsIfNeeded();
}

/// The chapter, place and room of an episode, for the analytics' events.
struct EpisodePlace {
    int chapter = 0;
    int index = 0;
    int64_t room = 0;
};

// A missing episode gives all zeros, so the events can be filled in without a check of their own.
EpisodePlace PlaceOf(const Ptr<VIPEpisodeMessage>& episode) {
    if (!episode) {
        return {};
    }
    return {episode->chapterId, episode->episodeIndex, VIPMessageExtensions::GetExpansionId(*episode)};
}

} // namespace

VIPManager& VIPManager::Instance() {
    return *instance;
}

Signal<>& VIPManager::DataUpdated() {
    return *dataUpdated;
}

// Needs a fitting layout, filled episode and price rows, and at least one released chapter. The
// const_cast is there because ChapterSchedule fills or drops the caches as it answers.
bool VIPManager::IsEnabled() const {
    const PortraitMode mode = App::Config().GetPortraitMode();
    // Portrait modes up to V2_1 are shut out, Disabled apart. The comparison rests on the order of
    // the enum's values.
    const bool layoutHasIt =
        mode == PortraitMode::Disabled || static_cast<int>(mode) > static_cast<int>(PortraitMode::V2_1);
    const RemoteContextAutoMessage* rows = Rows();
    if (!layoutHasIt || !rows || rows->vipEpisodes.empty() || rows->vipItemCostSchedule.empty()) {
        return false;
    }
    return !const_cast<VIPManager*>(this)->ChapterSchedule().empty();
}

bool VIPManager::IsEligible() const {
    return IsEnabled() && Gates::HasReached(kMinLevel);
}

bool VIPManager::IsEligibleForPreview() const {
    return IsEnabled() && EpisodeView::ShouldShowFeaturePreviews();
}

// Creates the state on first use and stores it through the reference, so that later writes reach
// the app's state and not a passing copy.
Ptr<VIPStateMessage> VIPManager::State() const {
    Ptr<VIPStateMessage>& state = App::State()->vipStateMessage;
    if (!state) {
        state = New<VIPStateMessage>();
    }
    return state;
}

// Callers use the result without a null check: a missing record is created here and stored in the
// saved user.
Ptr<UserVIPMessage> VIPManager::UserVIP() const {
    Ptr<UserVIPMessage>& vip = kSavedVIP.Of(App::State()->user);
    if (!vip) {
        vip = New<UserVIPMessage>();
    }
    return vip;
}

int VIPManager::Tickets() const {
    return UserVIP()->tickets;
}

// Filters the rows down to the chapters that are supported, ready and started, and notes when to
// look again. Once that time has passed, the next call runs Reset, which also drops the episodes
// built on the old list, so the returned reference must not be kept across calls.
const std::vector<Ptr<VIPChapterScheduleMessage>>& VIPManager::ChapterSchedule() {
    const int64_t now = TimeUtils::ServerTimeNow();
    if (_nextChapterReleaseTime && now >= *_nextChapterReleaseTime) {
        Reset();
    }
    if (_chapterSchedule) {
        return *_chapterSchedule;
    }
    // The empty list is stored before the rows are looked at, so without rows it stands as the
    // answer until Reset.
    _chapterSchedule.emplace();
    const RemoteContextAutoMessage* rows = Rows();
    if (!rows) {
        return *_chapterSchedule;
    }
    // From V2_2 on a chapter needs both ready flags; in the modes before it readyToGo is enough.
    const bool laterPortrait =
        static_cast<int>(App::Config().GetPortraitMode()) >= static_cast<int>(PortraitMode::V2_2);
    for (const Ptr<VIPChapterScheduleMessage>& chapter : rows->vipChapterSchedule) {
        if (!chapter || !EventsService::IsVersionSupported(chapter->minVersion) || !chapter->readyToGo ||
            (laterPortrait && !chapter->readyToGoPortrait)) {
            continue;
        }
        const int64_t start = EventsService::GetStartDate(chapter->localStartDate);
        if (EventsService::IsActive(start, std::numeric_limits<int64_t>::max())) {
            _chapterSchedule->push_back(chapter);
        } else if (!_nextChapterReleaseTime || start < *_nextChapterReleaseTime) {
            // With now at 1000, a start of 1500 is looked at again at 1500, while a start of 990
            // that is still not active is looked at again at 1060. Using 990 itself would reset
            // the caches on every call.
            _nextChapterReleaseTime = start > now ? start : now + kReleaseRetrySeconds;
        }
    }
    return *_chapterSchedule;
}

// Groups the episodes by chapter in row order, including chapters that are not released yet. It
// writes into the row messages themselves: price and index are set here, so code that relies on
// episodeIndex needs an episode that has passed through this map.
const OrderedMap<int, std::vector<Ptr<VIPEpisodeMessage>>>& VIPManager::EpisodesMap() {
    if (_episodesMap) {
        return *_episodesMap;
    }
    _episodesMap.emplace();
    if (const RemoteContextAutoMessage* rows = Rows()) {
        for (const Ptr<VIPEpisodeMessage>& episode : rows->vipEpisodes) {
            if (!episode) {
                continue;
            }
            // Unlocking an episode never pays the player: a price below nothing is none.
            episode->ticketCost = std::max(episode->ticketCost, 0);
            std::vector<Ptr<VIPEpisodeMessage>>& chapter = (*_episodesMap)[episode->chapterId];
            // The size before the push is the place in the chapter: the first episode gets 0, the
            // third gets 2.
            episode->episodeIndex = static_cast<int>(chapter.size());
            chapter.push_back(episode);
        }
    }
    return *_episodesMap;
}

// The released chapters' episodes, strung together in schedule order, which is the order
// ActiveEpisode plays them in. A cached list is returned without looking at the release time; it
// is ChapterSchedule that notices a new chapter and drops this list.
const std::vector<Ptr<VIPEpisodeMessage>>& VIPManager::AllEpisodes() {
    if (_allEpisodes) {
        return *_allEpisodes;
    }
    std::vector<Ptr<VIPEpisodeMessage>> episodes;
    for (const Ptr<VIPChapterScheduleMessage>& chapter : ChapterSchedule()) {
        if (const std::vector<Ptr<VIPEpisodeMessage>>* list = GetChapter(chapter->id)) {
            episodes.insert(episodes.end(), list->begin(), list->end());
        }
    }
    _allEpisodes = std::move(episodes);
    return *_allEpisodes;
}

// Steps that share an id form one price list, in the order of their rows: the first is the price
// of a room's first cell, and so on.
const OrderedMap<int, std::vector<int>>& VIPManager::ItemCostSchedules() {
    if (_itemCostSchedules) {
        return *_itemCostSchedules;
    }
    _itemCostSchedules.emplace();
    if (const RemoteContextAutoMessage* rows = Rows()) {
        for (const Ptr<VIPItemCostScheduleMessage>& step : rows->vipItemCostSchedule) {
            // Nor does a cell: a price below nothing is none.
            if (step) {
                (*_itemCostSchedules)[step->id].push_back(std::max(step->cost, 0));
            }
        }
    }
    return *_itemCostSchedules;
}

// Null for an unknown chapter. The pointer leads into the cached map and dies with it on Reset.
const std::vector<Ptr<VIPEpisodeMessage>>* VIPManager::GetChapter(int chapterId) {
    const auto& map = EpisodesMap();
    const auto found = map.find(chapterId);
    return found == map.end() ? nullptr : &found->second;
}

Ptr<VIPEpisodeMessage> VIPManager::GetEpisode(int chapterId, int episodeIndex) {
    const std::vector<Ptr<VIPEpisodeMessage>>* chapter = GetChapter(chapterId);
    if (!chapter || episodeIndex < 0 || episodeIndex >= static_cast<int>(chapter->size())) {
        return nullptr;
    }
    return (*chapter)[static_cast<size_t>(episodeIndex)];
}

Ptr<VIPEpisodeMessage> VIPManager::GetEpisodeForExpansion(const ExpansionMessage& expansion) {
    for (const Ptr<VIPEpisodeMessage>& episode : AllEpisodes()) {
        if (VIPMessageExtensions::GetExpansionId(*episode) == expansion.id) {
            return episode;
        }
    }
    return nullptr;
}

// The caches go together because they are derived from one another: the remaining cost from the
// episodes, and the episodes from the schedule. Clearing one alone could leave episodes of a
// chapter that is no longer listed.
void VIPManager::Reset() {
    _remainingTicketCost.reset();
    _itemCostSchedules.reset();
    _nextChapterReleaseTime.reset();
    _chapterSchedule.reset();
    _episodesMap.reset();
    _allEpisodes.reset();
}

// The first incomplete episode in order; when all are complete, the last one. A result therefore
// does not mean that there is something left to play, and null means that no episode is released.
Ptr<VIPEpisodeMessage> VIPManager::ActiveEpisode() {
    const std::vector<Ptr<VIPEpisodeMessage>>& episodes = AllEpisodes();
    for (const Ptr<VIPEpisodeMessage>& episode : episodes) {
        if (!VIPMessageExtensions::IsComplete(*episode)) {
            return episode;
        }
    }
    return episodes.empty() ? nullptr : episodes.back();
}

Ptr<VIPEpisodeMessage> VIPManager::LastCompletedEpisode() {
    Ptr<VIPEpisodeMessage> last;
    for (const Ptr<VIPEpisodeMessage>& episode : AllEpisodes()) {
        if (VIPMessageExtensions::IsComplete(*episode)) {
            last = episode;
        }
    }
    return last;
}

// An empty list counts as finished, as all_of holds for nothing.
bool VIPManager::IsFinished() {
    return std::ranges::all_of(AllEpisodes(), [](const Ptr<VIPEpisodeMessage>& episode) {
        return VIPMessageExtensions::IsComplete(*episode);
    });
}

// Cached because it walks all released episodes. Reset, UnlockEpisode, PatchExpansionItemCost and
// CellCompleted drop the value; new code that changes a price or the progress has to do the same,
// or tickets would go on falling, or stop, by the old sum.
int VIPManager::RemainingTicketCost() {
    if (!_remainingTicketCost) {
        // Added up in 64 bits, so that prices of the largest integers add up to the most a count holds.
        int64_t cost = 0;
        for (const Ptr<VIPEpisodeMessage>& episode : AllEpisodes()) {
            cost += VIPMessageExtensions::RemainingCost(*episode);
        }
        _remainingTicketCost = static_cast<int>(std::min<int64_t>(cost, std::numeric_limits<int>::max()));
    }
    return *_remainingTicketCost;
}

// With 12 still to pay and 5 held the answer is 7. It is zero or below once the player holds
// enough.
int VIPManager::TicketsNeededToFinishContent() {
    return RemainingTicketCost() - Tickets();
}

bool VIPManager::CanCollectTickets() {
    if (!IsEligible() || !HasCompletedTutorial(Tutorials::VIPIntro)) {
        return false;
    }
    const Ptr<VIPEpisodeMessage> episode = ActiveEpisode();
    // ActiveEpisode falls back on the last episode when all are done, hence the second test. The
    // third stops the drops as soon as the tickets held cover everything that is left.
    return episode && !VIPMessageExtensions::IsComplete(*episode) && TicketsNeededToFinishContent() > 0;
}

// Zero while the episode is locked, however many tickets are held, since its cells cannot be paid
// for yet.
int VIPManager::NumCellsCanBeCompleted() {
    const Ptr<VIPEpisodeMessage> episode = ActiveEpisode();
    if (!episode || !VIPMessageExtensions::IsUnlocked(*episode)) {
        return 0;
    }
    return std::min(kMaxCellsCounted, VIPMessageExtensions::GetNumCellsCanBeCompleted(*episode));
}

// The lifetime count keeps this true after the last ticket has been spent, so the HUD counter and
// the chapter list do not vanish again.
bool VIPManager::HasEarnedTicket() {
    const Ptr<UserVIPMessage> vip = UserVIP();
    return IsEligible() && (vip->tickets > 0 || vip->lifetimeTickets > 0);
}

std::string VIPManager::CurrencyImagePath() {
    return "puzzle/tiles/vip_ticket/vip_ticket_ui.png";
}

// Both totals are raised before the signals go out, so listeners read the new balance. The arrow
// flag stays set until the home tab has shown its arrow.
void VIPManager::EarnTickets(int amount) {
    const Ptr<UserVIPMessage> vip = UserVIP();
    vip->tickets += amount;
    vip->lifetimeTickets += amount;
    ShouldShowArrow = true;
    DataUpdated().Invoke();
    Raise(VIPTicketsChanged{amount});
}

// Takes the amount without comparing it with the balance; for cells, CanCompleteCell is that
// comparison. The lifetime total is left as it is.
void VIPManager::SpendTickets(int amount) {
    UserVIP()->tickets -= amount;
    DataUpdated().Invoke();
    Raise(VIPTicketsChanged{});
}

void VIPManager::HandleGameStart() {
    if (!CanCollectTickets()) {
        return;
    }
    const Ptr<UserVIPMessage> vip = UserVIP();
    ++vip->gameStartsSinceTicketDrop;
    ++vip->gameStartsSinceTicketCollect;
    // Decided once per level: a player who has never had a ticket gets one guaranteed at a fixed
    // tile, and -1 turns that rule off for the others.
    _firstTicketDroppedTilesThreshold = vip->lifetimeTickets < 1 ? kFirstTicketDroppedThreshold : -1;
}

// Tests for equality, so just one tile of the count matches. With a threshold of 10, the eleventh
// tile to fall is the ticket, because the caller passes the count without that tile.
bool VIPManager::ShouldImmediatelyDropTicket(int tilesPreviouslyDropped) {
    return _firstTicketDroppedTilesThreshold >= 0 && tilesPreviouslyDropped == _firstTicketDroppedTilesThreshold &&
           CanCollectTickets();
}

float VIPManager::TicketDropChance() const {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return kTicketDropChance;
    }
    const std::optional<int> chance = App::Config().GetIntOverrideValue(kOverrideKey);
    // The override is a whole number of ten-thousandths of a percent: 20000 gives 2, which
    // GetTicketDropProbability reads as 2 percent.
    return chance ? static_cast<float>(*chance) / 10000.0f : kTicketDropChanceNewPuzzleEngine;
}

// Turns a percentage into a weight for the tile table. A weight w has a share of w / (total + w),
// and solving that for the wanted share gives the formula below: with a total of 90 and a chance
// of 10, 90 / 0.9 - 90 = 10, and 10 out of 100 is 10 percent.
float VIPManager::GetTicketDropProbability(float totalDropProbabilities) {
    float chance = TicketDropChance();
    // In a level that guarantees the first ticket the random chance is off, so the two rules do
    // not add up. A chance of zero gives a weight of zero.
    if (!CanCollectTickets() || _firstTicketDroppedTilesThreshold >= 0) {
        chance = 0;
    }
    return totalDropProbabilities / (1 - chance / 100) - totalDropProbabilities;
}

void VIPManager::HandleTicketDropped() {
    if (CanCollectTickets()) {
        UserVIP()->gameStartsSinceTicketDrop = 0;
    }
}

// Three outcomes: a collected ticket clears all four counters; one that fell but was not collected
// clears the wins since a drop and adds to the wins since a collect; with neither, both win
// counters rise. The starts since a drop were already cleared when the ticket fell.
void VIPManager::HandleGameWon(int ticketsCollected, int ticketsDropped) {
    if (!CanCollectTickets()) {
        return;
    }
    const Ptr<UserVIPMessage> vip = UserVIP();
    if (ticketsCollected >= 1) {
        EarnTickets(ticketsCollected);
        vip->gameStartsSinceTicketDrop = 0;
        vip->gameWinsSinceTicketDrop = 0;
        vip->gameStartsSinceTicketCollect = 0;
        vip->gameWinsSinceTicketCollect = 0;
    } else if (ticketsDropped >= 1) {
        vip->gameWinsSinceTicketDrop = 0;
        ++vip->gameWinsSinceTicketCollect;
    } else {
        ++vip->gameWinsSinceTicketDrop;
        ++vip->gameWinsSinceTicketCollect;
    }
}

// Pays for the episode, records its room and saves at once, so that payment and unlock are stored
// together. The place before is read first because the event reports both sides of the change.
void VIPManager::UnlockEpisode(const VIPEpisodeMessage& episode) {
    const EpisodePlace before = PlaceOf(ActiveEpisode());
    SpendTickets(episode.ticketCost);
    // The record is keyed by chapter and place: the third episode of chapter 2 goes under [2][2].
    UserVIP()->chapterExpansions[episode.chapterId][episode.episodeIndex] =
        VIPMessageExtensions::GetExpansionId(episode);
    _remainingTicketCost.reset();
    if (AppController::IsInstantiated()) {
        Locate<AppController>().SaveNow();
    }
    // SpendTickets has already signalled, but before the room was recorded; this second signal
    // lets listeners see the episode unlocked.
    DataUpdated().Invoke();
    const EpisodePlace after = PlaceOf(ActiveEpisode());
    const Ptr<UserVIPMessage> vip = UserVIP();
    Locate<Tracker>().AddClientEvent("vipUnlock", GameState::Version(), PlayerLevel(), vip->tickets,
                                     vip->lifetimeTickets, before.chapter, before.index, before.room, after.chapter,
                                     after.index, after.room, episode.ticketCost);
}

// Writes the schedule's prices into the room's own cells. Rooms that are not VIP, have no released
// episode or name an unknown schedule keep the prices they came with.
void VIPManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion) {
    if (!expansion || !ExpansionMessage::IsVIP(expansion->id) || expansion->cells.empty()) {
        return;
    }
    const Ptr<VIPEpisodeMessage> episode = GetEpisodeForExpansion(*expansion);
    if (!episode) {
        return;
    }
    const auto& schedules = ItemCostSchedules();
    const auto schedule = schedules.find(episode->itemCostScheduleId);
    if (schedule == schedules.end()) {
        return;
    }
    std::vector<Ptr<CellMessage>> cells;
    for (const auto& [id, cell] : expansion->cells) {
        cells.push_back(cell);
    }
    // Prices go by the cells' order and not by their ids. The sort is stable, so cells with the
    // same order keep their places and get the same prices each time.
    std::ranges::stable_sort(cells, {}, [](const Ptr<CellMessage>& cell) { return cell->order; });
    const std::vector<int>& costs = schedule->second;
    int cost = 1;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Past the end of the list the last price carries on: costs of 2 and 3 over four cells
        // give 2, 3, 3, 3.
        if (i < costs.size()) {
            cost = costs[i];
        }
        cells[i]->cost = cost;
    }
    _remainingTicketCost.reset();
}

bool VIPManager::CanCompleteCell(const Ptr<CellMessage>& cell) const {
    return cell && Tickets() >= cell->cost;
}

void VIPManager::CompleteCell(const Ptr<CellMessage>& cell) {
    if (cell) {
        SpendTickets(cell->cost);
    }
}

// Runs for a finished cell and does not touch the balance; CompleteCell takes the tickets. It ends
// the tutorial that pointed at the cell, drops the cached cost and sets the flags that the chapter
// list and the popups read later.
void VIPManager::CellCompleted(const Ptr<CellMessage>& cell) {
    if (!cell || !ExpansionMessage::IsVIP(cell->expansionID)) {
        return;
    }
    if (const Ref<VIPFTUEView> tutorial = GetVIPFTUE()) {
        tutorial->HideCTATutorial();
        UserTutorials().Complete(Tutorials::VIPCTA);
    }
    _remainingTicketCost.reset();
    const Ptr<UserVIPMessage> vip = UserVIP();
    if (UserRooms().IsExpansionDone(cell->expansionID) && !VIPRewards::ChapterRewards().empty()) {
        if (const Ptr<VIPEpisodeMessage> last = LastCompletedEpisode()) {
            const std::vector<Ptr<VIPEpisodeMessage>>* chapter = GetChapter(last->chapterId);
            // The chapter is done when its last episode is the latest complete one: index 3 in a
            // chapter of four. The reward is only marked as due here, and
            // AwardChapterCompletionRewards hands it out.
            if (chapter && last->episodeIndex == static_cast<int>(chapter->size()) - 1) {
                vip->pendingChapterReward = true;
            }
        }
    }
    // Remembered because IsFinished turns false again when a new chapter is released; the two
    // together tell ShowPopupsIfNeeded that there is new content.
    if (IsFinished()) {
        vip->wasFinished = true;
    }
}

void VIPManager::Expanded(int64_t expansionId) {
    State()->expansionId = expansionId;
}

void VIPManager::FlagAsFinished() {
    UserVIP()->wasFinished = true;
}

// While no rewards are configured the answer is false but the saved flag stays, so the reward is
// due again once there are some.
bool VIPManager::HasPendingChapterReward() const {
    return UserVIP()->pendingChapterReward && !VIPRewards::ChapterRewards().empty();
}

void VIPManager::AwardChapterCompletionRewards(Action<> completionHandler) {
    if (!HasPendingChapterReward()) {
        return completionHandler.InvokeIfSet();
    }
    auto items = New<RewardList>(VIPRewards::ChapterRewards());
    // The flag is cleared in the dialog's callback, after the award, so a reward whose callback
    // has not run is still due next time. The list is copied beforehand and captured, which keeps
    // it alive until then.
    EventRewardView::PresentGiftDialog(EventRewardBoxType::None, items, [items, completionHandler] {
        AwardUser(*items, "VIP Chapter Complete", true);
        VIPManager::Instance().UserVIP()->pendingChapterReward = false;
        completionHandler.InvokeIfSet();
    });
}

// Tries the steps in the order in which a player meets them, and the first that applies decides
// the answer. True tells the caller that this turn is taken; false lets it go on to something
// else.
bool VIPManager::ShowPopupsIfNeeded() {
    if (!IsEligible()) {
        return false;
    }
    // Once read, the introduction leads to the note at play, which the next level ends: asked again meanwhile, as the
    // play button asks, the VIP would keep the level from starting with something else.
    if (const Ref<VIPFTUEView> tutorial = GetVIPFTUE(); tutorial && tutorial->IsPlayLevelFTUEActive()) {
        return false;
    }
    // The introduction counts as read as it closes, so that a player who closes the game before the next level does
    // not meet it again at every start; only the note at play waits for that level.
    if (!HasCompletedTutorial(Tutorials::VIPIntro)) {
        return ShowIntroDialog([](Ref<VIPIntroView> view) { view->ConfigureForTutorial(); },
                               [](Ref<VIPIntroView>) {
                                   if (const Ref<VIPFTUEView> tutorial = GetVIPFTUE()) {
                                       tutorial->ShowPlayLevelTutorial();
                                   }
                                   UserTutorials().Complete(Tutorials::VIPIntro);
                               });
    }
    if (HasEarnedTicket() && !HasCompletedTutorial(Tutorials::VIPHUDIcon)) {
        const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome();
        if (menu) {
            menu->ShowFeatureTabFTUE(kVIPTab);
        }
        return true;
    }
    // Waits for a room to have been recorded by Expanded and for the player to have entered an
    // episode from the list, as the hint points at something inside a room.
    if (State()->expansionId != 0 && HasCompletedTutorial(Tutorials::VIPEnterEpisode) &&
        !HasCompletedTutorial(Tutorials::VIPCTA)) {
        const Ref<VIPFTUEView> tutorial = GetVIPFTUE();
        return tutorial && tutorial->ShowCTATutorial();
    }
    const Ptr<UserVIPMessage> vip = UserVIP();
    if (vip->wasFinished && !IsFinished()) {
        // The flag is cleared as the dialog closes, so the news is told once; finishing the new
        // episodes sets it again.
        return ShowIntroDialog([](Ref<VIPIntroView> view) { view->ConfigureForNewContent(); },
                               [](Ref<VIPIntroView>) { VIPManager::Instance().UserVIP()->wasFinished = false; });
    }
    return false;
}

// Holds the dialog back until the active episode's room has been downloaded: the first call starts
// the download and returns false, and a later one presents. Without a home or a room to check it
// presents straight away.
bool VIPManager::ShowIntroDialog(Action<Ref<VIPIntroView>> configHandler, Action<Ref<VIPIntroView>> dismissHandler) {
    const Ptr<VIPEpisodeMessage> episode = ActiveEpisode();
    const int64_t room = episode ? VIPMessageExtensions::GetExpansionId(*episode) : 0;
    if (const Ref<HomeController> home = HomeController::Instance();
        home && room > 0 && !home->Downloads().ExpansionAssetsLoaded(room)) {
        home->Downloads().DownloadExpansionAssets(room);
        return false;
    }
    return VIPIntroView::Present(std::move(configHandler), std::move(dismissHandler));
}

void VIPManager::PreCellConversationShown(int64_t cellId) {
    // The welcome stood over the story that had just come up, before a word of it was read: it comes once the story
    // and whatever else is up have gone.
    if (const Ref<HomeController> home = HomeController::Instance(); home && cellId == kFirstVIPCellId) {
        home->StartCoroutine(WelcomeOnceUncovered());
    }
}

// One row of the ticket balance, the place reached and the four counters, or none before the
// introduction is read. The values go by column, so their order has to stay as it is.
std::vector<Ptr<EntryJson>> VIPManager::EncodeEntries() {
    if (!IsEligible() || !HasCompletedTutorial(Tutorials::VIPIntro)) {
        return {};
    }
    const Ptr<UserVIPMessage> vip = UserVIP();
    const EpisodePlace active = PlaceOf(ActiveEpisode());
    auto row = New<EntryJson>();
    row->k1 = "vip";
    row->k2 = Tracker::UserID();
    row->v1 = AppConfig::VERSION();
    row->v2 = Concat(vip->tickets);
    row->v3 = Concat(vip->lifetimeTickets);
    row->v4 = Concat(active.chapter);
    row->v5 = Concat(active.index);
    row->v6 = Concat(active.room);
    row->v7 = Concat(vip->gameStartsSinceTicketDrop);
    row->v8 = Concat(vip->gameWinsSinceTicketDrop);
    row->v9 = Concat(vip->gameStartsSinceTicketCollect);
    row->v10 = Concat(vip->gameWinsSinceTicketCollect);
    return {row};
}

CONTRIBUTE(LevelHooks, 1000, "vip", {.started = &LevelStarted, .won = &LevelWon});

CONTRIBUTE(CurrencyDrops, 400, "vip",
           {.offer = &OfferTicket, .fell = &TicketFell, .collects = &CollectsTickets, .picture = &TicketPicture});

CONTRIBUTE(AnalyticsRows, 600, "vip", {.add = &AddRows});

// Everything cached from the rows is dropped here; otherwise episodes and prices of the former
// rows would live on.
CONTRIBUTE(ContextSteps, 350, "vip", {.cacheReset = [] { VIPManager::Instance().Reset(); }});

CONTRIBUTE(CurrencyLoseWarnings, 800, "vip", {.forfeited = &ForfeitedTickets});

CONTRIBUTE(RewardGrants, 300, "vip", {.itemId = AppConfig::VIPTicketItemId, .credit = &CreditVIPTickets});

CONTRIBUTE(LevelWinRows, 700, "vip", {.row = "VIPCurrency", .amount = &WonTickets});

// An introduction, among the others: in the paced stage, which the play button never asks, a veteran whose visits each
// filled with announcements never met it, and the wheel stayed out of reach. Its note on the play button, where it
// ends, holds the rest of the home's popups until the player starts the level it points at.
CONTRIBUTE(HomePopups, 50, "vip", {.stage = HomePopups::Stage::Tutorial, .show = &ShowPopups});

namespace {

bool OwnsCell(const CellMessage& cell) {
    return ExpansionMessage::IsVIP(cell.expansionID);
}

bool CanAffordCell(const Ptr<CellMessage>& cell) {
    return VIPManager::Instance().CanCompleteCell(cell);
}

void PayCell(const Ptr<CellMessage>& cell) {
    VIPManager::Instance().CompleteCell(cell);
}

int HeldTickets(const CellMessage& /*cell*/) {
    return VIPManager::Instance().Tickets();
}

void CellDone(const CellCompleted& completed) {
    VIPManager::Instance().CellCompleted(completed.cell);
}

void OpeningStoryShown(const CellOpeningStoryShown& shown) {
    VIPManager::Instance().PreCellConversationShown(shown.cellId);
}

} // namespace

// Payment and completion come by separate ways: pay takes the tickets, while the CellCompleted
// listener updates the progress flags and drops the cached cost.
CONTRIBUTE(CellCurrencies, 300, "vip",
           {.owns = &OwnsCell, .canAfford = &CanAffordCell, .pay = &PayCell, .held = &HeldTickets});
LISTEN(CellCompleted, 400, "vip", &CellDone);
LISTEN(CellOpeningStoryShown, 100, "vip", &OpeningStoryShown);

} // namespace velmora
