/*
 * Contributes a tracker to the level reports that sends one "pvp_game" event for a level reported
 * while a match has time left, joining the season record, the match, the puzzle and the board's
 * counters.
 */
#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "game/levels/LevelReport.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/pvp/PVPMessages.h"
#include "puzzle/control/LevelRules.h"
#include "pvp/match/PVPManager.h"

namespace velmora {

namespace {

/// The level of a running match, with the match and the currency that the board dropped.
void TrackMatchGame(const LevelReport& report, const AppBoardLevelState& board) {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    if (TimeRemaining(match) < 1) {
        return;
    }
    const Ptr<UserPVPEventMessage> user = PVPManager::Instance().UserEvent();
    const PuzzleMessage& puzzle = report.Puzzle();
    // An opponent without a positive user id counts as no opponent, sent as "1".
    const bool noOpponent = !match->opponent || match->opponent->userId <= 0;
    // The values are positional, so their order matters. Without a season record, the season and
    // points go out as 0.
    ClientEventData event(user ? user->pvpEventId : 0, match->dayIndex, GameState::Version(),
                          GetBaseExpansionId(*match), match->startingLevel, puzzle.level, user ? user->points : 0,
                          match->randomSeed, noOpponent ? "1" : "0", board.pvpCurrency, IsWin(report.Outcome()) ? 1 : 0,
                          report.Attempts(), report.ExtraMoves(), report.OtherItems(), report.MovesLeft(), puzzle.id,
                          puzzle.revision, LevelReport::Payer(), report.GameTime(), report.Price());
    // Twenty values went in above and these go on from 21. The last is the room of the match
    // itself, beside its base id above.
    LevelReport::SetFrom(event, 21, ResourceAmount(puzzle), IsHardLevel(puzzle) ? 1 : 0, board.collectionItems,
                         board.pvpCurrencyDropped, board.collectionItemsDropped, puzzle.lteID, match->expansionId);
    Locate<Tracker>().AddClientEvent("pvp_game", std::as_const(event));
}

CONTRIBUTE(LevelReportEvents, 100, "pvp", {.track = &TrackMatchGame});

} // namespace

} // namespace velmora
