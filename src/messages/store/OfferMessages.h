#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// A pack that pays gems once a day.
class DailyGemPackMessage : public ProtobufMessage {
    RECORD(DailyGemPackMessage);

    int TotalGemReward() const;

    int id = 0;
    std::string productId;
    /// The gems of each day.
    std::vector<int> rewards;
};

/// The daily gem pack offered to the player, and its collection once bought.
class UserDailyGemPackMessage : public ExtensibleProtobufMessage {
    RECORD(UserDailyGemPackMessage);

    int id = 0;
    int packId = 0;
    int startTime = 0;
    /// When the pack was bought; 0 before.
    int collectionStartTime = 0;
    int lastCollectionTime = 0;
    int totalCollections = 0;
    int startLevel = 0;
    int lastNotifyTime = 0;
};

/// A sale of gems that the server announces.
class GemSaleMessage : public ExtensibleProtobufMessage {
    RECORD(GemSaleMessage);

    std::vector<std::string> saleProductIds;
    std::string localExpirationDate;
    std::string dialogBodyLocKey;
    std::string dialogHeaderLocKey;
    int percentOff = 0;
    std::string dialogHeaderTopLocKey;
    int64_t expirationTimeUTC = 0;
    int64_t startTimeUTC = 0;
    std::string localStartDate;
};

/// The server's offer of a product that removes forced ads.
class NoForcedAdsMessage : public ExtensibleProtobufMessage {
    RECORD(NoForcedAdsMessage);

    std::string productId;
};

/// How often the player has seen that offer.
class UserNoForcedAdsMessage : public ProtobufMessage {
    RECORD(UserNoForcedAdsMessage);

    int popupsShown = 0;
    int interstitialsSincePopup = 0;
    int64_t lastPopupShownTime = 0;
};

/// The player's daily gem pack.
extern const ContributedField<Ptr<UserDailyGemPackMessage>> kSavedDailyGemPack;

/// The player's purchase of no forced ads.
extern const ContributedField<Ptr<UserNoForcedAdsMessage>> kSavedNoForcedAds;

} // namespace velmora
