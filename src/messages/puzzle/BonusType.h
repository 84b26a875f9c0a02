#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// The kind of a boost or of a reward.
NAMED_ENUM(BonusType, None, CrossBlaster, ExtraMoves, TypeDestroyer, TileRemover = 5, Gems = 7, InfiniteEnergy,
           ChargeRainbow, RowBlaster, ColumnBlaster, Reshuffle, Coins, Tickets, PVPPoints, VIPTickets,
           SweepstakesTickets, RandomTypeDestroyer = 21, RandomCrossBlasters, DoubleRocket, RandomJumbos,
           RandomSmallBombs, RandomBombs, RandomLargeBomb, PreChargeRainbow, _deprecated_CoinDoubler,
           _deprecated_LTEStreakLife, RandomRocket, _deprecated_LTEEnergy, ShopCoins, LimitedTimeMaxEnergy,
           InfiniteBoost, Energy, RandomBlasters, CountBonus, DailyGems);

} // namespace velmora
