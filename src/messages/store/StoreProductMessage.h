#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

NAMED_ENUM(StoreProductType, None = 0, Bundle = 2, PiggyBank, DailyGemPack, SeasonPass, NoForcedAds, ChainRewards,
           FavorPackage = 10, CoinPackage, EnergyPackage, FoodPackage, Item = 20);
/// The bits of StoreProductMessage::productFlags.
NAMED_ENUM(StoreProductFlags, None = 0, SmartShop = 2, SmartShop2 = 4, SmartShopExp806 = 8, WebstoreExclusive = 16);
NAMED_ENUM(StoreProductBannerType, None, BestValue, MostPopular);

/// One row of the product catalogue.
struct StoreProductMessage {
    bool HasFlag(StoreProductFlags flag) const { return (productFlags & int(flag)) != 0; }

    std::string productId;
    StoreProductType productType = {};
    /// The gems of a gem package, before the gem economy adjusts them.
    int amount = 0;
    int priceTier = 0;
    /// In percent.
    int discount = 0;
    int productFlags = 0;
    std::string displayName;
    std::string productImage;
    StoreProductBannerType bannerType = {};
    /// The product that this one discounts; empty when there is none.
    std::string baseProductId;
    /// The web store's twin, without its "_web".
    std::string webstoreProductId;
};

} // namespace velmora
