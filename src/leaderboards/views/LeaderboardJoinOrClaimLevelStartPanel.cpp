/*
 * Offers the player, on the level start screen, a panel with their place on a joined board and a
 * way to its result. Display remembers the event and container and asks for the board;
 * LoadComplete decides whether a panel is worth creating, and Configure checks the place again and
 * removes the panel if none is due. ClaimClicked then shows the result, either after a change to
 * the home or once the level start panel has hidden. The event is shared by these callbacks and
 * the panel, so one event is handled at a time.
 */
#include "leaderboards/views/LeaderboardJoinOrClaimLevelStartPanel.h"

#include "app/localization/LocalizationManager.h"
#include "core/themes/ThemedObject.h"
#include "game/dialogs/LevelStartView.h"
#include "game/dialogs/LevelStartViewController.h"
#include "home/HomeController.h"
#include "home/HomeDialogs.h"
#include "hud/LevelProgressToasts.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/RunningLevel.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

/// The listener's board ranked as the result shows it, with the player's score as the backend has it.
Ptr<ScoreLeaderboard> RankedBoard(const LeaderboardEventMessage& event) {
    LeaderboardAPI& api = LeaderboardAPI::Instance();
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    // The conditional binds more loosely than the || tests, so any one of them selects the V1
    // ranking: a legacy board, no record, or a record of version 0 or 1. Only a non-legacy record
    // from version 2 on takes V2.
    return MetaData(event).UsesLegacyAutoJoin || !record || record->version < 2 ? api.PatchScoreLeaderboardV1(event, -1)
                                                                                : api.PatchScoreLeaderboardV2(event);
}

void ShowResultOfActiveEvent(const Ptr<LeaderboardEventMessage>& event) {
    if (event) {
        LeaderboardManager::Instance().ShowResult(event->id, true, {});
    }
}

} // namespace

std::string LeaderboardJoinOrClaimLevelStartPanel::PlaceText(int index) {
    // Any index outside RankStrings, including -1 for not found, falls back to the general results
    // text.
    return Localize(index >= 0 && index < std::ssize(RankStrings) ? RankStrings[index] : "GENERIC_MESSAGE:RESULTS");
}

// The event and container are stored before the request, because LoadComplete receives neither and
// reads them from there.
void LeaderboardJoinOrClaimLevelStartPanel::Display(const Ref<GameObject>& container,
                                                    const Ptr<LeaderboardEventMessage>& event) {
    _activeEvent = event;
    _container = container;
    if (event) {
        PlayerOnBoard::LoadJoinedBoard(*event, &LeaderboardJoinOrClaimLevelStartPanel::LoadComplete);
    }
}

// Runs as a plain callback with no panel behind it yet; a failed load leaves the screen without
// one.
void LeaderboardJoinOrClaimLevelStartPanel::LoadComplete(bool success, Ptr<ScoreLeaderboard> board) {
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    if (!success || !event || !_container) {
        return;
    }
    if (board) {
        // A completed board is ranked with -1 in place of the local score, the same value
        // RankedBoard gives V1.
        PlayerOnBoard::Rank(*board, *event, IsCompleted(*event) ? -1 : Score(*event));
    }
    // A completed board gets a panel only for a prize place. A running one passes even without a
    // loaded board and is left to Configure.
    if (IsCompleted(*event) && !(board && PlayerOnBoard::HasPrizePlace(board->entries, *event))) {
        return;
    }
    Create<LeaderboardJoinOrClaimLevelStartPanel>(_container, kTemplate);
}

// The panel destroys itself whenever it has nothing to show, so each test must return at once to
// keep later lines off missing data.
void LeaderboardJoinOrClaimLevelStartPanel::Configure() {
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    const Ptr<UserLeaderboardEventMessage> record = event ? UserEvent(*event) : nullptr;
    if (!record || record->bucketID == 0) {
        Destroy(GetGameObject());
        return;
    }
    const std::string group = GroupKey(*event);
    // Drops are tested before colour, so a drop board that also has a collectColor still takes the
    // drop theme. Whatever matches neither gets the coupon theme.
    ApplyThemeIfNotNull(theme, IsDropCurrency(*event) || group == "leaderboard_drop"      ? diyEventTheme
                               : event->collectColor != 0 || group == "leaderboard_color" ? colorEventTheme
                                                                                          : couponEventTheme);
    const Ptr<ScoreLeaderboard> board = RankedBoard(*event);
    const int index = board ? PlayerOnBoard::IndexOfMe(board->entries) : -1;
    // Places count from 0 and must have a reward: with three rank rewards, indexes 0 to 2 keep the
    // panel, while 3 and the -1 of a player not found remove it.
    if (index < 0 || index >= std::ssize(event->rankRewards)) {
        Destroy(GetGameObject());
        return;
    }
    bodyText->SetText(PlaceText(index));
}

void LeaderboardJoinOrClaimLevelStartPanel::ClaimClicked() {
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    const Ref<HomeController> home = HomeController::Instance();
    // The route through the home needs portrait, a live home and a level scene to leave. In other
    // cases the result waits for the level start panel to hide.
    if (DeviceUtils::IsGamePortraitOrientation() && home && LevelSceneExists()) {
        home->Dialogs().QueuedQuestToaster = true;
        // Queued before the transition so that the home finds it on arrival. The event is captured
        // by value, since _activeEvent may hold another board by then.
        home->Dialogs().QueuedShowPopupAction = [event] {
            ShowResultOfActiveEvent(event);
            LevelProgressToasts::Show();
        };
        GameFlow::OfLevel().TransitionToHome();
    } else {
        // Removing the handler before adding it keeps it subscribed once, so a repeated click does
        // not open the result twice.
        LevelStartViewController::OnLevelStartHide() -=
            &LeaderboardJoinOrClaimLevelStartPanel::ClaimRewardsAfterLevelSelectHides;
        LevelStartViewController::OnLevelStartHide() +=
            &LeaderboardJoinOrClaimLevelStartPanel::ClaimRewardsAfterLevelSelectHides;
    }
    // Comes last, as the handler must be subscribed before the hiding it waits for.
    LevelStartView::HideLevelStartPanel();
}

// Unsubscribes first to run once per claim; otherwise every later hiding of the level start panel
// would open the result again.
void LeaderboardJoinOrClaimLevelStartPanel::ClaimRewardsAfterLevelSelectHides() {
    LevelStartViewController::OnLevelStartHide() -=
        &LeaderboardJoinOrClaimLevelStartPanel::ClaimRewardsAfterLevelSelectHides;
    ShowResultOfActiveEvent(_activeEvent);
}

DESCRIBE(LeaderboardJoinOrClaimLevelStartPanel) {
    OPTIONAL_FIELD(theme);
    OPTIONAL_FIELD(couponEventTheme);
    OPTIONAL_FIELD(colorEventTheme);
    OPTIONAL_FIELD(diyEventTheme);
    FIELD(bodyText);
    HANDLER(ClaimClicked);
}

} // namespace velmora
