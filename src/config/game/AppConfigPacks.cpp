/*
 * Holds the catalogue of bundle packs and daily gem packs and finds packs in it. Each row of
 * PackRows describes a pack once, with a content for either engine, and CreatePacks turns the rows
 * into two separate lists of messages. Lookups read the list of the player's engine and return its
 * shared message, except for web store variants, which are altered copies. FixBundlePacks, by
 * contrast, edits the shared messages in place, so its changes show in every later lookup.
 */
#include "config/game/AppConfig.h"

#include "app/backend/WebstoreClient.h"
#include "config/experiments/Experiments.h"
#include "config/game/PackContentRules.h"
#include "config/game/TableBuilding.h"
#include "core/collections/Contributions.h"
#include "core/extensions/ListExtensions.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/store/OfferMessages.h"
#include "services/time/TimeUtils.h"

namespace velmora {

using namespace TableBuilding;

namespace {

// GetBundlePack strips this to find the pack that a web id stands for. Rows 100 and 101 have it in
// their own product id.
constexpr std::string_view kWebSuffix = "_web";

/// When and how a pack is offered.
struct Terms {
    // The zero defaults serve rows that give no terms, such as the smart shop packs. The constants
    // below fill the members by position, so their order matters.
    int minLevel = 0;
    // Matches the number at the end of the product suffix: 90 for "d90", 50 for "d50".
    int discount = 0;
    // Goes into the pack's labelInPlaceOfTimer.
    std::string_view label = {};
    // In the unit of TimeUtils::Day, as is the cooldown.
    int duration = 0;
    int cooldown = 0;
};

// Offered from level 19, for three days, with a cooldown of one day.
constexpr Terms kSale{19, 90, "BUNDLE:SALE", 3 * TimeUtils::Day, TimeUtils::Day};
constexpr Terms kThankYou{19, 50, "", 3 * TimeUtils::Day, TimeUtils::Day};
// Has the level, discount and label of kSale but leaves duration and cooldown at 0.
constexpr Terms kWebSale{19, 90, "BUNDLE:SALE"};

/// In the new economy, only payers are offered the packs of this name.
constexpr std::string_view kPayersOnlyNameKey = "BUNDLE:INSIDER_BUNDLE";

// One pack as written in the table. Rows are filled by position, so a new member belongs at the
// end with a default, or every row has to change.
struct PackRow {
    int bundleId;
    std::string_view productSuffix;
    std::string_view nameKey;
    /// Empty for a pack that the old economy lacks.
    std::vector<Item> candy;
    // Used for every row without a check, so a row that left it empty would still yield a pack,
    // one with no content.
    std::vector<Item> arctic;
    // Shared by both engines; only the content differs between them.
    Terms terms = {};
    /// The home button's picture, under "featureArt/bundlepack/", for the packs that the button offers.
    std::string_view buttonImage = {};
};

// Builds the whole table anew on each call; CreatePacks needs it once and copies what it uses into
// messages. Each content is a list of item id and quantity. Lookups take the first match, so a
// bundle id or product suffix must not occur twice, though two packs may have the same content, as
// 7 and 11 do.
std::vector<PackRow> PackRows() {
    return {
        {7,
         "bundlepack.10.d90",
         "BUNDLE:HEADER",
         {{1200, 1}, {1300, 210}, {1040, 2}},
         {{1300, 200}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}},
         kSale,
         "sale_pack"},
        {8,
         "bundlepack.special2.10.d90",
         "BUNDLE:HOLIDAY_PACK",
         {{1220, 1}, {1300, 210}, {1040, 2}},
         {{1220, 1}, {1300, 210}, {1750, 2}},
         kSale,
         "holiday_pack"},
        {9,
         "bundlepack.special3.10.d90",
         "BUNDLE:ANNIVERSARY_PACK",
         {{1220, 1}, {1300, 210}, {1040, 2}},
         {{1220, 1}, {1300, 210}, {1750, 2}},
         kSale,
         "anniversary_pack"},
        {11,
         "bundlepackalt.10.d90",
         "BUNDLE:HEADER",
         {{1200, 1}, {1300, 210}, {1040, 2}},
         {{1300, 200}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}},
         kSale,
         "sale_pack"},
        {50,
         "thankyoupack.10.d50",
         "",
         {{1030, 2}, {1300, 1100}, {1040, 2}},
         {{1760, 2}, {1300, 1100}, {1750, 2}},
         kThankYou,
         "thankyou_pack"},
        {60,
         "smartshoppack.2",
         "BUNDLE:STARTER_BUNDLE",
         {{1300, 150}, {1110, 1}, {1120, 1}, {1140, 1}},
         {{1300, 150}, {1730, 1}, {1710, 1}, {1770, 1}}},
        {61,
         "smartshoppack.7",
         "BUNDLE:INSIDER_BUNDLE",
         {{1300, 550}, {1110, 2}, {1120, 2}, {1140, 2}, {1130, 2}},
         {{1300, 400}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}},
        {62,
         "smartshoppack.16",
         "BUNDLE:ELITE_BUNDLE",
         {{1300, 1100}, {1110, 4}, {1120, 4}, {1140, 4}, {1130, 4}, {1040, 4}},
         {{1300, 800}, {1806, 1}, {1826, 1}, {1836, 1}, {1750, 2}, {1760, 2}, {1770, 2}, {1780, 2}}},
        {63,
         "smartshoppack.32",
         "BUNDLE:PLATINUM_BUNDLE",
         {{1300, 2400}, {1110, 8}, {1120, 8}, {1140, 8}, {1130, 8}, {1040, 8}},
         {{1300, 2000}, {1221, 1}, {1807, 1}, {1827, 1}, {1837, 1}, {1750, 4}, {1760, 4}, {1770, 4}, {1780, 4}}},
        {64,
         "smartshoppack.55",
         "BUNDLE:VIP_BUNDLE",
         {{1300, 5200}, {1110, 12}, {1120, 12}, {1140, 12}, {1130, 12}, {1040, 12}},
         {{1300, 4000}, {1222, 1}, {1808, 1}, {1828, 1}, {1838, 1}, {1750, 8}, {1760, 8}, {1770, 8}, {1780, 8}}},
        {65,
         "smartshoppack.60",
         "BUNDLE:SUPERSTAR_BUNDLE",
         {{1300, 11000}, {1110, 20}, {1120, 20}, {1140, 20}, {1130, 20}, {1040, 20}},
         {{1300, 6500}, {1223, 1}, {1809, 1}, {1829, 1}, {1839, 1}, {1750, 14}, {1760, 14}, {1770, 14}, {1780, 14}}},
        {66,
         "smartshoppack.9",
         "BUNDLE:SILVER_BUNDLE",
         {{1300, 1200}, {1110, 1}, {1120, 1}, {1140, 1}, {1210, 1}},
         {{1300, 1200}, {1730, 1}, {1710, 1}, {1770, 1}, {1210, 1}}},
        {67,
         "smartshoppack.19",
         "BUNDLE:GOLD_BUNDLE",
         {{1300, 2500}, {1110, 1}, {1120, 1}, {1140, 1}, {1210, 1}},
         {{1300, 2500}, {1730, 1}, {1710, 1}, {1770, 1}, {1210, 1}}},
        {74,
         "smartshoppack.7.5inf",
         "BUNDLE:INSIDER_BUNDLE",
         {{1300, 525}, {1110, 2}, {1120, 2}, {1140, 2}, {1130, 2}},
         {{1300, 400}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}},
        {75,
         "smartshoppack.16.5inf.v2",
         "BUNDLE:ELITE_BUNDLE",
         {{1300, 1050}, {1110, 4}, {1120, 4}, {1140, 4}, {1130, 4}, {1040, 4}},
         {{1300, 800}, {1806, 1}, {1826, 1}, {1836, 1}, {1750, 2}, {1760, 2}, {1770, 2}, {1780, 2}}},
        {76,
         "smartshoppack.32.5inf",
         "BUNDLE:PLATINUM_BUNDLE",
         {{1300, 2500}, {1110, 7}, {1120, 7}, {1140, 7}, {1130, 7}, {1040, 7}},
         {{1300, 2000}, {1221, 1}, {1807, 1}, {1827, 1}, {1837, 1}, {1750, 4}, {1760, 4}, {1770, 4}, {1780, 4}}},
        {77,
         "smartshoppack.55.5inf",
         "BUNDLE:VIP_BUNDLE",
         {{1300, 5500}, {1110, 12}, {1120, 12}, {1140, 12}, {1130, 12}, {1040, 12}},
         {{1300, 4000}, {1222, 1}, {1808, 1}, {1828, 1}, {1838, 1}, {1750, 8}, {1760, 8}, {1770, 8}, {1780, 8}}},
        {78,
         "smartshoppack.60.5inf",
         "BUNDLE:SUPERSTAR_BUNDLE",
         {{1300, 11000}, {1110, 17}, {1120, 17}, {1140, 17}, {1130, 17}, {1040, 17}},
         {{1300, 6500}, {1223, 1}, {1809, 1}, {1829, 1}, {1839, 1}, {1750, 14}, {1760, 14}, {1770, 14}, {1780, 14}}},
        {79,
         "smartshoppack.7.10inf",
         "BUNDLE:INSIDER_BUNDLE",
         {{1300, 610}, {1110, 2}, {1120, 2}, {1140, 2}, {1130, 2}},
         {{1300, 400}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}},
        {80,
         "smartshoppack.16.10inf",
         "BUNDLE:ELITE_BUNDLE",
         {{1300, 1250}, {1110, 4}, {1120, 4}, {1140, 4}, {1130, 4}, {1040, 4}},
         {{1300, 800}, {1806, 1}, {1826, 1}, {1836, 1}, {1750, 2}, {1760, 2}, {1770, 2}, {1780, 2}}},
        {81,
         "smartshoppack.32.10inf",
         "BUNDLE:PLATINUM_BUNDLE",
         {{1300, 2400}, {1110, 7}, {1120, 7}, {1140, 7}, {1130, 7}, {1040, 7}},
         {{1300, 2000}, {1221, 1}, {1807, 1}, {1827, 1}, {1837, 1}, {1750, 4}, {1760, 4}, {1770, 4}, {1780, 4}}},
        {82,
         "smartshoppack.55.10inf",
         "BUNDLE:VIP_BUNDLE",
         {{1300, 5200}, {1110, 12}, {1120, 12}, {1140, 12}, {1130, 12}, {1040, 12}},
         {{1300, 4000}, {1222, 1}, {1808, 1}, {1828, 1}, {1838, 1}, {1750, 8}, {1760, 8}, {1770, 8}, {1780, 8}}},
        {83,
         "smartshoppack.60.10inf",
         "BUNDLE:SUPERSTAR_BUNDLE",
         {{1300, 10600}, {1110, 17}, {1120, 17}, {1140, 17}, {1130, 17}, {1040, 17}},
         {{1300, 6500}, {1223, 1}, {1809, 1}, {1829, 1}, {1839, 1}, {1750, 14}, {1760, 14}, {1770, 14}, {1780, 14}}},
        {84,
         "smartshoppack.7.5inf.d20",
         "BUNDLE:INSIDER_BUNDLE",
         {{1300, 575}, {1110, 2}, {1120, 2}, {1140, 2}, {1130, 2}},
         {{1300, 400}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}},
        {85,
         "smartshoppack.wsinf.8",
         "BUNDLE:INSIDER_BUNDLE",
         {{1300, 525}, {1110, 2}, {1120, 2}, {1140, 2}, {1130, 2}},
         {{1300, 400}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}},
        {86,
         "smartshoppack.wsinf.18",
         "BUNDLE:ELITE_BUNDLE",
         {{1300, 1050}, {1110, 4}, {1120, 4}, {1140, 4}, {1130, 4}, {1040, 4}},
         {{1300, 800}, {1806, 1}, {1826, 1}, {1836, 1}, {1750, 2}, {1760, 2}, {1770, 2}, {1780, 2}}},
        {87,
         "smartshoppack.wsinf.35",
         "BUNDLE:PLATINUM_BUNDLE",
         {{1300, 2500}, {1110, 7}, {1120, 7}, {1140, 7}, {1130, 7}, {1040, 7}},
         {{1300, 2000}, {1221, 1}, {1807, 1}, {1827, 1}, {1837, 1}, {1750, 4}, {1760, 4}, {1770, 4}, {1780, 4}}},
        {88,
         "smartshoppack.wsinf.65",
         "BUNDLE:VIP_BUNDLE",
         {{1300, 5500}, {1110, 12}, {1120, 12}, {1140, 12}, {1130, 12}, {1040, 12}},
         {{1300, 4000}, {1222, 1}, {1808, 1}, {1828, 1}, {1838, 1}, {1750, 8}, {1760, 8}, {1770, 8}, {1780, 8}}},
        {89,
         "smartshoppack.wsinf.110",
         "BUNDLE:SUPERSTAR_BUNDLE",
         {{1300, 11000}, {1110, 17}, {1120, 17}, {1140, 17}, {1130, 17}, {1040, 17}},
         {{1300, 6500}, {1223, 1}, {1809, 1}, {1829, 1}, {1839, 1}, {1750, 14}, {1760, 14}, {1770, 14}, {1780, 14}}},
        {100,
         "bundlepack.wsonly.10.d90_web",
         "BUNDLE:WEBSTORE_EXCLUSIVE_BUNDLE",
         {},
         {{1300, 200}, {1805, 1}, {1825, 1}, {1835, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}},
         kWebSale,
         "webstore_pack"},
        {101, "bundlepack.wsonly.0_web", "BUNDLE:WEBFREEGIFT", {}, {{1301, 500}, {1730, 1}}},
    };
}

// Makes a message of its own for each call, with its own content entries. A row used for both
// engines thus gives two packs that share nothing, and swapping items in one list leaves the other
// alone.
Ptr<BundlePackMessage> MakePack(const PackRow& row, const std::vector<Item>& content) {
    const auto pack = New<BundlePackMessage>();
    pack->bundleId = row.bundleId;
    // The row has only the end of the id; ProductId makes the full one, which is what lookups
    // compare.
    pack->productId = ProductId(row.productSuffix);
    pack->nameKey = row.nameKey;
    pack->minLevel = row.terms.minLevel;
    pack->discount = row.terms.discount;
    pack->labelInPlaceOfTimer = row.terms.label;
    pack->duration = row.terms.duration;
    pack->cooldown = row.terms.cooldown;
    pack->buttonImage = row.buttonImage;
    for (const auto& [itemId, quantity] : content) {
        // The reference is to the entry just added and is used only before the next one is added,
        // since growing the vector may move its elements.
        const auto& entry = pack->content.emplace_back(New<BundlePackContentMessage>());
        entry->itemId = itemId;
        entry->quantity = quantity;
    }
    return pack;
}

/// Thirty days of gems, with more on the first, the middle and the last.
Ptr<DailyGemPackMessage> MakeDailyGemPack(int id, std::string productId, int first, int daily, int bonus) {
    constexpr int kDays = 30;
    const auto pack = New<DailyGemPackMessage>();
    pack->id = id;
    pack->productId = std::move(productId);
    // Every day gets the daily amount first, and the special days then overwrite theirs. With 250,
    // 50 and 200 that is 250 on day 1, 200 on days 15 and 30 and 50 on the other 27, or 2000 in
    // all.
    pack->rewards.assign(kDays, daily);
    pack->rewards.front() = first;
    // The index counts from 0, so 30 / 2 - 1 = 14 is day 15.
    pack->rewards[kDays / 2 - 1] = bonus;
    pack->rewards.back() = bonus;
    return pack;
}

// Works on a deep copy, because the pack passed in belongs to the shared list and must keep its
// own product id and quantities.
Ptr<BundlePackMessage> WebFormOf(const BundlePackMessage& pack, const std::string& productID) {
    const auto copy = pack.DeepClone<BundlePackMessage>();
    copy->productId = productID;
    // Finds the first gem entry; the rules below change no other.
    const auto gems = std::ranges::find(copy->content, AppConfig::GemItemId, &BundlePackContentMessage::itemId);
    // Without gems there is no quantity to adjust, and the new product id is the only difference.
    if (gems == copy->content.end()) {
        return copy;
    }
    // Each rule gets the quantity that the one before it left, so several rules add up and their
    // order can matter. A rule without a gems function is passed over.
    for (const auto& rule : Contributions<PackContentRules>::All()) {
        if (rule.entry.gems) {
            (*gems)->quantity = rule.entry.gems(productID, (*gems)->quantity);
        }
    }
    return copy;
}

} // namespace

// Appends to the two bundle lists without clearing them, so a second run would list every bundle
// twice. The daily gem packs are assigned and would merely be replaced.
void AppConfig::CreatePacks() {
    for (const PackRow& row : PackRows()) {
        // An empty candy content means that the old engine has no such pack. Rows 100 and 101 are
        // of this kind and exist only in the Arctic list.
        if (!row.candy.empty()) {
            BundlePacks_Candy.push_back(MakePack(row, row.candy));
        }
        BundlePacks_Arctic.push_back(MakePack(row, row.arctic));
        // Set only on the Arctic copy; the candy copy of the same row keeps the message's default.
        BundlePacks_Arctic.back()->payersOnly = row.nameKey == kPayersOnlyNameKey;
    }
    // Over their thirty days the packs give 2000 and 800 gems, before any change by the new gem
    // economy.
    DailyGemPacks = {MakeDailyGemPack(1, DailyGemPackProductId(), 250, 50, 200),
                     MakeDailyGemPack(2, SmallDailyGemPackProductId(), 100, 20, 80)};
}

const std::vector<Ptr<BundlePackMessage>>& AppConfig::BundlePacks() const {
    // Asked on each call, so the same id can lead to a different message once the player's engine
    // changes.
    return IsNewEngine() ? BundlePacks_Arctic : BundlePacks_Candy;
}

Ptr<BundlePackMessage> AppConfig::GetBundlePack(const std::string& productID) const {
    const bool web = productID.ends_with(kWebSuffix);
    // For "x_web" this gives "x"; an id without the suffix stays whole.
    const std::string baseId = productID.substr(0, productID.size() - (web ? kWebSuffix.size() : 0));
    const Ptr<BundlePackMessage> found = GetFirst(BundlePacks(), [&](const Ptr<BundlePackMessage>& pack) {
        // The base id finds the ordinary pack behind a web id. The full id is needed for the packs
        // sold only on the web, whose own id ends in the suffix and would never equal the stripped
        // one.
        return pack->productId == baseId || pack->productId == productID;
    });
    // A web id yields a new copy on each call, so its caller can't compare packs by pointer. Any
    // other id yields the shared message, and changing that changes the catalogue.
    return found && web ? WebFormOf(*found, productID) : found;
}

Ptr<BundlePackMessage> AppConfig::GetBundlePack(int bundleID) const {
    // Searches only the current engine's list: bundle 100, for example, is not found on the old
    // engine. The pack comes with its plain product id, never in web form.
    return GetFirst(BundlePacks(), [&](const Ptr<BundlePackMessage>& pack) { return pack->bundleId == bundleID; });
}

// Rewrites item ids in the shared packs, and nothing here restores the old ones. A second call
// hands the rules ids that they have already swapped.
void AppConfig::FixBundlePacks() {
    for (const auto& rule : Contributions<PackContentRules>::All()) {
        // A rule takes part only if it has a swapped function and its swaps function says yes at
        // this moment. A rule that sets swapped must set swaps as well, as that is called without
        // a check.
        if (!rule.entry.swapped || !rule.entry.swaps()) {
            continue;
        }
        // Covers the list of the engine in use at the time of the call, not both lists. Quantities
        // stay as they are.
        for (const Ptr<BundlePackMessage>& pack : BundlePacks()) {
            for (const Ptr<BundlePackContentMessage>& entry : pack->content) {
                entry->itemId = rule.entry.swapped(entry->itemId);
            }
        }
    }
}

const std::vector<Ptr<DailyGemPackMessage>>& AppConfig::DailyGemPacks_NGE() {
    // Filled on the first call and kept, so later changes to DailyGemPacks don't reach these
    // copies.
    if (_dailyGemPacks_NGE.empty()) {
        for (const Ptr<DailyGemPackMessage>& pack : DailyGemPacks) {
            // Stores a deep copy and then walks the rewards of that stored copy, so the amounts in
            // DailyGemPacks stay as they were for players outside the experiment.
            for (int& gems : _dailyGemPacks_NGE.emplace_back(pack->DeepClone<DailyGemPackMessage>())->rewards) {
                gems = Experiment809_NewGemEconomy::GetModifiedGems(gems);
            }
        }
    }
    return _dailyGemPacks_NGE;
}

Ptr<DailyGemPackMessage> AppConfig::GetDailyGemPack(int packId) {
    // Bound by reference to one of the two lists, so choosing copies nothing. The adjusted list is
    // built only once the experiment is on.
    const auto& packs = Experiment809_NewGemEconomy::Enabled() ? DailyGemPacks_NGE() : DailyGemPacks;
    auto found = GetFirst(packs, [&](const Ptr<DailyGemPackMessage>& pack) { return pack->id == packId; });
    // Only the small pack has a separate product for the web store; the other keeps its id even
    // while the store is shown.
    if (found && found->productId == SmallDailyGemPackProductId() && WebstoreClient::Instance().ShowWebstore()) {
        // Copied before the id is changed. Writing to the shared pack would leave the web id in
        // the list, and this comparison would then fail on the next call.
        found = found->DeepClone<DailyGemPackMessage>();
        found->productId = SmallDailyGemPackProductIdWSInf();
    }
    return found;
}

} // namespace velmora
