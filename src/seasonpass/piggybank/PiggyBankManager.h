#pragma once

#include "messages/seasonpass/PiggyBankMessages.h"

namespace velmora {

/// Runs the piggy banks, which fill with gems as levels are won.
// TODO(piggy-bank): the banks; there is none yet.
class PiggyBankManager {
public:
    static PiggyBankManager& Instance();

    Ptr<PiggyBankEventMessage> GetActivePiggyBankEvent(PiggyBankType type);
    static Ptr<UserPiggyBankMessage> UserPiggyBank(const PiggyBankEventMessage& bank);
    static void AddGems(const PiggyBankEventMessage& bank, int gems);
    static void Redeem(const PiggyBankEventMessage& bank);
};

} // namespace velmora
