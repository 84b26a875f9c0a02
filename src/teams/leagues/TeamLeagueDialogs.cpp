/*
 * Builds four league dialogs on one pattern: a static Present gives BasicDialogViewController a
 * template path, a callback that fills the view through Configure where there is something to
 * fill, and a callback that runs the caller's own on dismissal. OnOK only starts the fade out, so
 * the caller hears of the end through the controller and not from the button. What a dialog says
 * about the team is read from the player's current team while it is configured, not passed in by
 * the caller. Configuring the season reward dialog also claims the reward.
 */
#include "teams/leagues/TeamLeagueDialogs.h"

#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

constexpr float kNewEconomyShare = 0.5f;
constexpr float kNewEconomyReset = 0.75f;

// Having no team reads as NONE, so callers need no null check of their own.
TeamLeague MyLeague() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    return team ? League(*team) : TeamLeague::NONE;
}

} // namespace

void TeamLeaguePromoteView::Present(bool isPromotion, Action<> dismissCallback) {
    BasicDialogViewController<TeamLeaguePromoteView>::Present(
        kTemplatePath, [isPromotion](Ref<TeamLeaguePromoteView> view) { view->Configure(isPromotion); },
        [dismissCallback](Ref<TeamLeaguePromoteView>) { dismissCallback.InvokeIfSet(); });
}

void TeamLeaguePromoteView::Configure(bool isPromotion) {
    const TeamLeague league = MyLeague();
    // The flag picks only the wording; both texts take the same two arguments. A silver team fills
    // in its short name and 50.
    SetTextIfNotNull(bodyText,
                     Localize(isPromotion ? "TEAM_LEAGUE_PROMOTE_DIALOG:TEXT" : "TEAM_LEAGUE_PROMOTE_DIALOG:TEXT_FTUE",
                              TeamLeagueManager::GetLocalizedLeagueShort(league),
                              TeamLeagueManager::Instance().MyRewardCoinBonusPercent()));
    // Each badge is set on or off, so whatever the template had showing is overridden. At most one
    // is lit, and NONE leaves all three dark.
    SetActiveIfNotNull(badgeGold, league == TeamLeague::GOLD);
    SetActiveIfNotNull(badgeSilver, league == TeamLeague::SILVER);
    SetActiveIfNotNull(badgeBronze, league == TeamLeague::BRONZE);
}

void TeamLeaguePromoteView::OnOK() {
    DialogUtil::FadeOutAndHide(this);
}

void TeamLeagueSeasonResetRewardView::Present(Action<> dismissCallback) {
    BasicDialogViewController<TeamLeagueSeasonResetRewardView>::PresentUnique(
        kTemplatePath, [](Ref<TeamLeagueSeasonResetRewardView> view) { view->Configure(); },
        [dismissCallback](Ref<TeamLeagueSeasonResetRewardView>) { dismissCallback.InvokeIfSet(); });
}

void TeamLeagueSeasonResetRewardView::Configure() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const int coins = team ? team->seasonRewardCoins : 0;
    // ClaimSeasonReward works out its payment with this same call on the same field, so the total
    // shown matches the coins credited. Change the two together.
    const int total = Experiment809_NewGemEconomy::GetModifiedCoins(coins, true);
    if (Experiment809_NewGemEconomy::Enabled()) {
        // Scales by 0.5 / 0.75 and drops the fraction: 300 coins give 200, and 100 coins give 66.
        const auto share = static_cast<int>(static_cast<float>(coins) * kNewEconomyShare / kNewEconomyReset);
        SetTextIfNotNull(bodyText, Localize("TEAM_LEAGUE_SEASON_RESET_REWARD:BODY", share, total));
    } else {
        // The integer division drops an odd coin: 301 coins fill in 150.
        SetTextIfNotNull(bodyText,
                         Localize("TEAM_LEAGUE_SEASON_RESET_REWARD:BODY", coins / 2,
                                  TeamLeagueManager::TROPHY_RESET_PERCENTAGE, TeamLeagueManager::TROPHY_TO_COINS_MULT));
    }
    SetTextIfNotNull(goldTotalText, Locate<LocalizationManager>().GetStringForNumber(total));
    // Paid as the dialog opens, and only while still owed: a second dialog of the same season pays nothing.
    TeamLeagueManager::Instance().ClaimSeasonReward();
}

void TeamLeagueSeasonResetRewardView::OnOK() {
    DialogUtil::FadeOutAndHide(this);
}

void TeamLeagueSeasonView::Present(bool isReset, Action<> dismissCallback) {
    BasicDialogViewController<TeamLeagueSeasonView>::Present(
        kTemplatePath, [isReset](Ref<TeamLeagueSeasonView> view) { view->Configure(isReset); },
        [dismissCallback](Ref<TeamLeagueSeasonView>) { dismissCallback.InvokeIfSet(); });
}

void TeamLeagueSeasonView::Configure(bool isReset) {
    // The containers are switched first, but the footer and the timer below are filled in both
    // modes.
    ToggleMode(isReset);
    SetTextIfNotNull(_footerText,
                     Localize("TEAM_LEAGUE_SEASON_DIALOG:FOOTER", TeamLeagueManager::GoldTrophyResetAppStringArg(),
                              TeamLeagueManager::TROPHY_TO_COINS_MULT));
    RefreshTimer();
}

void TeamLeagueSeasonView::ToggleMode(bool isReset) {
    SetActiveIfNotNull(_midSeasonContainer, !isReset);
    SetActiveIfNotNull(_resetContainer, isReset);
}

// Without a label or a team the countdown is left as the template has it.
void TeamLeagueSeasonView::RefreshTimer() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!_timerText || !team) {
        return;
    }
    // The remaining time is clamped, so a season that ended 300 seconds ago counts from 0 and not
    // from -300.
    _timerText->SetupCountdown(
        std::max<int64_t>(0, team->seasonEndTimeUtc - TimeUtils::Now()),
        TimeFormatDelegate([](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }), nullptr, nullptr);
}

void TeamLeagueSeasonView::OnOK() {
    DialogUtil::FadeOutAndHide(this);
}

void TeamLeagueInfoView::Present(Action<> dismissCallback) {
    // The configure callback is empty because this view takes nothing from the team or the caller.
    BasicDialogViewController<TeamLeagueInfoView>::Present(
        kTemplatePath, {}, [dismissCallback](Ref<TeamLeagueInfoView>) { dismissCallback.InvokeIfSet(); });
}

void TeamLeagueInfoView::OnOK() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamLeagueSeasonView) {
    FIELD(_midSeasonContainer);
    FIELD(_resetContainer);
    FIELD(_timerText);
    FIELD(_footerText);
    HANDLER(OnOK);
}

DESCRIBE(TeamLeagueInfoView) {
    HANDLER(OnOK);
}

DESCRIBE(TeamLeaguePromoteView) {
    FIELD(badgeGold);
    FIELD(badgeSilver);
    FIELD(badgeBronze);
    FIELD(bodyText);
    HANDLER(OnOK);
}

DESCRIBE(TeamLeagueSeasonResetRewardView) {
    FIELD(goldTotalText);
    FIELD(bodyText);
    HANDLER(OnOK);
}

} // namespace velmora
