/*
 * Holds one limited-time event as the player sees it: its rooms, its running time, its tickets and
 * what they buy. LTE::Create builds the object from the content's message and the player's record,
 * if there is one. Rooms and times are settled in the constructor, but the balance is read through
 * LTEManager at each call, or through LTEUnlockManager for an unlocked event. Prices run from
 * GetCost through PatchExpansionItemCost into the cells, where CellsCanBeCompleted weighs them
 * against the balance. The puzzle reaches the event through the functions contributed to
 * CurrencyDrops.
 */
#include "lte/LTE.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "events/EventsService.h"
#include "events/booststreak/BoostStreakGates.h"
#include "home/HomeController.h"
#include "home/PieceThumbnails.h"
#include "home/RoomDownloads.h"
#include "home/diy/RewardedFurniture.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/TilePropertyLimitedTimeCurrency.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/assets/AssetBundleManager.h"
#include "services/time/TimeUtils.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The falling tile that is the event's tickets for a player who has none yet.
constexpr int kForcedTicketAt = 10;
constexpr int kMaxCellsCounted = 3;
constexpr int64_t kDay = 86'400;
constexpr float kCollapseFactor = 0.9f;
constexpr float kBoostStreakFactor = 1.6f;
constexpr float kDropFactor = 0.1f;
constexpr float kOverrideScale = 10'000.0f;
constexpr char kCostSchedule[] = "lt2";
constexpr char kUnlockCurrency[] = "lte_unlock";

struct CurrencyImage {
    const char* code;
    const char* image;
};

constexpr CurrencyImage kCurrencyImages[] = {
    {kUnlockCurrency, "eventArt/lteunlockweekend/LT_coupon_unlockweekend"},
    {"pink", "art/LT_coupon_001"},
    {"silver", "art/LT_coupon_002"},
};
// Used for a code that the table lacks, such as "blue".
constexpr char kDefaultCurrencyImage[] = "art/LT_coupon_003";

// Offers a falling ticket tile only in an event whose tickets drop; null leaves the falling tile
// to others. A player with an empty balance gets the forced position, anyone else 0.
Ptr<TileMessage> OfferTickets(const FallingTile& falling, TileTable& table) {
    const Ptr<LTE> lte = GetLTE(falling.puzzle);
    if (!lte || !lte->IsDropCurrency()) {
        return nullptr;
    }
    return CurrencyDrops::Weigh(falling, table, TilePropertyType::LimitedTimeCurrency,
                                LTE::DropInCurrencyModeProbability(), lte->Tickets() == 0 ? kForcedTicketAt : 0);
}

/// A probability of the new engine, which the server may override in ten-thousandths.
float NewEngineProbability(const char* overrideKey, float fallback) {
    const std::optional<int> value = App::Config().GetIntOverrideValue(overrideKey);
    // The test is for presence, not for value: an override of 250 gives 0.025, and an override of
    // 0 really gives 0 rather than the fallback.
    return value ? float(*value) / kOverrideScale : fallback;
}

/// Rounds half to even, as the prices always have.
float RoundEven(float value) {
    // Relies on the default floating-point rounding mode, in which 2.5 becomes 2 and 3.5 becomes
    // 4.
    return std::nearbyint(value);
}

// A cell is done once an option other than 0 is stored for it.
bool IsCellDone(const CellMessage& cell) {
    return UserCells().GetCellOption(cell.id) != 0;
}

} // namespace

// Any room that is not an LTE room becomes a DIY, so the result is never null. The message must
// exist; a null record means that the player has not started the event.
Ptr<LTE> LTE::Create(const Ptr<LTEMessage>& message, const Ptr<UserLTEMessage>& userLTE) {
    if (ExpansionMessage::IsLTERoom(message->expansionId)) {
        return New<LTERoom>(message, userLTE);
    }
    return New<DIY>(message, userLTE);
}

// There are two ways through. With a record, its rooms and times win over the message and the
// function returns early, so a started event is not tested again for rooms the player can expand.
// Without one, the second room and the times are worked out from the message. The third room comes
// from the message in both cases.
LTE::LTE(const Ptr<LTEMessage>& message, const Ptr<UserLTEMessage>& userLTE)
    : id(message->id),
      expansionId(message->expansionId),
      currencyCode(message->gameMode == LTEGameMode::Drop ? "silver" : message->currencyCode),
      part2ExpansionId(message->part2ExpansionId),
      part3ExpansionId(message->part3ExpansionId),
      tickets(message->tickets),
      part2Tickets(message->part2Tickets),
      gameMode(int(message->gameMode)) {
    if (userLTE) {
        // Times are taken as a pair: if either of the record's is 0, both come from the message,
        // so a start and an end from different sources never mix.
        const bool ownTimes = userLTE->startTime >= 1 && userLTE->endTime >= 1;
        startTime = ownTimes ? userLTE->startTime : message->startTime;
        endTime = ownTimes ? userLTE->endTime : message->endTime;
        if (!userLTE->expansions.empty()) {
            expansionId = userLTE->expansions[0];
            // A record that lists a single room clears the second part, even where the message
            // names one.
            part2ExpansionId = userLTE->expansions.size() > 1 ? userLTE->expansions[1] : 0;
        }
        if (userLTE->puzzleVariant > 0) {
            puzzleVariant = userLTE->puzzleVariant;
        }
        // Asked only after the record's rooms are in place, since the manager is given this very
        // object. The weekend's times replace those set above; with no weekend active they stay,
        // but the currency and the single part still apply.
        if (LTEUnlockManager::IsUnlocked(*this)) {
            if (const Ptr<LTEUnlockEventMessage> weekend = LTEUnlockManager::ActiveEvent()) {
                startTime = EventsService::GetStartDate(weekend->localStartDate);
                endTime = EventsService::GetEndDate(weekend->localStartDate, weekend->localDays);
            }
            currencyCode = kUnlockCurrency;
            part2ExpansionId = 0;
        }
        return;
    }
    if (part2ExpansionId != 0 && !UserRooms().CanExpand(part2ExpansionId)) {
        part2ExpansionId = 0;
    }
    // Tested after the ordinary second room so that it wins: with 20 as the ordinary and 21 as the
    // optional room, both expandable, the second part is 21. If neither can be expanded, the event
    // has no second part.
    if (message->optionalPart2ExpansionId > 0 && UserRooms().CanExpand(message->optionalPart2ExpansionId)) {
        part2ExpansionId = message->optionalPart2ExpansionId;
    }
    if (message->localStartDate.empty()) {
        startTime = message->startTime;
        endTime = message->endTime;
    } else {
        startTime = EventsService::GetStartDate(message->localStartDate);
        endTime = EventsService::GetEndDate(message->localStartDate, message->localDays);
    }
}

// The first furniture room comes before the others, so a player without it gets it in place of the
// event's room. The event's id does not change, so the record is still found.
void DIY::Patch() {
    if (!UserRooms().HasExpansion(kFirstDIYRoom)) {
        expansionId = kFirstDIYRoom;
    }
}

// Looked up afresh by event id on each call, and null when the player has no record. Callers must
// allow for that: Tickets then reads 0, and earning or spending does nothing.
Ptr<UserLTEMessage> LTE::UserLTE() const {
    return GetValueOrDefault(LTEManager::Instance().UserLTEs(), id);
}

bool LTE::IsUnlockEvent() const {
    return LTEUnlockManager::IsUnlocked(*this);
}

bool LTE::IsPurchased() const {
    return ContainsItem(App::User().Saved(kSavedUnlockedLTEs), id);
}

Ptr<ExpansionMessage> LTE::Expansion() const {
    return App::Context()->GetExpansion(expansionId);
}

Ptr<ExpansionMessage> LTE::Expansion2() const {
    return part2ExpansionId >= 1 ? App::Context()->GetExpansion(part2ExpansionId) : nullptr;
}

Ptr<ExpansionMessage> LTE::Expansion3() const {
    return part3ExpansionId >= 1 ? App::Context()->GetExpansion(part3ExpansionId) : nullptr;
}

int LTE::TotalParts() const {
    return part3ExpansionId >= 1 ? 3 : part2ExpansionId >= 1 ? 2 : 1;
}

// A part opens when the one before it is done. Whether the event has such a part is not checked
// here; TotalParts tells that.
bool LTE::IsPartOpen(int part) const {
    switch (part) {
    case 1: return true;
    case 2: return UserRooms().IsExpansionDone(expansionId);
    case 3: return UserRooms().IsExpansionDone(part2ExpansionId);
    default: return false;
    }
}

int LTE::Tickets() const {
    if (IsUnlockEvent()) {
        return LTEUnlockManager::Tickets();
    }
    const Ptr<UserLTEMessage> own = UserLTE();
    return own ? own->tickets : 0;
}

void LTE::EarnTickets(int amount) {
    if (IsUnlockEvent()) {
        LTEUnlockManager::EarnTickets(amount);
        return;
    }
    if (const Ptr<UserLTEMessage> own = UserLTE()) {
        own->tickets += amount;
        // Spending leaves this total alone: after earning 50 and spending 30, tickets is 20 and
        // ticketsEarned 50. EncodeEntry reports both.
        own->ticketsEarned += amount;
    }
}

void LTE::SpendTickets(int amount) {
    if (IsUnlockEvent()) {
        LTEUnlockManager::SpendTickets(amount);
        return;
    }
    if (const Ptr<UserLTEMessage> own = UserLTE()) {
        own->tickets -= amount;
    }
}

void LTE::DebugSetTickets(int amount) {
    if (IsUnlockEvent()) {
        LTEUnlockManager::DebugSetTickets(amount);
    }
    if (const Ptr<UserLTEMessage> own = UserLTE()) {
        own->tickets = amount;
    }
}

std::string LTE::CurrencyImagePath() const {
    // Comes before the table because a Drop event carries the code "silver", which would otherwise
    // find a coupon image instead of the tile's.
    if (IsDropCurrency()) {
        return TilePropertyLimitedTimeCurrency::IngredientImage();
    }
    for (const CurrencyImage& entry : kCurrencyImages) {
        if (currencyCode == entry.code) {
            return entry.image;
        }
    }
    return kDefaultCurrencyImage;
}

bool LTE::IsDropCurrency() const {
    return gameMode == int(LTEGameMode::Drop);
}

float LTE::TileCurrencyProbability() {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return TileCurrencyProbabilityConst;
    }
    return NewEngineProbability("LTE_TileCurrencyProbabilityConstNewPuzzleEngine",
                                TileCurrencyProbabilityConstNewPuzzleEngine);
}

float LTE::DropInCurrencyModeProbability() {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return DropInCurrencyModeProbabilityConst;
    }
    return NewEngineProbability("LTE_DropInCurrencyModeProbabilityConstNewPuzzleEngine",
                                DropInCurrencyModeProbabilityConstNewPuzzleEngine);
}

bool LTE::IsBetweenStartAndEndTime() const {
    return EventsService::IsActive(startTime, endTime);
}

bool LTE::IsLastDay() const {
    return EventsService::IsActive(endTime - kDay, endTime);
}

bool LTE::IsCompleted() const {
    for (const int64_t part : {expansionId, part2ExpansionId, part3ExpansionId}) {
        // A part with id 0 does not exist and is passed over, so an event with one room is
        // complete as soon as that room is done.
        if (part > 0 && !UserRooms().IsExpansionDone(part)) {
            return false;
        }
    }
    return true;
}

bool LTE::IsActive() const {
    return IsBetweenStartAndEndTime() && !IsCompleted() && !LTEUnlockManager::ShouldBeHidden(*this);
}

// Needs a record, so an event that the player never started does not expire. An unfinished event
// that LTEUnlockManager hides also counts as expired, even while its time still runs.
bool LTE::IsExpired() const {
    return !IsActive() && UserLTE() && !IsCompleted();
}

int64_t LTE::TimeUntilStarts() const {
    return std::max<int64_t>(startTime - TimeUtils::ServerTimeNow(), 0);
}

// The factors multiply, and the result is rounded to a multiple of 5. A raw 1000 in collapse mode
// with dropping tickets gives 1000 * 0.9 * 0.1 = 90, and 90 / 5 = 18 gives 90 again. A raw 1004
// with no factor gives 200.8, which rounds to 201 and makes 1005.
int LTE::AdjustedCostForModes(float rawCost) const {
    float cost = rawCost;
    if (PuzzleConfig::IsCollapse()) {
        cost *= kCollapseFactor;
    }
    if (!IsDIY() && BoostStreakGates::IsBoostStreak()) {
        cost *= kBoostStreakFactor;
    }
    if (IsDropCurrency()) {
        cost *= kDropFactor;
    }
    // A price that the content sets beyond what any balance holds stays at that most, rather than overflowing to one
    // below nothing.
    return int(std::min(RoundEven(cost / 5.0f), float(kMaxBalance / 5))) * 5;
}

int LTE::GetRawCost(int part) const {
    const int fullCost = IsDIY() ? kDIYFullCost : kLTEFullCost;
    int raw = 0;
    // Only an event of exactly two parts prices its parts apart: with tickets at 900, part 1 costs
    // 450 before the factors, and part 2 has its own price or the full one. With one or three
    // parts, `part` plays no role and each part costs the whole amount.
    if (part3ExpansionId < 1 && part2ExpansionId > 0) {
        if (part == 1) {
            raw = tickets < 1 ? kLTEFullCost / 2 : tickets == 1 ? 1 : tickets / 2;
        } else {
            raw = part2Tickets >= 1 ? part2Tickets : fullCost;
        }
    } else if (tickets >= 1) {
        raw = tickets;
    } else {
        raw = IsDIY() && expansionId == DIY::kFirstDIYRoom ? kDIYPreferredExpansionCost : fullCost;
    }
    return AdjustedCostForModes(float(raw));
}

int LTE::GetExperimentCost(int /*part*/) const {
    // Zero stays zero through the factors, and GetCost takes anything below 1 as no experiment
    // price.
    return AdjustedCostForModes(0);
}

int LTE::UnlockEventCost() const {
    if (IsDIY()) {
        return AdjustedCostForModes(kDIYFullCost);
    }
    const bool cheaper = LTEUnlockManager::IsCheaperExpansion(expansionId);
    return AdjustedCostForModes(cheaper ? kLTEFullCost / 2 : kLTEFullCost);
}

// The first source that has a price wins: the unlock event, the price fixed in the player's
// record, the experiment, then the raw cost. Parts count from 1. With a ticketCost of {300, 0},
// part 1 costs 300 as it stands, without the mode factors, while the 0 sends part 2 on to the
// later sources.
int LTE::GetCost(int part) const {
    if (IsUnlockEvent()) {
        return UnlockEventCost();
    }
    if (const Ptr<UserLTEMessage> own = UserLTE(); own && part >= 1 && part <= std::ssize(own->ticketCost)) {
        if (const int fixed = own->ticketCost[size_t(part - 1)]; fixed > 0) {
            return fixed;
        }
    }
    const int experiment = GetExperimentCost(part);
    return experiment >= 1 ? experiment : GetRawCost(part);
}

// Spreads the part's price over the room's cells along the content's cost schedule. The cells
// belong to the room passed in, so whoever reads that room afterwards sees the new costs. Without
// a schedule the costs stay untouched.
void LTE::PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion, int part) const {
    if (!expansion || !ExpansionMessage::IsLTE(expansion->id) || expansion->cells.empty()) {
        return;
    }
    std::vector<Ptr<CellMessage>> cells;
    for (const auto& [cellId, cell] : expansion->cells) {
        cells.push_back(cell);
    }
    // The cheapest cells take the earliest schedule values. Equal costs are ordered by id, so that
    // the result does not hang on the order of the map.
    std::ranges::stable_sort(cells, [](const Ptr<CellMessage>& a, const Ptr<CellMessage>& b) {
        return a->cost != b->cost ? a->cost < b->cost : int32_t(a->id - b->id) < 0;
    });
    const auto schedule = App::Context()->itemCostSchedule.find(kCostSchedule);
    if (schedule == App::Context()->itemCostSchedule.end() || schedule->second.empty()) {
        return;
    }
    const std::vector<int>& values = schedule->second;
    const size_t count = cells.size();
    std::vector<size_t> indexes(count, 0);
    float sum = 0;
    for (size_t i = 0; i < count; ++i) {
        // A single cell takes the first value, where the even spread has nothing to divide.
        const float at = count > 1 ? float(i) / float(count - 1) * float(values.size() - 1) : 0.0f;
        // Spreads the cells evenly from the first value to the last: 3 cells over 6 values land at
        // 0, 2.5 and 5, which gives indexes 0, 2 and 5.
        indexes[i] = std::min(size_t(RoundEven(at)), values.size() - 1);
        sum += float(values[indexes[i]]);
    }
    const int cost = GetCost(part);
    // Scales the picked values to the price: 10, 20 and 30 sum to 60, so a price of 300 gives a
    // scale of 5 and costs of 50, 100 and 150. Each cell is rounded alone, so the sum may miss the
    // price slightly. With no price or a zero sum, the values are used as they are.
    const float scale = cost > 0 && sum > 0 ? float(cost) / sum : 1.0f;
    for (size_t i = 0; i < count; ++i) {
        cells[i]->cost = std::max(1, int(RoundEven(scale * float(values[indexes[i]]))));
    }
}

// Counts the cells that the balance could pay for, going through the rooms in part order. While
// the cached count is valid it is returned as it is, without a look at the tickets.
int LTE::CellsCanBeCompleted() {
    if (_cellsCanBeCompleted.Valid()) {
        return *_cellsCanBeCompleted.Value();
    }
    int left = Tickets();
    int count = 0;
    const std::array parts{expansionId, part2ExpansionId, part3ExpansionId};
    for (size_t index = 0; index < parts.size() && parts[index] > 0; ++index) {
        // A finished room is passed over and the next one is counted, whereas a room that the
        // content lacks ends the count, so later parts are not reached past it.
        if (UserRooms().IsExpansionDone(parts[index])) {
            continue;
        }
        const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(parts[index]);
        if (!room || room->cells.empty()) {
            break;
        }
        // Has to run before the costs are read below, as it writes them. Parts count from 1, hence
        // the index plus one.
        PatchExpansionItemCost(room, int(index) + 1);
        std::vector<Ptr<CellMessage>> open;
        for (const auto& [cellId, cell] : room->cells) {
            if (!IsCellDone(*cell)) {
                open.push_back(cell);
            }
        }
        std::ranges::stable_sort(open, {}, &CellMessage::order);
        for (const Ptr<CellMessage>& cell : open) {
            // Cells are paid for in their own order, not cheapest first. With 100 tickets and
            // costs of 40, 50 and 30, the balance goes 60, 10, -20 and the count is 2. It stays
            // below zero from then on, so cells of later rooms add nothing.
            left -= cell->cost;
            if (left < 0) {
                break;
            }
            ++count;
        }
    }
    const int counted = std::min(kMaxCellsCounted, count);
    _cellsCanBeCompleted.SetValue(counted);
    return counted;
}

// Tells where the second room came from: -1 for no second room, 0 for one that the message names,
// 3 for a repeated room, 2 when the record holds a reset state, and otherwise 1. The repeated test
// comes before the reset test, so a room that meets both gives 3. A lost message also gives 0.
int LTE::RandomLTEPart2Mode() const {
    if (part2ExpansionId == 0) {
        return -1;
    }
    const Ptr<LTEMessage> message = LTEManager::Instance().GetLTEMessage(id);
    if (!message) {
        Log::Error("RandomLTEPart2Mode: message == null for {0}", id);
        return 0;
    }
    if (part2ExpansionId == message->part2ExpansionId || part2ExpansionId == message->optionalPart2ExpansionId) {
        return 0;
    }
    if (ExpansionMessage::IsRepeatedExpansion(part2ExpansionId)) {
        return 3;
    }
    const Ptr<UserLTEMessage> own = UserLTE();
    return own && own->part2ResetState != LTEExpansionResetState::None ? 2 : 1;
}

// False also when this very call has started the downloads, so the caller has to ask again later.
// Without a home controller there is nothing to ask about downloads, and the answer is true once
// the first room is in the content.
bool LTE::AssetsReady(bool downloadIfNecessary) const {
    if (!Expansion()) {
        return false;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return true;
    }
    std::vector<int64_t> missing;
    for (const int64_t part : {expansionId, part2ExpansionId, part3ExpansionId}) {
        if (part >= 1 && !home->Downloads().ExpansionAssetsLoaded(part)) {
            missing.push_back(part);
        }
    }
    // The piece of furniture is made from its room's bundle, which holds its template beside the room's scene.
    const auto item = DIYItem() > 0 ? App::Context()->diyItems.find(DIYItem()) : App::Context()->diyItems.end();
    const Ptr<DIYItemMessage> piece = item != App::Context()->diyItems.end() ? item->second : nullptr;
    const Ptr<ExpansionMessage> pieceRoom = piece ? App::Context()->GetExpansion(piece->expansionId) : nullptr;
    const bool pieceMissing =
        pieceRoom && pieceRoom->IsBundled() && !AssetBundleManager::Instance().IsDownloaded(pieceRoom->BundleName());
    if (missing.empty() && !pieceMissing) {
        return true;
    }
    LTEManager& manager = LTEManager::Instance();
    const int64_t now = TimeUtils::ServerTimeNow();
    // The last load time sits on the manager, so all events share one limit: after a start at
    // second 100, the next can come at 106. Without it, each repeated call would request the same
    // bundles again.
    if (downloadIfNecessary && home->Loaded() && home->ReadyForAssetDownloads && manager.LastLoadTime + 5 < now) {
        manager.LastLoadTime = now;
        for (const int64_t part : missing) {
            home->Downloads().DownloadExpansionAssets(part);
        }
        if (pieceMissing) {
            AssetBundleManager::Instance().Load(pieceRoom->BundleName(), [piece](Ptr<AssetBundle>) {
                // The home is fetched again because it may have gone by the time the bundle
                // arrives. The piece is captured, which keeps it alive until then.
                const Ref<HomeController> owner = HomeController::Instance();
                if (owner && !RewardedFurniture::HasLargeThumbnail(*piece)) {
                    owner->Thumbnails().CreateDIYThumbnail(piece, {}, {});
                }
            });
        }
    }
    return false;
}

namespace {

/// A level of an event room shows the room's tickets on its tiles; they ride on coloured tiles unless they drop.
std::string TicketImage(const PuzzleMessage& puzzle) {
    const Ptr<LTE> lte = GetLTE(puzzle);
    return lte ? lte->CurrencyImagePath() : "";
}

float TicketProbability(const PuzzleMessage& puzzle) {
    const Ptr<LTE> lte = GetLTE(puzzle);
    // Zero for a Drop event, whose tickets come through OfferTickets; otherwise they would also
    // ride on coloured tiles.
    return lte && !lte->IsDropCurrency() ? LTE::TileCurrencyProbability() : 0;
}

} // namespace

CONTRIBUTE(CurrencyDrops, 100, "lte",
           {.offer = &OfferTickets, .ticketImage = &TicketImage, .ticketProbability = &TicketProbability});

Ptr<EntryJson> LTE::EncodeEntry() const {
    const Ptr<UserLTEMessage> record = UserLTE();
    if (!record) {
        return nullptr;
    }
    const std::array rooms{expansionId, part2ExpansionId, part3ExpansionId};
    // Searches from the last part down and gives 0 when none fits. For rooms {12, 15, 0}, with
    // both owned and only 12 done, v27 is 2 and v28 is 1.
    const auto highestPart = [&rooms](const auto& reached) {
        for (int part = 3; part >= 1; --part) {
            const int64_t room = rooms[size_t(part - 1)];
            if (room >= 1 && reached(room)) {
                return part;
            }
        }
        return 0;
    };
    auto row = New<EntryJson>();
    row->k1 = "lte";
    row->k2 = Tracker::UserID();
    row->k3 = Concat(id);
    row->v2 = Concat(record->ticketsEarned);
    row->v3 = Concat(record->tickets);
    row->v4 = Concat(expansionId);
    row->v7 = AppConfig::VERSION();
    row->v8 = Concat(PlayerLevel());
    row->v9 = Concat(record->startLevel);
    row->v10 = Concat(LTEManager::Instance().LTEsParticipated());
    row->v11 = Concat(GetCost(1));
    row->v12 = Concat(TotalParts());
    row->v13 = Concat(record->level);
    row->v14 = Concat(record->zeroTicketPuzzles);
    row->v15 = part2ExpansionId >= 1 ? Concat(GetCost(2)) : "";
    row->v16 = Concat(RandomLTEPart2Mode());
    row->v23 = Concat(startTime);
    row->v24 = Concat(endTime);
    row->v27 = Concat(highestPart([](int64_t room) { return UserRooms().HasExpansion(room); }));
    row->v28 = Concat(highestPart([](int64_t room) { return UserRooms().IsExpansionDone(room); }));
    row->v29 = part2ExpansionId >= 1 ? Concat(part2ExpansionId) : "";
    row->v30 = IsDropCurrency() ? "1" : "0";
    return row;
}

// Empty for no event, an expired one or one where no cell can be paid for, so a 0 is never shown.
// The highest number is 3, the cap in CellsCanBeCompleted.
std::string CellsBadge(const Ptr<LTE>& running) {
    const int cells = running && !running->IsExpired() ? running->CellsCanBeCompleted() : 0;
    return cells >= 1 ? std::to_string(cells) : "";
}

} // namespace velmora
