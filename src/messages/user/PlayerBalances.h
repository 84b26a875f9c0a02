#pragma once

#include <string>

namespace velmora {

class UserStateMessage;

/// The most that a balance or a count of the player holds. A credit stops there instead of wrapping round to a debt,
/// so a copy of the player beyond it, or below nothing, is none that a game could have saved.
constexpr int kMaxBalance = 1'000'000'000;

/// `held` with `credit` added; a credit stops at the limit, or where it found a larger balance.
int CreditedBalance(int held, int credit);

/// The name of the first balance or count of the player (a piggy bank's gems among them) that is negative or beyond the
/// limit; empty when none is.
std::string BalanceOutOfRange(const UserStateMessage& player);

} // namespace velmora
