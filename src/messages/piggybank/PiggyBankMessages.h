#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

NAMED_ENUM(PiggyBankType, Persistent, Streak);

/// One kind of piggy bank.
class PiggyBankEventMessage : public ProtobufMessage {
    RECORD(PiggyBankEventMessage);

    int id = 0;
    PiggyBankType type = {};
    /// What it must hold before it can be bought.
    int minGems = 0;
    int maxGems = 0;
    std::string productId;
    float rewardsMultiplier = 0;
};

/// The player's piggy bank of one kind.
class UserPiggyBankMessage : public ExtensibleProtobufMessage {
    RECORD(UserPiggyBankMessage);

    int piggyBankEventId = 0;
    PiggyBankType type = {};
    int startTime = 0;
    bool purchased = false;
    int gems = 0;
    int piggyBankCounter = 0;
    int recentGemsWon = 0;
    int levelsWon = 0;
    bool active = false;
    /// Every gem offered to it, those beyond its capacity included.
    int allGems = 0;
    int fillUpTime = 0;
    int startLevel = 0;
    int maxNotifyTime = 0;
};

/// The player's piggy banks, by kind.
extern const ContributedField<OrderedMap<int, Ptr<UserPiggyBankMessage>>> kSavedPiggyBanks;

} // namespace velmora
