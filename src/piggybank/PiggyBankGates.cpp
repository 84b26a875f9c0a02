/*
 * Opens the piggy bank once purchases are enabled and the player has reached the level set below.
 */
#include "piggybank/PiggyBankGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"

namespace velmora::PiggyBankGates {

namespace {

constexpr int kPiggyBankLevel = 26;

} // namespace

bool IsPiggyBank() {
    return App::Config().IsIAPEnabled() && Gates::HasReached(kPiggyBankLevel);
}

} // namespace velmora::PiggyBankGates
