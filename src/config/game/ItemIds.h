/*
 * Gives names to item ids so that rewards, packs and prices can refer to one number from many
 * places. Plain constants stand for one item whatever the engine. Boosts come as two constants,
 * `_Candy` and `_Arctic`, which are then joined under the bare name into a ByEngine pair that
 * picks one of them when called. A boost that one engine lacks holds 0 on that side, so whoever
 * calls a pair has to be ready for 0.
 */
#pragma once

#include "messages/events/RewardMessages.h"

namespace velmora {

/// The ids of the items that the code knows by name. AppConfig inherits them. 0 means that an engine has no such item.
struct ItemIds {
    static constexpr int EnergyRefillItemId = 1000;
    // This and the six ids after it are taken from RewardItemMessage, so that the messages and the
    // configuration cannot drift apart. Change such a number there, not here.
    static constexpr int GemItemId = RewardItemMessage::GemItemId;
    static constexpr int CoinItemId = RewardItemMessage::CoinItemId;
    static constexpr int TicketItemId = RewardItemMessage::TicketItemId;
    static constexpr int PVPPointsItemId = RewardItemMessage::PVPPointsItemId;
    static constexpr int VIPTicketItemId = RewardItemMessage::VIPTicketItemId;
    static constexpr int SweepstakesItemId = RewardItemMessage::SweepstakesItemId;
    static constexpr int CoinBundleItemId = RewardItemMessage::CoinBundleItemId;

    // The numbers do not follow the length of time: 1200 is the two-hour item, 1210 the one-hour
    // item and 1240 the one of 15 minutes. Look an item up by its name and never work out its id
    // from a duration.
    static constexpr int UnlimitedLives15MinuteItemId = 1240;
    static constexpr int UnlimitedLives30MinutesItemId = 1250;
    static constexpr int UnlimitedLives1HourItemId = 1210;
    // Has an id apart from UnlimitedLives1HourItemId (1210), so that code can tell the paid hour
    // from the other one by the id alone.
    static constexpr int UnlimitedLives1HourPaidItemId = 1212;
    static constexpr int UnlimitedLives2HourItemId = 1200;
    static constexpr int UnlimitedLives3HourItemId = 1220;
    static constexpr int UnlimitedLives6HourItemId = 1221;
    static constexpr int UnlimitedLives12HourItemId = 1222;
    static constexpr int UnlimitedLives24HourItemId = 1223;
    // A second name for 1212, not a second item. A comparison with either name matches both, and
    // the two cannot be separate cases of one switch.
    static constexpr int InfiniteEnergyRefillItemId = UnlimitedLives1HourPaidItemId;
    // Likewise a second name, for 1210. Giving UnlimitedLives1HourItemId another number moves this
    // one along with it.
    static constexpr int EpisodeBonusEnergyItemId = UnlimitedLives1HourItemId;
    // The ids go up by one while the number in the name goes up by two: 6 is 1050, 8 is 1051, 10
    // is 1052 and 12 is 1053.
    static constexpr int LimitedTimeMaxLives6ItemId = 1050;
    static constexpr int LimitedTimeMaxLives8ItemId = 1051;
    static constexpr int LimitedTimeMaxLives10ItemId = 1052;
    static constexpr int LimitedTimeMaxLives12ItemId = 1053;

    static constexpr int RainbowChargerFillItemId = 1050;
    static constexpr int PreGameExtraMovesItemId = 1080;
    static constexpr int ExtraMovesPreGameRVItemId = 1021;
    static constexpr int ExtraMovesEndGameRVItemId = 1028;
    // The first paid offer stands apart from its row: it is 1025, while offers 2 to 5 run from
    // 1100 to 1103. Adding to the first id therefore does not lead to the second.
    static constexpr int ExtraMovesPaidEndGame1ItemId = 1025;
    static constexpr int ExtraMovesPaidEndGame2ItemId = 1100;
    static constexpr int ExtraMovesPaidEndGame3ItemId = 1101;
    static constexpr int ExtraMovesPaidEndGame4ItemId = 1102;
    static constexpr int ExtraMovesPaidEndGame5ItemId = 1103;
    // A second row of paid offers with six steps instead of five. It is unbroken, from 1450 for
    // offer 1 to 1455 for offer 6. The function below numbers the dearer forms of offers 1 to 6.
    static constexpr int MoreExtraMovesPaidEndGame1ItemId = 1450;
    static constexpr int MoreExtraMovesPaidEndGame2ItemId = 1451;
    static constexpr int MoreExtraMovesPaidEndGame3ItemId = 1452;
    static constexpr int MoreExtraMovesPaidEndGame4ItemId = 1453;
    static constexpr int MoreExtraMovesPaidEndGame5ItemId = 1454;
    static constexpr int MoreExtraMovesPaidEndGame6ItemId = 1455;
    // An unbroken row of seven, 1150 to 1156, kept apart from the paid offers' ids so that the two
    // kinds can be told from each other by the id.
    static constexpr int ExtraMovesEndGameSeasonPass1ItemId = 1150;
    static constexpr int ExtraMovesEndGameSeasonPass2ItemId = 1151;
    static constexpr int ExtraMovesEndGameSeasonPass3ItemId = 1152;
    static constexpr int ExtraMovesEndGameSeasonPass4ItemId = 1153;
    static constexpr int ExtraMovesEndGameSeasonPass5ItemId = 1154;
    static constexpr int ExtraMovesEndGameSeasonPass6ItemId = 1155;
    static constexpr int ExtraMovesEndGameSeasonPass7ItemId = 1156;

    /// The dearer forms of offer 1 to 6, at price level 2 to 5.
    static constexpr int MoreExtraMovesPaidEndGamePriceLevelItemId(int offer, int priceLevel) {
        // Each offer owns a block of ten ids and the price level picks the place in it, counted
        // from level 2. Offer 1 at level 2 gives 1500 + 10 + 0 = 1510, and offer 6 at level 5
        // gives 1500 + 60 + 3 = 1563. Four levels fit well within a block, so no two pairs in the
        // range meet. The arguments are not checked: level 1 of offer 1 would give 1509, which is
        // no id named here.
        return 1500 + 10 * offer + (priceLevel - 2);
    }

    // The letters A to D name a boost's slot and not its number. The Candy ids here go up by ten
    // from slot to slot, but the in-game ones below go down from A to C (1040, 1030, 1010), so the
    // id of one slot cannot be worked out from another's.
    static constexpr int PreGameBoostAItemId_Candy = 1110;
    static constexpr int PreGameBoostBItemId_Candy = 1120;
    static constexpr int PreGameBoostCItemId_Candy = 1130;
    static constexpr int PreGameBoostDItemId_Candy = 1140;
    static constexpr int PreGameBoostAItemId_Arctic = 1710;
    static constexpr int PreGameBoostBItemId_Arctic = 1720;
    static constexpr int PreGameBoostCItemId_Arctic = 1730;
    // Arctic has no fourth pre-game boost. The 0 keeps the slot in place, so that
    // PreGameBoostDItemId can be built in the same way as the other three.
    static constexpr int PreGameBoostDItemId_Arctic = 0;
    static constexpr int InGameBoostAItemId_Candy = 1040;
    static constexpr int InGameBoostBItemId_Candy = 1030;
    static constexpr int InGameBoostCItemId_Candy = 1010;
    // Here it is Candy that lacks the fourth boost, while Arctic has it as 1780. Which engine has
    // a slot D thus differs between the pre-game and the in-game boosts.
    static constexpr int InGameBoostDItemId_Candy = 0;
    static constexpr int InGameBoostAItemId_Arctic = 1750;
    static constexpr int InGameBoostBItemId_Arctic = 1760;
    static constexpr int InGameBoostCItemId_Arctic = 1770;
    static constexpr int InGameBoostDItemId_Arctic = 1780;
    static constexpr int BoostStreakBoostAItemId_Candy = 1071;
    static constexpr int BoostStreakBoostBItemId_Candy = 1072;
    static constexpr int BoostStreakBoostCItemId_Candy = 1073;
    // As with the in-game boosts, slot D of the boost streak exists in Arctic only, as 1654.
    static constexpr int BoostStreakBoostDItemId_Candy = 0;
    static constexpr int BoostStreakBoostAItemId_Arctic = 1651;
    static constexpr int BoostStreakBoostBItemId_Arctic = 1652;
    static constexpr int BoostStreakBoostCItemId_Arctic = 1653;
    static constexpr int BoostStreakBoostDItemId_Arctic = 1654;

    // Each boost has one id without a time in its name and further ids for set times. Within a
    // boost the last digit does not follow the time, and it differs between boosts: for A, 1621 is
    // Fifteen and 1625 is Five, while for B, 1631 is Thirty and 1634 is Five. A new time needs a
    // constant of its own and, if both engines are to use it, a pair below.
    static constexpr int PreGameBoostAInfiniteItemId_Candy = 1620;
    static constexpr int PreGameBoostAInfiniteFiveItemId_Candy = 1625;
    static constexpr int PreGameBoostAInfiniteTenItemId_Candy = 1622;
    static constexpr int PreGameBoostAInfiniteFifteenItemId_Candy = 1621;
    static constexpr int PreGameBoostAInfiniteThirtyItemId_Candy = 1623;
    // Among the Candy boosts only A has a Sixty id, which is why only A gets a Sixty pair below.
    static constexpr int PreGameBoostAInfiniteSixtyItemId_Candy = 1624;
    static constexpr int PreGameBoostBInfiniteItemId_Candy = 1630;
    static constexpr int PreGameBoostBInfiniteFiveItemId_Candy = 1634;
    static constexpr int PreGameBoostBInfiniteTenItemId_Candy = 1633;
    static constexpr int PreGameBoostBInfiniteFifteenItemId_Candy = 1632;
    static constexpr int PreGameBoostBInfiniteThirtyItemId_Candy = 1631;
    static constexpr int PreGameBoostCInfiniteItemId_Candy = 1600;
    static constexpr int PreGameBoostCInfiniteFiveItemId_Candy = 1602;
    // Candy has no Ten form of boost C, although its Five, Fifteen and Thirty forms exist. Arctic
    // does have it, as 1804.
    static constexpr int PreGameBoostCInfiniteTenItemId_Candy = 0;
    static constexpr int PreGameBoostCInfiniteFifteenItemId_Candy = 1601;
    static constexpr int PreGameBoostCInfiniteThirtyItemId_Candy = 1603;
    static constexpr int PreGameBoostDInfiniteItemId_Candy = 1610;
    static constexpr int PreGameBoostDInfiniteFiveItemId_Candy = 1613;
    static constexpr int PreGameBoostDInfiniteTenItemId_Candy = 1614;
    static constexpr int PreGameBoostDInfiniteFifteenItemId_Candy = 1611;
    static constexpr int PreGameBoostDInfiniteThirtyItemId_Candy = 1612;
    // The Arctic ids have their own blocks: the 1820s for A, the 1830s for B and the 1800s for C.
    // As with Candy, the last digit does not tell the time in order: 1821 is Fifteen, 1822 is Ten
    // and 1824 is Five.
    static constexpr int PreGameBoostAInfiniteItemId_Arctic = 1820;
    static constexpr int PreGameBoostAInfiniteFiveItemId_Arctic = 1824;
    static constexpr int PreGameBoostAInfiniteTenItemId_Arctic = 1822;
    static constexpr int PreGameBoostAInfiniteFifteenItemId_Arctic = 1821;
    static constexpr int PreGameBoostAInfiniteThirtyItemId_Arctic = 1823;
    static constexpr int PreGameBoostAInfiniteSixtyItemId_Arctic = 1825;
    // The forms from 8 to 100 hours exist for Arctic's A, B and C and have no Candy counterpart.
    // They have no ByEngine pair, so code that wants one names the `_Arctic` constant itself.
    static constexpr int PreGameBoostAInfinite8HourItemId_Arctic = 1826;
    static constexpr int PreGameBoostAInfinite16HourItemId_Arctic = 1827;
    static constexpr int PreGameBoostAInfinite48HourItemId_Arctic = 1828;
    static constexpr int PreGameBoostAInfinite100HourItemId_Arctic = 1829;
    static constexpr int PreGameBoostBInfiniteItemId_Arctic = 1831;
    static constexpr int PreGameBoostBInfiniteFiveItemId_Arctic = 1834;
    static constexpr int PreGameBoostBInfiniteTenItemId_Arctic = 1833;
    static constexpr int PreGameBoostBInfiniteFifteenItemId_Arctic = 1832;
    static constexpr int PreGameBoostBInfiniteThirtyItemId_Arctic = 1831;
    // Arctic's B and C have a Sixty form where Candy's do not, so these too are reached only by
    // their `_Arctic` names.
    static constexpr int PreGameBoostBInfiniteSixtyItemId_Arctic = 1835;
    static constexpr int PreGameBoostBInfinite8HourItemId_Arctic = 1836;
    static constexpr int PreGameBoostBInfinite16HourItemId_Arctic = 1837;
    static constexpr int PreGameBoostBInfinite48HourItemId_Arctic = 1838;
    static constexpr int PreGameBoostBInfinite100HourItemId_Arctic = 1839;
    static constexpr int PreGameBoostCInfiniteItemId_Arctic = 1800;
    static constexpr int PreGameBoostCInfiniteFiveItemId_Arctic = 1802;
    static constexpr int PreGameBoostCInfiniteTenItemId_Arctic = 1804;
    static constexpr int PreGameBoostCInfiniteFifteenItemId_Arctic = 1801;
    static constexpr int PreGameBoostCInfiniteThirtyItemId_Arctic = 1803;
    static constexpr int PreGameBoostCInfiniteSixtyItemId_Arctic = 1805;
    static constexpr int PreGameBoostCInfinite8HourItemId_Arctic = 1806;
    static constexpr int PreGameBoostCInfinite16HourItemId_Arctic = 1807;
    static constexpr int PreGameBoostCInfinite48HourItemId_Arctic = 1808;
    static constexpr int PreGameBoostCInfinite100HourItemId_Arctic = 1809;
    // Arctic has no boost D before the game, so its infinite forms are all 0 as well. Should the
    // engine gain that boost, PreGameBoostDItemId_Arctic has to change together with these.
    static constexpr int PreGameBoostDInfiniteItemId_Arctic = 0;
    static constexpr int PreGameBoostDInfiniteFiveItemId_Arctic = 0;
    static constexpr int PreGameBoostDInfiniteTenItemId_Arctic = 0;
    static constexpr int PreGameBoostDInfiniteFifteenItemId_Arctic = 0;
    static constexpr int PreGameBoostDInfiniteThirtyItemId_Arctic = 0;

    /// A boost's id in the player's puzzle engine. It is read like a function: `AppConfig::PreGameBoostAItemId()`.
    struct ByEngine {
        // The pairs below are filled by position, Candy first and Arctic second. Both fields are
        // plain ints, so swapping them or reordering these two lines would still compile and give
        // each engine the other's ids.
        int candy;
        int arctic;

        // Not constexpr, so the result cannot be a case label or a template argument; where a
        // constant is needed, use the `_Candy` or `_Arctic` name. There is no conversion to int
        // either: a pair compared with an id without the parentheses does not compile.
        int operator()() const;
    };

    // Each pair joins the two constants that bear its own name. Here a call gives 1110 for Candy
    // or 1710 for Arctic.
    static constexpr ByEngine PreGameBoostAItemId{PreGameBoostAItemId_Candy, PreGameBoostAItemId_Arctic};
    static constexpr ByEngine PreGameBoostBItemId{PreGameBoostBItemId_Candy, PreGameBoostBItemId_Arctic};
    static constexpr ByEngine PreGameBoostCItemId{PreGameBoostCItemId_Candy, PreGameBoostCItemId_Arctic};
    // Gives 1140 for Candy and 0 for Arctic, so test the result before treating it as an item.
    static constexpr ByEngine PreGameBoostDItemId{PreGameBoostDItemId_Candy, PreGameBoostDItemId_Arctic};
    static constexpr ByEngine InGameBoostAItemId{InGameBoostAItemId_Candy, InGameBoostAItemId_Arctic};
    static constexpr ByEngine InGameBoostBItemId{InGameBoostBItemId_Candy, InGameBoostBItemId_Arctic};
    static constexpr ByEngine InGameBoostCItemId{InGameBoostCItemId_Candy, InGameBoostCItemId_Arctic};
    // The other way round from the pre-game boost D: 0 for Candy and 1780 for Arctic.
    static constexpr ByEngine InGameBoostDItemId{InGameBoostDItemId_Candy, InGameBoostDItemId_Arctic};
    static constexpr ByEngine BoostStreakBoostAItemId{BoostStreakBoostAItemId_Candy, BoostStreakBoostAItemId_Arctic};
    static constexpr ByEngine BoostStreakBoostBItemId{BoostStreakBoostBItemId_Candy, BoostStreakBoostBItemId_Arctic};
    static constexpr ByEngine BoostStreakBoostCItemId{BoostStreakBoostCItemId_Candy, BoostStreakBoostCItemId_Arctic};
    static constexpr ByEngine BoostStreakBoostDItemId{BoostStreakBoostDItemId_Candy, BoostStreakBoostDItemId_Arctic};
    static constexpr ByEngine PreGameBoostAInfiniteItemId{PreGameBoostAInfiniteItemId_Candy,
                                                          PreGameBoostAInfiniteItemId_Arctic};
    static constexpr ByEngine PreGameBoostAInfiniteFiveItemId{PreGameBoostAInfiniteFiveItemId_Candy,
                                                              PreGameBoostAInfiniteFiveItemId_Arctic};
    static constexpr ByEngine PreGameBoostAInfiniteTenItemId{PreGameBoostAInfiniteTenItemId_Candy,
                                                             PreGameBoostAInfiniteTenItemId_Arctic};
    static constexpr ByEngine PreGameBoostAInfiniteFifteenItemId{PreGameBoostAInfiniteFifteenItemId_Candy,
                                                                 PreGameBoostAInfiniteFifteenItemId_Arctic};
    static constexpr ByEngine PreGameBoostAInfiniteThirtyItemId{PreGameBoostAInfiniteThirtyItemId_Candy,
                                                                PreGameBoostAInfiniteThirtyItemId_Arctic};
    // The only Sixty pair, since A is the only boost with such an id in both engines.
    static constexpr ByEngine PreGameBoostAInfiniteSixtyItemId{PreGameBoostAInfiniteSixtyItemId_Candy,
                                                               PreGameBoostAInfiniteSixtyItemId_Arctic};
    static constexpr ByEngine PreGameBoostBInfiniteItemId{PreGameBoostBInfiniteItemId_Candy,
                                                          PreGameBoostBInfiniteItemId_Arctic};
    static constexpr ByEngine PreGameBoostBInfiniteFiveItemId{PreGameBoostBInfiniteFiveItemId_Candy,
                                                              PreGameBoostBInfiniteFiveItemId_Arctic};
    static constexpr ByEngine PreGameBoostBInfiniteTenItemId{PreGameBoostBInfiniteTenItemId_Candy,
                                                             PreGameBoostBInfiniteTenItemId_Arctic};
    static constexpr ByEngine PreGameBoostBInfiniteFifteenItemId{PreGameBoostBInfiniteFifteenItemId_Candy,
                                                                 PreGameBoostBInfiniteFifteenItemId_Arctic};
    static constexpr ByEngine PreGameBoostBInfiniteThirtyItemId{PreGameBoostBInfiniteThirtyItemId_Candy,
                                                                PreGameBoostBInfiniteThirtyItemId_Arctic};
    static constexpr ByEngine PreGameBoostCInfiniteItemId{PreGameBoostCInfiniteItemId_Candy,
                                                          PreGameBoostCInfiniteItemId_Arctic};
    static constexpr ByEngine PreGameBoostCInfiniteFiveItemId{PreGameBoostCInfiniteFiveItemId_Candy,
                                                              PreGameBoostCInfiniteFiveItemId_Arctic};
    // Gives 0 for Candy and 1804 for Arctic, the only pair of boost C that can give 0.
    static constexpr ByEngine PreGameBoostCInfiniteTenItemId{PreGameBoostCInfiniteTenItemId_Candy,
                                                             PreGameBoostCInfiniteTenItemId_Arctic};
    static constexpr ByEngine PreGameBoostCInfiniteFifteenItemId{PreGameBoostCInfiniteFifteenItemId_Candy,
                                                                 PreGameBoostCInfiniteFifteenItemId_Arctic};
    static constexpr ByEngine PreGameBoostCInfiniteThirtyItemId{PreGameBoostCInfiniteThirtyItemId_Candy,
                                                                PreGameBoostCInfiniteThirtyItemId_Arctic};
    // This pair and the four after it give 0 whenever the engine is Arctic.
    static constexpr ByEngine PreGameBoostDInfiniteItemId{PreGameBoostDInfiniteItemId_Candy,
                                                          PreGameBoostDInfiniteItemId_Arctic};
    static constexpr ByEngine PreGameBoostDInfiniteFiveItemId{PreGameBoostDInfiniteFiveItemId_Candy,
                                                              PreGameBoostDInfiniteFiveItemId_Arctic};
    static constexpr ByEngine PreGameBoostDInfiniteTenItemId{PreGameBoostDInfiniteTenItemId_Candy,
                                                             PreGameBoostDInfiniteTenItemId_Arctic};
    static constexpr ByEngine PreGameBoostDInfiniteFifteenItemId{PreGameBoostDInfiniteFifteenItemId_Candy,
                                                                 PreGameBoostDInfiniteFifteenItemId_Arctic};
    static constexpr ByEngine PreGameBoostDInfiniteThirtyItemId{PreGameBoostDInfiniteThirtyItemId_Candy,
                                                                PreGameBoostDInfiniteThirtyItemId_Arctic};
};

} // namespace velmora
