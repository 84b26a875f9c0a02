/*
 * Builds the tables that say which item pays for extra moves at the end of a level, and maps the
 * old engine's boost ids to the new ones. Lists of item ids come first, and ByPurchase and
 * ByAttempt turn them into schedules keyed from 1. Offer 0 is the plain offer and offers 1 to 6
 * are the larger ones, a numbering that the helpers share. Features add ids of their own through
 * EndGameMovesItems.
 */
#include "config/game/AppConfig.h"

#include "config/game/EndGameMovesItems.h"
#include "config/game/TableBuilding.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"

namespace velmora {

using namespace TableBuilding;

namespace {

using ItemSchedule = Schedule<int, int>;

// With the plain offer this makes seven offers, the length that EndGameOffersByAttempt expects of
// its list.
constexpr int kMoreMovesOffers = 6;
constexpr int kHighestPriceLevel = 5;
/// Each attempt after this one brings a larger offer.
constexpr int kLastAttemptWithPlainOffer = 5;

/// The items of one larger offer, from 1, by rising price.
std::vector<int> PriceLevelsOf(int offer) {
    // The lowest price has a run of consecutive ids, one for each offer, so offer 3 takes the
    // first id plus 2. The loop therefore starts at price level 2.
    std::vector<int> ids{AppConfig::MoreExtraMovesPaidEndGame1ItemId + offer - 1};
    for (int priceLevel = 2; priceLevel <= kHighestPriceLevel; ++priceLevel) {
        ids.push_back(AppConfig::MoreExtraMovesPaidEndGamePriceLevelItemId(offer, priceLevel));
    }
    return ids;
}

// Keys follow the order of the list: five ids get keys 1 to 5, so a player with no purchase yet
// reads key 1.
ItemSchedule ByPurchase(const std::vector<int>& ids) {
    ItemSchedule schedule;
    for (int id : ids) {
        schedule.Add(schedule.Count() + 1, id);
    }
    return schedule;
}

/// `valueOf` is asked for offer 0, the plain one, and for each larger offer.
template <class F>
auto ByAttempt(F valueOf) {
    // The value type follows the callable: an int gives a flat schedule, an ItemSchedule a nested
    // one.
    Schedule<int, decltype(valueOf(0))> schedule;
    schedule.Add(1, valueOf(0));
    for (int offer = 1; offer <= kMoreMovesOffers; ++offer) {
        // Offer 1 lands on key 6 and offer 6 on key 11. Keys 2 to 5 have no entry, as the plain
        // offer from key 1 covers them.
        schedule.Add(kLastAttemptWithPlainOffer + offer, valueOf(offer));
    }
    return schedule;
}

std::vector<int> ItemsOfOffer(int offer) {
    return offer == 0 ? AppConfig::ExtraMovesPaidEndGameItemIds() : PriceLevelsOf(offer);
}

} // namespace

// The engine is asked at each call, so a stored result keeps the id of the engine at that time.
int ItemIds::ByEngine::operator()() const {
    return IsNewEngine() ? arctic : candy;
}

int AppConfig::DefaultInGameBoostCount() {
    return IsNewEngine() ? 4 : 3;
}

const OrderedMap<int, int>& AppConfig::OldPuzzleEngineToNewBoostMap() {
    // Several old ids share a new one (1610 and 1630 both give 1820), so the map can't be
    // reversed. The key 0 is mapped too and does not pass through unchanged.
    static const OrderedMap<int, int> map{
        {1110, 1730}, {1120, 1710}, {1130, 1720}, {1140, 1770}, {1040, 1750}, {1030, 1760}, {1010, 1780},
        {1620, 1800}, {1622, 1804}, {1621, 1801}, {1623, 1803}, {1630, 1820}, {1633, 1822}, {1632, 1821},
        {1631, 1823}, {1634, 1824}, {1600, 1831}, {1602, 1834}, {0, 1833},    {1601, 1832}, {1603, 1831},
        {1610, 1820}, {1613, 1824}, {1614, 1822}, {1611, 1821}, {1612, 1823}};
    return map;
}

int AppConfig::GetOldPuzzleEngineToNewItemId(int itemId, std::string_view) {
    // An id without an entry comes back as it is. No new id is also a key, so converting twice
    // does no harm.
    return GetValueOrDefault(OldPuzzleEngineToNewBoostMap(), itemId, itemId);
}

const std::vector<int>& AppConfig::ExtraMovesPaidEndGameItemIds() {
    static const std::vector<int> ids{ExtraMovesPaidEndGame1ItemId, ExtraMovesPaidEndGame2ItemId,
                                      ExtraMovesPaidEndGame3ItemId, ExtraMovesPaidEndGame4ItemId,
                                      ExtraMovesPaidEndGame5ItemId};
    return ids;
}

const std::vector<int>& AppConfig::MoreExtraMovesPaidEndGamePriceLevelItemIds() {
    return Kept([] {
        std::vector<int> ids;
        for (int offer = 1; offer <= kMoreMovesOffers; ++offer) {
            // Gives 30 ids, grouped by offer and by rising price within each.
            std::ranges::copy(PriceLevelsOf(offer), std::back_inserter(ids));
        }
        return ids;
    });
}

std::vector<int> EndGameMovesItems::All() {
    std::vector<int> ids;
    for (const auto& feature : Contributions<EndGameMovesItems>::All()) {
        std::ranges::copy(feature.entry.itemIds(), std::back_inserter(ids));
    }
    return ids;
}

Schedule<int, int> AppConfig::EndGameOffersByAttempt(const std::vector<int>& itemIdOfOffer) {
    // A list of fewer than seven ids makes at() throw; further ids are ignored.
    return ByAttempt([&](int offer) { return itemIdOfOffer.at(offer); });
}

const std::vector<int>& AppConfig::AllExtraMovesPaidEndGameItemIds() {
    return Kept([] {
        // Starts from a copy, because the plain list is shared with other readers.
        std::vector<int> ids = ExtraMovesPaidEndGameItemIds();
        std::ranges::copy(MoreExtraMovesPaidEndGamePriceLevelItemIds(), std::back_inserter(ids));
        std::ranges::copy(EndGameMovesItems::All(), std::back_inserter(ids));
        return ids;
    });
}

const ItemSchedule& AppConfig::EndGameExtraMovesItemIdMap_NewPuzzleEngine() {
    return Kept([] { return ByPurchase(ExtraMovesPaidEndGameItemIds()); });
}

const Schedule<int, AppConfig::RewardList>& AppConfig::EndGameExtraMovesBonusBoostItemMap_NewPuzzleEngine() {
    return Kept([] {
        constexpr Item a{PreGameBoostAItemId_Arctic, 1};
        constexpr Item b{PreGameBoostBItemId_Arctic, 1};
        constexpr Item c{PreGameBoostCItemId_Arctic, 1};
        // Keys start at 2, so the first purchase has no bonus listed.
        return Schedule<int, RewardList>{{2, Items({a})}, {3, Items({a, b})}, {4, Items({b, c})}, {5, Items({c, c})}};
    });
}

const ItemSchedule& AppConfig::EndGameMoreExtraMovesItemIdMap() {
    // Takes the first item of each offer, the one for a player who has bought nothing yet.
    return Kept([] { return ByAttempt([](int offer) { return ItemsOfOffer(offer).front(); }); });
}

const Schedule<int, ItemSchedule>& AppConfig::EndGameMoreExtraMovesPaidItemIdMaps() {
    // After six attempts the key is 7, which is offer 2, and the inner schedule holds its five
    // items under keys 1 to 5.
    return Kept([] { return ByAttempt([](int offer) { return ByPurchase(ItemsOfOffer(offer)); }); });
}

} // namespace velmora
