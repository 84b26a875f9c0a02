/*
 * Connects the game's events to the quests' progress. The level hooks, the app's login steps and
 * the listeners registered at the end call small adapters, or the counting functions directly, and
 * these pass on just the figures that the quests need. Nothing is kept here between events. Two
 * workshop events steer the quest views instead of counting.
 */
#include "app/control/AppSteps.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "core/events/Listeners.h"
#include "game/levels/LevelCoinBonuses.h"
#include "game/levels/SkippedLevels.h"
#include "home/HomeEvents.h"
#include "lte/diy/WorkshopEvents.h"
#include "messages/teams/TeamMessages.h"
#include "puzzle/control/LevelHooks.h"
#include "pvp/match/PVPEvents.h"
#include "pvp/tournament/GDTEvents.h"
#include "quests/QuestManager.h"
#include "quests/QuestQueries.h"
#include "quests/UpdateQuestProgress.h"
#include "quests/views/QuestHUDIconView.h"
#include "quests/views/QuestListView.h"
#include "sweepstakes/SweepstakesEvents.h"
#include "teams/TeamsService.h"
#include "vip/VIPEvents.h"

namespace velmora {

namespace {

void CountRoom(const RoomCompleted& room) {
    UpdateQuestProgress::ExpansionCompleted(room.expansionId);
}

// Ties the kind named by a purchase event to the function that counts it. The function takes no
// arguments, so a count that needs one is wrapped in a lambda, as for the season pass.
struct PurchaseCount {
    std::string_view kind;
    void (*count)();
};

constexpr PurchaseCount kPurchaseCounts[] = {{"gems", &UpdateQuestProgress::BuyGems},
                                             {"piggy bank", &UpdateQuestProgress::PiggyBankPurchased},
                                             {"daily gem pack", &UpdateQuestProgress::DailyGemPackPurchased},
                                             {"streak chest", &UpdateQuestProgress::StreakChestPurchased},
                                             {"moves", &UpdateQuestProgress::MovesPurchased},
                                             {"season pass", [] { UpdateQuestProgress::SeasonPassPurchased(0); }}};

void CountPurchase(const PurchaseCredited& purchase) {
    for (const PurchaseCount& entry : kPurchaseCounts) {
        // The kind is matched by its exact text. One that is not in the table counts nothing, so a
        // new kind needs its own row.
        if (entry.kind == purchase.kind) {
            entry.count();
        }
    }
}

void LevelStarted(const LevelResult&) {
    UpdateQuestProgress::LevelStarted();
}

void LevelExitedEarly(const LevelResult&) {
    // Leaving early takes this path and not the one for an ended level, so no finish or win is
    // reported from here.
    RollBackLevelProgress();
}

/// Every end of a level, then a win with what made it count, then the level that the win reached.
void LevelEnded(const LevelResult& level, LevelOutcome outcome) {
    // Reported for a loss as well as a win, and before the win's own counts.
    UpdateQuestProgress::LevelFinished(outcome);
    if (outcome != LevelOutcome::Win) {
        return;
    }
    UpdateQuestProgress::LevelWon(level.hard, level.attemptNumber, level.movesRemaining);
    UpdateQuestProgress::LevelUpdated();
}

void CountContestFigures(const TeamContestMemberUpdated& update) {
    // An update may come without a member, and then there are no figures to count.
    if (update.member) {
        UpdateQuestProgress::TeamContestUpdate(*update.member);
    }
}

void CountVIPTickets(const VIPTicketsChanged& change) {
    // Runs for each change of the tickets, also one that earned nothing. A change with 3 earned
    // makes both calls, one with 0 only this one.
    UpdateQuestProgress::TVTokensUpdated();
    if (change.earned > 0) {
        UpdateQuestProgress::TVTokensCollected(change.earned);
    }
}

// The workshop's introduction leads to the quests itself, so the icon's own arrow is not needed.
void HideIconArrow(const WorkshopIntroductionShown&) {
    // The icon may not be on screen when the introduction is shown.
    if (const Ref<QuestHUDIconView> icon = QuestHUDIconView::Current()) {
        icon->SetShowTutorialArrow(false);
    }
}

void OpenList(const WorkshopQuestsTapped&) {
    QuestListView::CreateAndShow();
}

} // namespace

CONTRIBUTE(LevelHooks, 2000, "quests",
           {.started = &LevelStarted, .exitedEarly = &LevelExitedEarly, .ended = &LevelEnded});
// Initialize is called at both steps of a login, so whatever is added to it must bear being run
// twice.
CONTRIBUTE(AppSteps, 1900, "quests", {.loggingIn = &QuestManager::Initialize, .loggedIn = &QuestManager::Initialize});

// HeardOnly wraps a counting function that needs nothing from the event. Events whose contents
// matter have an adapter of their own above.
LISTEN(CellCompleted, 100, "quests", &HeardOnly<&UpdateQuestProgress::CellCompleted>::Heard);
LISTEN(RoomCompleted, 200, "quests", &CountRoom);
LISTEN(PurchaseCredited, 100, "quests", &CountPurchase);
LISTEN(RoomCompleteClosed, 100, "quests", &HeardOnly<&UpdateQuestProgress::UpdateExpansionTotals>::Heard);
LISTEN(CoinBonusLevelWon, 100, "quests", &HeardOnly<&UpdateQuestProgress::CoinBonusLevelWinFirstAttempt>::Heard);
LISTEN(TeamJoined, 100, "quests", &HeardOnly<&UpdateQuestProgress::TeamJoined>::Heard);
LISTEN(TeamContestMemberUpdated, 100, "quests", &CountContestFigures);
LISTEN(PVPMatchStarted, 100, "quests", &HeardOnly<&UpdateQuestProgress::PVPMatchStarted>::Heard);
LISTEN(PVPMatchEnded, 100, "quests", &HeardOnly<&UpdateQuestProgress::PVPMatchEnded>::Heard);
LISTEN(PVPSeasonEnded, 100, "quests", &HeardOnly<&UpdateQuestProgress::PVPSeasonEnded>::Heard);
LISTEN(GDTEnded, 100, "quests", &HeardOnly<&UpdateQuestProgress::GDTEnded>::Heard);
LISTEN(VIPTicketsChanged, 100, "quests", &CountVIPTickets);
LISTEN(WorkshopIntroductionShown, 100, "quests", &HideIconArrow);
LISTEN(WorkshopQuestsTapped, 100, "quests", &OpenList);
LISTEN(SweepstakesEnded, 100, "quests", &HeardOnly<&UpdateQuestProgress::SweepstakesEnded>::Heard);
LISTEN(SweepstakesMeterRewardCollected, 100, "quests",
       &HeardOnly<&UpdateQuestProgress::SweepstakesRewardCollected>::Heard);

// Skipping levels moves the player without a win, so the level that was reached is reported from
// here too.
CONTRIBUTE(SkippedLevels, 600, "quests", {.moved = &UpdateQuestProgress::LevelUpdated});

} // namespace velmora
