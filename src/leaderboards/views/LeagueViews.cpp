/*
 * Turns league numbers into names and badge paths, and fills the cells of the league ladder and
 * the league info dialog from them. Both texts go through ShownNumber, so a name and its picture
 * agree for any number passed in. The info dialog needs a board to open, but takes nothing from it
 * except that it exists.
 */
#include "leaderboards/views/LeagueViews.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerAccount.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr int kTopLeague = LeagueManager::LeagueCount - 1;

} // namespace

int LeagueManager::ShownNumber(int league) {
    // League 0 gives 1 and league 7 gives 8; -1 also gives 1, and 12 gives 8.
    return std::clamp(league, 0, kTopLeague) + 1;
}

std::string LeagueManager::GetImagePath(int league) {
    return Concat("eventArt/leaderboard/league", ShownNumber(league));
}

std::string LeagueManager::GetName(int league) {
    return Localize(Concat("LEAGUE_NAME:", ShownNumber(league)));
}

void LeagueCellView::Configure(int league, int currentLeague) {
    _league = league;
    // Cleared first because the locked branch returns before the highlight is set, and a cell
    // configured again would otherwise keep its old one.
    SetActiveIfNotNull(_completedHighlight, false);
    const bool locked = league > currentLeague;
    SetActiveIfNotNull(_lockedContainer, locked);
    SetActiveIfNotNull(_currentContainer, !locked);
    const std::string name = LeagueManager::GetName(league);
    const std::string image = LeagueManager::GetImagePath(league);
    if (locked) {
        _lockedNameText->SetText(name);
        LoadSprite(_lockedIcon, image);
        return;
    }
    _currentNameText->SetText(name);
    LoadSprite(_currentIcon, image);
    SetActiveIfNotNull(_currentHighlight, league == currentLeague);
    // The current league counts here too: with currentLeague 3, cells 1 to 3 get this highlight,
    // cell 0 does not, and cell 3 also has the current one.
    SetActiveIfNotNull(_completedHighlight, league > 0);
}

void LeagueInfoView::Present(const Ptr<ScoreLeaderboard>& board) {
    if (!board) {
        return;
    }
    BasicDialogViewController<LeagueInfoView>::Present(kTemplate, [](Ref<LeagueInfoView> view) { view->Configure(); });
}

void LeagueInfoView::Configure() {
    // The theme follows the account's puzzle engine flag, read each time the dialog is configured.
    ApplyThemeIfNotNull(themedObject,
                        UserAccount().IsNewPuzzleEngineAndEconomy() ? newPuzzleEngineTheme : oldPuzzleEngineTheme);
}

void LeagueInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(LeagueCellView) {
    FIELD(_currentContainer);
    FIELD(_completedHighlight);
    FIELD(_currentHighlight);
    FIELD(_currentNameText);
    FIELD(_currentIcon);
    FIELD(_lockedContainer);
    FIELD(_lockedNameText);
    FIELD(_lockedIcon);
}

DESCRIBE(LeagueInfoView) {
    OPTIONAL_FIELD(themedObject);
    OPTIONAL_FIELD(newPuzzleEngineTheme);
    OPTIONAL_FIELD(oldPuzzleEngineTheme);
    HANDLER(HideDialog);
}

} // namespace velmora
