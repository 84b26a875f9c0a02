#include "app/App.h"
#include "driver/Driver.h"
#include "hud/HUDView.h"
#include "messages/base/Json.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTDialogView.h"
#include "pvp/tournament/views/GDTFTUEView.h"
#include "pvp/tournament/views/GDTLeaderboardView.h"
#include "pvp/tournament/views/GDTResultsView.h"
#include "pvp/tournament/views/GDTRewardViews.h"

namespace velmora {

namespace {

/// Whether the player's rank goes through from the current match, by the round table; none while it is unknown.
Json Advances(const Ptr<UserGDTMatchMessage>& match) {
    const GDTMatchInfo* info = match ? GDTRoundInfos::Match(match->roundIndex, match->matchIndex) : nullptr;
    if (!info || match->rank < 1) {
        return Json();
    }
    return Json(match->rank <= info->howManyAdvance);
}

/// Starts one of the tournament's tutorials at once, whatever the popup chain would show first.
void ShowTutorial(const std::string& which) {
    const Ref<GDTFTUEView> view = GDTFTUEView::Get();
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!view || !hud) {
        return;
    }
    if (which == "play") {
        view->ShowPlayLevelTutorial();
    } else if (which == "icon") {
        view->ShowHUDIconTutorial();
    } else {
        view->ShowIntroTutorial();
        hud->DisableHUD();
    }
}

/// "tournament [enter|start|check|board|dialog|results|leaderboard|rewards|tutorial [intro|play|icon]|currency N]":
/// prints the tournament: its round, the event's day and the player's, the bracket, the match and its rank and score,
/// whether that rank advances, the room of the day and its currency. A word first enters the day's room as the dialog's
/// button does, starts a pending room as the requirements view does, runs the home's check for a finished room, match
/// or round, fetches the match's board, opens the tournament's dialog, starts one of its tutorials, or sets the room's
/// currency.
void TournamentCommand(Driver& driver, const Driver::Words& words) {
    GDTManager& manager = GDTManager::Instance();
    const std::string word = words.empty() ? "" : words[0];
    if (word == "enter") {
        manager.TryToEnterExpansion(nullptr, nullptr, nullptr);
    } else if (word == "start") {
        manager.StartCurrentExpansion();
    } else if (word == "check") {
        manager.ShowDialogIfNeeded(true);
    } else if (word == "board") {
        manager.RefreshLeaderboard(false, true, manager.CurrentMatchKey(), nullptr);
    } else if (word == "dialog") {
        GDTDialogView::Present(false);
    } else if (word == "results") {
        const auto [round, match, room] = CurrentMessages(manager.UserEvent());
        GDTResultsView::Present(manager.ActiveEvent(), manager.UserEvent(), round, match, room, nullptr);
    } else if (word == "leaderboard") {
        GDTLeaderboardView::Present(false, nullptr);
    } else if (word == "rewards") {
        GDTRewardInfoView::Present();
    } else if (word == "tutorial") {
        ShowTutorial(words.size() > 1 ? words[1] : "intro");
    } else if (word == "currency" && words.size() > 1) {
        manager.SetCurrency(static_cast<int>(Driver::Number(words[1])));
    }
    const Ptr<GDTEventMessage> event = manager.ActiveEvent();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    const auto [round, match, room] = CurrentMessages(record);
    const Ptr<ExpansionMessage> scheduled = manager.ScheduledExpansion();
    const GDTBracket bracket = GetBracket(round);
    const std::vector<Ptr<GDTLeaderboardEntryJson>>& board = manager.GetLeaderboardEntries(manager.CurrentMatchKey());
    // The scores around the line between going through and dropping out, as the board ranks them.
    Json line = Json(Json::Array());
    const GDTMatchInfo* info = match ? GDTRoundInfos::Match(match->roundIndex, match->matchIndex) : nullptr;
    for (const Ptr<GDTLeaderboardEntryJson>& entry : board) {
        if (entry && info && std::abs(entry->displayRank - info->howManyAdvance) <= 1) {
            line.Add(Json::Object({{"rank", entry->displayRank}, {"score", entry->score}, {"name", entry->name}}));
        }
    }
    driver.Out() << Json(Json::Object({{"eligible", manager.IsEligible()},
                                       {"tournaments", static_cast<int>(manager.Events().size())},
                                       {"tournament", event ? Json(event->gdtEventId) : Json()},
                                       {"version", event ? Json(event->version) : Json()},
                                       {"eventDay", DayIndex(event)},
                                       {"day", DayIndex(record)},
                                       {"round", round ? Json(round->roundIndex) : Json()},
                                       {"roundState", EnumName(GetState(round))},
                                       {"bracket", EnumName(CurrentBracket(record))},
                                       {"roundBracket", EnumName(bracket)},
                                       {"match", match ? Json(match->matchId) : Json()},
                                       {"matchState", EnumName(GetState(match))},
                                       {"rank", match ? match->rank : 0},
                                       {"advances", Advances(match)},
                                       {"score", GetMatchScore(match, bracket)},
                                       {"board", static_cast<int>(board.size())},
                                       {"line", line},
                                       {"room", room ? Json(room->expansionId) : Json()},
                                       {"roomState", EnumName(GetState(room))},
                                       {"secondsLeft", TimeRemaining(room)},
                                       {"dayRoom", scheduled ? Json(scheduled->id) : Json()},
                                       {"joinable", manager.CanScheduledExpansionBeJoined()},
                                       {"readyForNextRoom", IsReadyForNextExpansion(record)},
                                       {"currency", manager.Currency()},
                                       {"rewardsClaimed", record && record->rewardsClaimed}}))
                        .ToString()
                 << '\n';
}

} // namespace

DRIVER_COMMAND("tournament [WORD] [N]", TournamentCommand);

} // namespace velmora
