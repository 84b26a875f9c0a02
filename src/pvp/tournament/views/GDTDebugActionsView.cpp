/*
 * Shows developers where the player stands in the tournament and lets them ask for fresh data.
 * While enabled with the debug tools on, the view redraws its line at each data update of the
 * manager; its button refreshes the match, then the board, then the line.
 */
#include "pvp/tournament/views/GDTDebugActionsView.h"

#include "config/game/DeveloperSettings.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Format.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void GDTDebugActionsView::OnEnable() {
    const bool tools = DeveloperSettings::DEBUG_TOOLS();
    SetActiveIfNotNull(_debugButtonsContainer, tools);
    SetActiveIfNotNull(_debugStatsContainer, tools);
    // Without the tools the view neither listens for updates nor writes any text.
    if (!tools) {
        return;
    }
    GDTManager::DataUpdated() += Bind(this, &GDTDebugActionsView::ShowStats);
    ShowStats();
}

void GDTDebugActionsView::OnDisable() {
    GDTManager::DataUpdated() -= Bind(this, &GDTDebugActionsView::ShowStats);
}

void GDTDebugActionsView::RefreshMatch() {
    GDTManager& manager = GDTManager::Instance();
    const Ref<GDTDebugActionsView> self(this);
    manager.RefreshMatch(manager.CurrentRequestKey(), false, true, [self](bool) {
        // The match key is read only after the match refresh has answered, so the board is asked
        // for the match that is current by then. The view may be destroyed while waiting, hence
        // the check of self before drawing.
        GDTManager& refreshed = GDTManager::Instance();
        refreshed.RefreshLeaderboard(false, true, refreshed.CurrentMatchKey(), [self] {
            if (self) {
                self->ShowStats();
            }
        });
    });
}

void GDTDebugActionsView::ShowStats() {
    if (!_statsText) {
        return;
    }
    GDTManager& manager = GDTManager::Instance();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    if (!record) {
        return _statsText->SetLiteralText("No tournament");
    }
    const auto [round, match, room] = CurrentMessages(record);
    // The day is printed as its index from 0, the round from 1; an absent round or match prints 0.
    _statsText->SetLiteralText(Format("Day {0}, round {1}, {2}, rank {3}, {4} pts", DayIndex(record),
                                      round ? round->roundIndex + 1 : 0, EnumName(CurrentBracket(record)),
                                      match ? match->rank : 0, GetMatchScore(match, GetBracket(round))));
}

DESCRIBE(GDTDebugActionsView) {
    FIELD(_debugButtonsContainer);
    FIELD(_debugStatsContainer);
    OPTIONAL_FIELD(_statsText);
    HANDLER(RefreshMatch);
}

} // namespace velmora
