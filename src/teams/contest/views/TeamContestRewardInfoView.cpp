/*
 * Fills the dialog that lists what each contest place pays and what the team's league adds.
 * Configure does this once, as Present opens the dialog, choosing between a layout with gems and
 * one without. While the team's first-time flow runs, the dialog also shows two of its steps; the
 * Next button and the back key both advance the shared TeamFtueManager, and the dialog closes once
 * the flow has moved past it.
 */
#include "teams/contest/views/TeamContestRewardInfoView.h"

#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/leagues/TeamLeagueDialogs.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

void SetAt(const std::vector<Ref<FontController>>& texts, size_t index, const std::string& text) {
    // A layout may have fewer texts than there are places; the surplus places are skipped.
    if (index < texts.size()) {
        SetTextIfNotNull(texts[index], text);
    }
}

std::string Percent(int percent) {
    return Localize("TEAM_CONTEST_REWARD_INFO_DIALOG:LEAGUE_PERCENTAGE", percent);
}

/// The first state of the team's first-time flow that has left this dialog's steps behind.
constexpr int kFtueDoneState = 22;

} // namespace

void TeamContestRewardInfoView::Present() {
    BasicDialogViewController<TeamContestRewardInfoView>::Present(
        kTemplatePath, [](Ref<TeamContestRewardInfoView> view) { view->Configure(); });
}

std::string TeamContestRewardInfoView::SignedNumber(int value) {
    // The three sections are for positive, negative and zero values. The negative section writes
    // its own minus, so -25 gives "-25", 25 gives "+25" and 0 gives a bare "0".
    return Format("{0:+#;-#;0}", value);
}

void TeamContestRewardInfoView::Configure() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const bool reduced = team && team->isContestReducedRewards;
    // The experiment alone is not enough: if the prefab has no gem layout, the plain one is used,
    // so the two containers below are never both turned off for want of it.
    const bool gems = Experiment792_ArcticGemDrip::Enabled() && _rewardsWithGemsContainer;
    SetActiveIfNotNull(_rewardsWithGemsContainer, gems);
    SetActiveIfNotNull(_rewardsContainer, !gems);
    // The lists are chosen once to match the visible layout, so the loop fills only texts the
    // player can see.
    const std::vector<Ref<FontController>>& trophies = gems ? _trophyCountTextsWithGems : _trophyCountTexts;
    const std::vector<Ref<FontController>>& coins = gems ? _coinCountTextsWithGems : _coinCountTexts;
    for (int place = 1; place <= kPlaces; ++place) {
        const size_t index = static_cast<size_t>(place - 1);
        // The sign survives the division: reduced, the first place's 100 becomes 20 and the
        // third's -25 becomes -5. All five rewards divide by 5 without a remainder, so nothing is
        // lost to rounding.
        const int trophyChange = kTrophyRewards[index] / (reduced ? kReducedTrophiesDivisor : 1);
        SetAt(trophies, index, SignedNumber(trophyChange));
        const int placeCoins = TeamContestManager::RewardCoinsForRank(place);
        // A place that pays no coins gets an empty text, not the "0" SignedNumber would give. Gems
        // below do the same.
        SetAt(coins, index, placeCoins != 0 ? SignedNumber(placeCoins) : std::string());
        if (gems) {
            const int placeGems = TeamContestManager::RewardGemsForRank(place);
            SetAt(_gemCountTexts, index, placeGems >= 1 ? SignedNumber(placeGems) : std::string());
        }
    }
    SetTextIfNotNull(_bonusTrophyText, Localize(reduced ? "TEAM_CONTEST_REWARD_DETAIL_DIALOG:RULE_DESCRIPTION_REDUCED"
                                                        : "TEAM_CONTEST_REWARD_DETAIL_DIALOG:RULE_DESCRIPTION"));
    for (const Ref<Image>& badge : _teamBadges) {
        LoadSprite(badge, TeamManager::GetLocalAvatarPath(team ? team->avatar : std::string()));
    }
    // A player without a team counts as having no league and sees the container for that.
    const TeamLeague league = team ? League(*team) : TeamLeague::NONE;
    SetActiveIfNotNull(_goldLeagueContainer, league == TeamLeague::GOLD);
    SetActiveIfNotNull(_silverLeagueContainer, league == TeamLeague::SILVER);
    SetActiveIfNotNull(_bronzeLeagueContainer, league == TeamLeague::BRONZE);
    SetActiveIfNotNull(_noLeagueContainer, league == TeamLeague::NONE);
    // The three percentages are filled whatever the team's own league is.
    SetTextIfNotNull(_goldCoinsText, Percent(TeamLeagueManager::RewardCoinBonusPercent(TeamLeague::GOLD)));
    SetTextIfNotNull(_silverCoinsText, Percent(TeamLeagueManager::RewardCoinBonusPercent(TeamLeague::SILVER)));
    SetTextIfNotNull(_bronzeCoinsText, Percent(TeamLeagueManager::RewardCoinBonusPercent(TeamLeague::BRONZE)));
    SetTextIfNotNull(_goldRulesText, Localize("TEAM_LEAGUE_REWARD_INFO_DIALOG:GOLD_RULE_DESCRIPTION",
                                              TeamLeagueManager::GoldTrophyResetAppStringArg(),
                                              TeamLeagueManager::TROPHY_TO_COINS_MULT));
    RefreshFtue();
    // A team that has dropped out of gold keeps the timer, as hasBeenGold is enough. The flag is
    // true only with a team, which is why the team can be read below without another check.
    const bool seasonShown = team && (team->hasBeenGold || league == TeamLeague::GOLD);
    SetActiveIfNotNull(_seasonTimerContainer, seasonShown);
    if (seasonShown && _seasonTimer) {
        _seasonTimer->SetupCountdown(
            std::max<int64_t>(0, team->seasonEndTimeUtc - TimeUtils::Now()),
            TimeFormatDelegate([](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }), nullptr,
            nullptr);
    }
}

void TeamContestRewardInfoView::RefreshFtue() {
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    // The state counts only while the flow is active, and in any state but these two both steps
    // are hidden.
    const bool active = ftue.IsActive();
    SetActiveIfNotNull(_ftueContainer, active);
    SetActiveIfNotNull(_ftueStep10Container, active && ftue.CurrentState() == TeamFtueState::FakeTeam10);
    SetActiveIfNotNull(_ftueStep11Container, active && ftue.CurrentState() == TeamFtueState::FakeTeam11);
}

void TeamContestRewardInfoView::FtueNextTapped() {
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    // The flow advances first, so that RefreshFtue and the check for closing both see the new
    // state.
    ftue.NextTapped();
    RefreshFtue();
    // States are compared by number, so every state from 22 on closes the dialog, as does the end
    // of the flow.
    if (!ftue.IsActive() || static_cast<int>(ftue.CurrentState()) >= kFtueDoneState) {
        HideDialog();
    }
}

// The leagues' explanation takes this dialog's place, and brings it back when it goes.
void TeamContestRewardInfoView::LeagueInfoTapped() {
    // The callback captures nothing: it opens a new dialog, configured afresh, and does not depend
    // on this one, which is hidden right after.
    TeamLeagueInfoView::Present([] { Present(); });
    HideDialog();
    DialogUnderlay::HideImmediately();
}

void TeamContestRewardInfoView::Invoke() {
    // During the flow the back key closes the dialog only when FtueNextTapped finds the flow ended
    // or past its steps here; otherwise it just moves one step on.
    if (TeamFtueManager::Instance().IsActive()) {
        return FtueNextTapped();
    }
    HideDialog();
}

void TeamContestRewardInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamContestRewardInfoView) {
    // Each field is optional, which fits the null and range checks the values pass through in
    // Configure.
    OPTIONAL_FIELD(_rewardsContainer);
    OPTIONAL_FIELD(_rewardsWithGemsContainer);
    OPTIONAL_FIELD(_trophyCountTexts);
    OPTIONAL_FIELD(_trophyCountTextsWithGems);
    OPTIONAL_FIELD(_coinCountTexts);
    OPTIONAL_FIELD(_coinCountTextsWithGems);
    OPTIONAL_FIELD(_gemCountTexts);
    OPTIONAL_FIELD(_bonusTrophyText);
    OPTIONAL_FIELD(_ftueContainer);
    OPTIONAL_FIELD(_ftueStep10Container);
    OPTIONAL_FIELD(_ftueStep11Container);
    OPTIONAL_FIELD(_seasonTimerContainer);
    OPTIONAL_FIELD(_seasonTimer);
    OPTIONAL_FIELD(_teamBadges);
    OPTIONAL_FIELD(_goldLeagueContainer);
    OPTIONAL_FIELD(_silverLeagueContainer);
    OPTIONAL_FIELD(_bronzeLeagueContainer);
    OPTIONAL_FIELD(_noLeagueContainer);
    OPTIONAL_FIELD(_goldRulesText);
    OPTIONAL_FIELD(_goldCoinsText);
    OPTIONAL_FIELD(_silverCoinsText);
    OPTIONAL_FIELD(_bronzeCoinsText);
    HANDLER(FtueNextTapped);
    HANDLER(LeagueInfoTapped);
    HANDLER(HideDialog);
}

} // namespace velmora
