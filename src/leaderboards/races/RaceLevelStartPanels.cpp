/*
 * Puts a race's join, claim and standings panels into the level-start dialog and carries out what
 * their buttons lead to. Both static Display methods finish in a callback: with the board at hand
 * it builds the panel from its template, then configures and shows it, or destroys it when the
 * race turns out to be over. A Shown object outside the panel carries the event or board between
 * these steps. Actions that must follow the dialog are queued through WhenLevelStartHidden before
 * the dialog is hidden, because the hide signal is what releases them.
 */
#include "leaderboards/races/RaceLevelStartPanels.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Global.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelStartView.h"
#include "game/dialogs/LevelStartViewController.h"
#include "home/HomeController.h"
#include "home/HomeDialogs.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "leaderboards/views/SmallLeaderboardItemView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "profile/UpdateProfileView.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/RunningLevel.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

constexpr const char* kJoinFailed = "LEADERBOARD:LOAD_ERROR:GENERIC";

/// One action on the signal, which takes itself off when it has run.
struct OneShot {
    std::function<void()> action;
    // Kept so that the same handler value can be taken off the signal later.
    Action<> handler;
};

Global<std::vector<Ptr<OneShot>>> waitingOneShots;

bool JoinsInPlace() {
    const PortraitMode mode = App::Config().GetPortraitMode();
    return mode == PortraitMode::V1 || mode == PortraitMode::V2_99;
}

/// Asks for a profile name where one is missing, and goes on only once there is one.
void WithProfileName(std::function<void()> then) {
    if (RaceManager::HasProfileName()) {
        then();
        return;
    }
    // The name is tested again in the callback, since the dialog can close without one; the action
    // is then dropped.
    UpdateProfileView::Present([then] {
        if (RaceManager::HasProfileName()) {
            then();
        }
    });
}

} // namespace

void CloseUnrewardedRace(const Ptr<LeaderboardEventMessage>& event) {
    // Marked before the refresh, so that the rebuilt toasters no longer find this race waiting.
    LeaderboardManager::Instance().MarkSeenCompleteFlow(event);
    LevelStartView::RefreshLevelStartToasters();
}

void WhenLevelStartHidden(std::function<void()> action) {
    const Ptr<OneShot> once = New<OneShot>();
    once->action = std::move(action);
    // The handler finds its action among the waiting ones rather than owning it: an action that owned its own
    // handler would never be freed if the dialog never hid.
    once->handler = [shot = once.Get()] {
        std::vector<Ptr<OneShot>>& waiting = *waitingOneShots;
        const auto found = std::ranges::find_if(waiting, [shot](const Ptr<OneShot>& one) { return one.Get() == shot; });
        if (found == waiting.end()) {
            return;
        }
        // Erasing removes the list's pointer, so this copy keeps the OneShot alive for the next
        // lines.
        const Ptr<OneShot> fired = *found;
        waiting.erase(found);
        LevelStartViewController::OnLevelStartHide() -= fired->handler;
        // The action leaves its holder and runs last, when the list and the signal are already
        // settled, so it may register another one-shot itself.
        const std::function<void()> run = std::move(fired->action);
        run();
    };
    waitingOneShots->push_back(once);
    LevelStartViewController::OnLevelStartHide() += once->handler;
}

void ShowResultAfterLevelStart(int eventId) {
    const auto show = [eventId] { LeaderboardManager::Instance().ShowResult(eventId, true, {}); };
    const Ref<HomeController> home = HomeController::Instance();
    // Without a level to leave, as when the dialog opened at home, the result follows the dialog.
    if (DeviceUtils::IsGamePortraitOrientation() && home && LevelSceneExists()) {
        // Both fields are set before the transition starts, so they are in place when home takes
        // over.
        home->Dialogs().QueuedQuestToaster = true;
        home->Dialogs().QueuedShowPopupAction = show;
        GameFlow::OfLevel().TransitionToHome();
        return;
    }
    WhenLevelStartHidden(show);
}

void RaceJoinOrClaimLevelStartPanel::Display(Shown& shown, const std::string& templatePath) {
    const Ptr<LeaderboardEventMessage> event = shown.event;
    // shown is captured by reference and used after Display may have returned, so it must outlive
    // the reply; RaceJoinOrClaimPanelOf passes a static member.
    const auto make = [&shown, templatePath, event](bool success, const Ptr<ScoreLeaderboard>& board) {
        // A later Display overwrites shown.event: if A is requested and then B, A's late reply
        // finds B and builds nothing.
        if (!success || shown.event != event) {
            return;
        }
        const Ref<GameObject> panel = PrefabLoader::InstantiateOnObject(shown.container, templatePath);
        if (!panel) {
            return;
        }
        // The panel is made before the checks below because Race() is virtual and needs an
        // instance to ask.
        const Ref<RaceJoinOrClaimLevelStartPanel> view = panel->GetComponent<RaceJoinOrClaimLevelStartPanel>();
        if (!board && EventsService::IsCompleted(event->globalEndTime)) {
            // Never joined, and over for everyone: there is neither a race to start nor a prize to claim.
            Destroy(panel);
            CloseUnrewardedRace(event);
            return;
        }
        if (board) {
            // Ranked before the finisher check reads the entries.
            PlayerOnBoard::Rank(*board, *event);
            if (LeaderboardEvent::IsCompleted(*event) && !view->Race().IsRewardedFinisher(*event, board->entries)) {
                Destroy(panel);
                CloseUnrewardedRace(event);
                return;
            }
        }
        view->Configure();
        // The static Display of this class hides the inherited one, so the call goes through a
        // base reference.
        Ref<LevelStartPanel>(view)->Display();
    };
    const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(*event);
    // No record or bucket 0 means not joined: there is no board to load, so the panel is made at
    // once. A bucket of 7 goes through Reload instead.
    if (!record || record->bucketID == 0) {
        make(true, nullptr);
        return;
    }
    LeaderboardAPI::Instance().Reload(*event, make);
}

void RaceJoinOrClaimLevelStartPanel::Configure() {
    const Ptr<LeaderboardEventMessage> event = Statics().event;
    if (!event) {
        Destroy(GetGameObject());
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(*event);
    if (!record || record->bucketID == 0) {
        SetActiveIfNotNull(startContainer, true);
        SetActiveIfNotNull(claimContainer, false);
        ShowStart(*event);
        return;
    }
    SetActiveIfNotNull(startContainer, false);
    SetActiveIfNotNull(claimContainer, true);
    const Ptr<ScoreLeaderboard> board = LeaderboardAPI::Instance().PatchScoreLeaderboardV2(*event);
    // A missing board becomes an empty list, leaving ShowClaim to decide; its false removes the
    // panel.
    const RaceManager::Entries entries = board ? board->entries : RaceManager::Entries();
    if (!ShowClaim(*event, entries, PlayerOnBoard::IndexOfMe(entries))) {
        Destroy(GetGameObject());
    }
}

void RaceJoinOrClaimLevelStartPanel::StartClicked() {
    const Ptr<LeaderboardEventMessage> event = Statics().event;
    if (!event) {
        return;
    }
    if (JoinsInPlace()) {
        JoinInPlace(event);
        return;
    }
    // The panel goes with the dialog, so what follows carries what it needs of it.
    const auto createRecord = RecordMaker();
    // Asked now, while the panel exists, because the callbacks below do not hold it.
    const bool toLevelStart = JoinedViewGoesToLevelStart();
    // The steps run in this order: dialog hidden, profile name present, record made, join sent,
    // board shown. Giving up at the name makes no record.
    WhenLevelStartHidden([event, createRecord, toLevelStart] {
        WithProfileName([event, createRecord, toLevelStart] {
            createRecord(event);
            LeaderboardManager::Instance().JoinLeaderboard(
                event, [event, toLevelStart](bool success, const Ptr<ScoreLeaderboard>& board) {
                    if (success) {
                        ScoreLeaderboardView::PresentActiveEvent(event, board, toLevelStart, false, {});
                    } else {
                        ToastManager::PresentLocalizedInfo(kJoinFailed);
                    }
                });
        });
    });
    // Hidden only after the action is waiting, otherwise the signal could pass before anyone
    // listens.
    LevelStartView::HideLevelStartPanel();
}

void RaceJoinOrClaimLevelStartPanel::JoinInPlace(const Ptr<LeaderboardEventMessage>& event) {
    const Ref<Button> button = startContainer ? startContainer->GetComponentInChildren<Button>() : nullptr;
    if (button) {
        // Blocks a second tap while the join is pending; a failure turns the button on again, a
        // success rebuilds the toasters.
        button->SetInteractable(false);
    }
    RecordMaker()(event);
    LeaderboardManager::Instance().JoinLeaderboard(event, [button](bool success, const Ptr<ScoreLeaderboard>&) {
        if (success) {
            LevelStartView::RefreshLevelStartToasters();
            return;
        }
        ToastManager::PresentLocalizedInfo(kJoinFailed);
        if (button) {
            button->SetInteractable(true);
        }
    });
}

void RaceJoinOrClaimLevelStartPanel::ClaimClicked() {
    const Ptr<LeaderboardEventMessage> event = Statics().event;
    if (!event) {
        return;
    }
    ShowResultAfterLevelStart(event->id);
    LevelStartView::HideLevelStartPanel();
}

DESCRIBE(RaceJoinOrClaimLevelStartPanel) {
    OPTIONAL_FIELD(startContainer);
    OPTIONAL_FIELD(claimContainer);
    OPTIONAL_FIELD(theme);
    OPTIONAL_FIELD(themes);
    HANDLER(StartClicked);
    HANDLER(ClaimClicked);
}

void RaceLeaderboardLevelStartPanel::Display(Shown& shown, const Ptr<LeaderboardEventMessage>& event,
                                             const std::string& templatePath) {
    LeaderboardAPI::Instance().Reload(*event, [&shown, templatePath](bool success, const Ptr<ScoreLeaderboard>& board) {
        if (!success || !board) {
            return;
        }
        // Kept for OpenRaceView, which passes this board on.
        shown.board = board;
        // Looked up by the reply's event ID rather than taken from the argument; an unknown ID
        // ends the display.
        const Ptr<LeaderboardEventMessage> found = LeaderboardManager::Instance().GetEvent(board->eventID);
        if (!found) {
            return;
        }
        PlayerOnBoard::Rank(*board, *found);
        const Ref<GameObject> panel = PrefabLoader::InstantiateOnObject(shown.container, templatePath);
        if (!panel) {
            return;
        }
        const Ref<RaceLeaderboardLevelStartPanel> view = panel->GetComponent<RaceLeaderboardLevelStartPanel>();
        if (LeaderboardEvent::IsCompleted(*found)) {
            // The race ended while the dialog opened: its claim panel takes the place, for a finisher only.
            const bool finisher = view->Race().IsRewardedFinisher(*found, board->entries);
            // Both the verdict and the manager are taken before Destroy, since view belongs to the
            // panel.
            RaceManager& race = view->Race();
            Destroy(panel);
            if (finisher) {
                race.ShowClaimToasterIfNeeded(shown.container);
            }
            return;
        }
        // Configure destroys a panel without an active event, so this comes first.
        view->_activeEvent = found;
        view->Configure();
        Ref<LevelStartPanel>(view)->Display();
    });
}

void RaceLeaderboardLevelStartPanel::Configure() {
    const Ptr<UserLeaderboardEventMessage> record = _activeEvent ? RaceManager::Record(*_activeEvent) : nullptr;
    // The rows come from the record's cached board, not from the reply.
    if (!record || !record->cachedLeaderboard) {
        Destroy(GetGameObject());
        return;
    }
    ShowRace(*_activeEvent);
    const RaceManager::Entries& entries = record->cachedLeaderboard->entries;
    int made = 0;
    // Eight entries give indexes 4 down to 0, three give 2 down to 0, and none starts at -1, so
    // the loop is skipped.
    for (int i = std::min(static_cast<int>(entries.size()), kMaxRows) - 1; i >= 0; --i) {
        const Ref<GameObject> row = PrefabLoader::InstantiateOnObject(leaderboardContainer, RowTemplatePath());
        if (!row) {
            continue;
        }
        const Ptr<ScoreLeaderboardEntry>& entry = entries[static_cast<size_t>(i)];
        if (const Ref<SmallLeaderboardItemView> item = row->GetComponent<SmallLeaderboardItemView>()) {
            item->Configure(entry, _activeEvent);
        }
        ++made;
        RowMade(*entry);
    }
    // With three racers made is 3, two short of kMaxRows, which lets the subclass work out how
    // many places are unfilled.
    AllRowsMade(*_activeEvent, made);
}

void RaceLeaderboardLevelStartPanel::OpenRaceView() {
    // Event and board are copied so that the queued action does not depend on the panel.
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    const Ptr<ScoreLeaderboard> board = Statics().board;
    WhenLevelStartHidden([event, board] { ScoreLeaderboardView::PresentActiveEvent(event, board, true, false, {}); });
    HideLevelStartView();
}

DESCRIBE(RaceLeaderboardLevelStartPanel) {
    FIELD(leaderboardContainer);
    HANDLER(OpenRaceView);
}

} // namespace velmora
