#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

class RewardIconSchedules;

/// One reward: a currency, or a puzzle item of the content, and perhaps a piece of furniture with it.
class RewardItemMessage : public ProtobufMessage {
    RECORD(RewardItemMessage);

    static constexpr int GemItemId = 1300;
    static constexpr int CoinItemId = 1301;
    static constexpr int TicketItemId = 1302;
    static constexpr int PVPPointsItemId = 1303;
    static constexpr int VIPTicketItemId = 1304;
    static constexpr int SweepstakesItemId = 1305;
    static constexpr int CoinBundleItemId = 1306;

    static constexpr const char* kCoinIcon = "art/coin_icon";
    static constexpr const char* kGemIcon = "art/gem_icon";
    static constexpr const char* kCoinBundleIcon = "art/coin_bundle_icon";

    RewardItemMessage() = default;
    RewardItemMessage(int id, int quantity, int64_t diyItemId = 0) : id(id), quantity(quantity), diyItemId(diyItemId) {}

    bool IsGems() const { return id == GemItemId; }
    bool IsCoins() const { return id == CoinItemId || id == CoinBundleItemId; }
    bool IsSweepstakeTickets() const { return id == SweepstakesItemId; }
    int SweepstakeTickets() const { return IsSweepstakeTickets() ? quantity : 0; }

    int id = 0;
    /// As configured, before the gem economy adjusts it.
    int quantity = 0;
    int64_t diyItemId = 0;

    /// Not saved: the quantity is already in the new gem economy's units.
    bool IsNGEAdjusted = false;
    /// Not saved: icons by item id and quantity, for rewards that do not show the usual ones.
    Ptr<RewardIconSchedules> IconSchedules;
};

/// The rewards of one step: a level, a stage or a rank.
class LevelRewardMessage : public ProtobufMessage {
    RECORD(LevelRewardMessage);

    LevelRewardMessage() = default;
    LevelRewardMessage(int level, std::vector<Ptr<RewardItemMessage>> items);
    /// Copies the items as well, without their unsaved marks.
    LevelRewardMessage(const LevelRewardMessage& source);
    LevelRewardMessage& operator=(const LevelRewardMessage&) = delete;

    int level = 0;
    std::vector<Ptr<RewardItemMessage>> items;
};

/// One grant in the player's history of recent rewards.
class UserRewardEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserRewardEventMessage);

    int lastKnownServerTime = 0;
    std::string category;
    std::vector<Ptr<RewardItemMessage>> rewards;
};

/// A granted item as analytics reports it.
class RewardItemJson : public Record {
    RECORD(RewardItemJson);

    int id = 0;
    int quantity = 0;
};

} // namespace velmora
