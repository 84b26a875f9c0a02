/*
 * Sends one analytics event for a reported level while tickets can be collected. It joins the
 * player's saved counters, the active episode, the board's ticket counts and the report's own
 * figures; the fields go by position, so their order is part of the event.
 */
#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "game/levels/LevelReport.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/vip/VIPMessages.h"
#include "puzzle/control/LevelRules.h"
#include "vip/VIPManager.h"

namespace velmora {

namespace {

/// A level played while VIP tickets can be collected, with the player's tickets and the episode.
void TrackVIPGame(const LevelReport& report, const AppBoardLevelState& board) {
    VIPManager& vip = VIPManager::Instance();
    // Once the held tickets cover all remaining content this is false, and no event is sent.
    if (!vip.CanCollectTickets()) {
        return;
    }
    const Ptr<UserVIPMessage> user = vip.UserVIP();
    // With no active episode the chapter, index and room below go out as zeros.
    const Ptr<VIPEpisodeMessage> episode = vip.ActiveEpisode();
    const PuzzleMessage& puzzle = report.Puzzle();
    ClientEventData event(GameState::Version(), puzzle.level, vip.Tickets(), user ? user->lifetimeTickets : 0,
                          episode ? episode->chapterId : 0, episode ? episode->episodeIndex : 0,
                          episode ? episode->expansionId : 0, board.vipTickets,
                          user ? user->gameStartsSinceTicketDrop : 0, user ? user->gameStartsSinceTicketCollect : 0,
                          user ? user->gameWinsSinceTicketDrop : 0, user ? user->gameWinsSinceTicketCollect : 0,
                          IsWin(report.Outcome()) ? 1 : 0, report.Attempts(), report.ExtraMoves(), report.OtherItems(),
                          report.MovesLeft(), puzzle.id, puzzle.revision, LevelReport::Payer());
    // Twenty values go in above and these continue from 21, so a value added there means moving
    // this number too.
    LevelReport::SetFrom(event, 21, report.GameTime(), board.vipTicketsDropped, report.Price(), ResourceAmount(puzzle),
                         IsHardLevel(puzzle) ? 1 : 0, board.pvpCurrencyDropped, board.pvpCurrency,
                         board.collectionItemsDropped, board.collectionItems, puzzle.lteID);
    Locate<Tracker>().AddClientEvent("vip_game", std::as_const(event));
}

CONTRIBUTE(LevelReportEvents, 200, "vip", {.track = &TrackVIPGame});

} // namespace

} // namespace velmora
