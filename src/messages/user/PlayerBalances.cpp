/*
 * Adds credits to balances without integer overflow and reports the first saved balance that lies
 * outside zero to kMaxBalance. The two halves share that limit, but only the check enforces the
 * lower bound: a debit may leave a negative result.
 */
#include "messages/user/PlayerBalances.h"

#include "engine/core/Format.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "messages/user/UserStateMessage.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

struct Balance {
    const char* name;
    int UserStateMessage::* field;
};

// Checked in this order, so coins are reported before gems. Another plain int balance needs only a
// row here.
constexpr Balance kBalances[] = {{"coins", &UserStateMessage::coins},
                                 {"freeGems", &UserStateMessage::freeGems},
                                 {"paidGems", &UserStateMessage::paidGems},
                                 {"energy", &UserStateMessage::energy},
                                 {"level", &UserStateMessage::level}};

bool InRange(int value) {
    return value >= 0 && value <= kMaxBalance;
}

} // namespace

int CreditedBalance(int held, int credit) {
    // Summed in 64 bits, because two large ints could overflow before the clamp sees them.
    const int64_t sum = int64_t{held} + credit;
    // With 999,999,990 held, a credit of 20 gives 1,000,000,000. With 1,200,000,000 held, the
    // ceiling is that amount, so a credit neither adds to it nor cuts it down. A zero or negative
    // credit is bound by the int range alone.
    const int64_t ceiling = credit > 0 ? std::max(held, kMaxBalance) : std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), ceiling));
}

std::string BalanceOutOfRange(const UserStateMessage& player) {
    for (const Balance& balance : kBalances) {
        if (!InRange(player.*balance.field)) {
            return Concat(balance.name, " ", player.*balance.field);
        }
    }
    for (const auto& [item, count] : player.puzzleItems) {
        if (!InRange(count)) {
            return Concat("item ", item, " ", count);
        }
    }
    // A piggy bank's gems are paid out as the player's own when it is broken open.
    for (const auto& [id, bank] : kSavedPiggyBanks.Of(player)) {
        // A null bank is skipped; either count out of range reports both.
        if (bank && (!InRange(bank->gems) || !InRange(bank->allGems))) {
            return Concat("piggy bank ", id, " ", bank->gems, " of ", bank->allGems);
        }
    }
    return {};
}

} // namespace velmora
