#include "sweepstakes/SweepstakesManager.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/BoardWinItems.h"
#include "rewards/Rewards.h"
#include "sweepstakes/SweepstakesGates.h"

namespace velmora {

namespace {

Global<SweepstakesManager> instance;

void LevelWon(const LevelResult& result) {
    if (SweepstakesManager::Instance().IsActive()) {
        SweepstakesManager::Instance().LevelWon(result.puzzle->level, IsHardLevel(*result.puzzle));
    }
}

// TODO(sweepstakes): the event's own ticket picture.
ForfeitedCurrency ForfeitedTickets(const LevelResult& level) {
    const PuzzleMessage& puzzle = *level.puzzle;
    return {SweepstakesManager::Instance().GetTicketsForLevel(puzzle.level, IsHardLevel(puzzle), false),
            "eventArt/sweepstakes/sweepstakes_currency_ticket", "LEVEL_LOSE:SWEEPSTAKES_WARNING",
            "MULTI_WARNING_UPSELL:CURRENCY_SWEEPSTAKES_TICKETS"};
}

BoardWinItem TicketsForLevel(const PuzzleMessage& puzzle) {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    return {.amount = sweepstakes.GetTicketsForLevel(puzzle.level, IsHardLevel(puzzle), false),
            .doubled = sweepstakes.IsMultiplierActive()};
}

int CreditSweepstakesTickets(int quantity) {
    if (SweepstakesManager::Instance().IsActive()) {
        App::User().User()->sweepstakes->totalRewardedTickets += quantity;
        SweepstakesManager::Instance().EarnTickets(quantity);
    }
    return 0;
}

int WonTickets(const LevelResult& level) {
    const PuzzleMessage& puzzle = *level.puzzle;
    return SweepstakesManager::Instance().GetTicketsForLevel(puzzle.level, IsHardLevel(puzzle), true);
}

} // namespace

SweepstakesManager& SweepstakesManager::Instance() {
    return *instance;
}

bool SweepstakesManager::IsActive() const {
    return false;
}

void SweepstakesManager::EarnTickets(int) {}

void SweepstakesManager::LevelWon(int, bool) {}

int SweepstakesManager::GetTicketsForLevel(int, bool, bool) const {
    return 0;
}

bool SweepstakesManager::IsMultiplierActive() const {
    return false;
}

CONTRIBUTE(LevelHooks, 400, "sweepstakes", {.won = &LevelWon});

// TODO(sweepstakes): SweepstakesManager::Initialize after each login (AppSteps).

CONTRIBUTE(CurrencyLoseWarnings, 500, "sweepstakes", {.forfeited = &ForfeitedTickets});

CONTRIBUTE(RewardGrants, 400, "sweepstakes",
           {.itemId = AppConfig::SweepstakesItemId, .credit = &CreditSweepstakesTickets});

CONTRIBUTE(LevelWinRows, 900, "sweepstakes", {.row = "Sweepstakes", .amount = &WonTickets, .digits = true});

CONTRIBUTE(BoardWinItems, 200, "sweepstakes", {.place = "sweepstakes", .forLevel = &TicketsForLevel});

bool SweepstakesManager::IsWinnerLTE(const Ptr<ExpansionMessage>& expansion) {
    return SweepstakesGates::IsSweepstakes() && expansion && expansion->lteSeason == "Sweepstakes";
}

} // namespace velmora
