#include "hud/HUDPopupChain.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "game/levels/PuzzleAtHome.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDialogs.h"
#include "home/completion/RoomCompleteView.h"
#include "home/rooms/RoomSnapshotter.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "messages/app/AppStateMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/vip/VIPMessages.h"
#include "puzzle/control/LevelRules.h"
#include "rewards/EventRewardBoxType.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

using Stage = HomePopups::Stage;

constexpr const char* kGameTitle = "Velmora";
constexpr const char* kInitialBoostBundleTemplate = "home/ui/InitialBoostBundleRewardView";
/// Where a banned player writes to, unless the launch sets another address.
constexpr const char* kSupportEmail = "support@velmora.game";

/// Whether the visit lets the step show: one that follows the player or shows nothing always may, and another only
/// with room for the dialogs it opens.
bool VisitLetsShow(const HomePopups::Entry& step) {
    return step.followsThePlayer || step.showsNothing || HomePopups::VisitHasRoomFor(step.dialogs);
}

/// Runs one stage's steps in order; the first that shows something restarts the pacing and ends the run.
bool ShowStage(Stage stage) {
    for (const auto& step : Contributions<HomePopups>::All()) {
        if (step.entry.stage != stage || !VisitLetsShow(step.entry)) {
            continue;
        }
        if (step.entry.show && step.entry.show()) {
            Log::Info("HUDView: the home's popup chain showed {0}", step.name);
            // A tip covers nothing: the dialogs' pacing goes on from the last dialog.
            if (stage != Stage::Tooltip) {
                HomePopups::Showed();
            }
            return true;
        }
    }
    return false;
}

bool GatesOpen() {
    return std::ranges::all_of(Contributions<HomePopupGates>::All(),
                               [](const auto& gate) { return !gate.entry.open || gate.entry.open(); });
}

bool Presenting() {
    return ViewPresentationManager::Instance().IsPresenting();
}

bool ShowInitialBoostBundle() {
    const Ref<HUDView> hud = HUDView::AtHome();
    return hud && hud->Popups().ShowInitialBoostBundleIfNeeded();
}

bool ShowWorldwideAppInstall() {
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->Popups().ShowWorldwideAppInstallIfNeeded();
    }
    return false;
}

CONTRIBUTE(HomePopups, 300, "initial boost bundle", {.stage = Stage::High, .show = &ShowInitialBoostBundle});
CONTRIBUTE(HomePopups, 1500, "worldwide app install", {.stage = Stage::High, .show = &ShowWorldwideAppInstall});

} // namespace

bool HUDPopupChain::ShowPopupsIfNeeded(bool highPriorityOnly) {
    if (Presenting()) {
        return false;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (home && (home->Loading() || home->Conversations().CellPreConversationIsQueued())) {
        return true;
    }
    if (!Owner().IsShowingHUD()) {
        return false;
    }
    if (UserAccount().IsUserBanned()) {
        ShowBanDialog();
        return true;
    }
    if (Owner().Guide().TutorialActive()) {
        return false;
    }
    // A walk through several dialogs, such as a team's introduction, is over only once its tutorial is.
    HomePopups::ChainRuns();
    if (ShowNavigationFTUEIfNeeded()) {
        return true;
    }
    if (home && home->Dialogs().QueuedShowPopupAction) {
        std::exchange(home->Dialogs().QueuedShowPopupAction, {})();
        return true;
    }
    if (!HomePopups::MayShow(true)) {
        return false;
    }
    if (ShowStage(Stage::High)) {
        return true;
    }
    if (UserRooms().CellCount() < 1 || PlayerLevel() < 2 || !GatesOpen()) {
        return false;
    }
    if (ShowStage(Stage::Tutorial)) {
        return true;
    }
    if (Owner().Guide().TutorialActive() || Presenting()) {
        return false;
    }
    if (ShowStage(Stage::Tooltip)) {
        return false;
    }
    if (highPriorityOnly || !HomePopups::MayShow(false) || Presenting()) {
        return false;
    }
    return ShowStage(Stage::Low);
}

bool HUDPopupChain::ShowNavigationFTUEIfNeeded() {
    if (App::Config().GetPortraitMode() < PortraitMode::V2 || PlayerLevel() < 2 ||
        HasCompletedTutorial(Tutorials::Navigation)) {
        return false;
    }
    // The coins of the won level fly to their counter first: their labels would cover the guide's second line. The
    // chain waits, as it does for a room being built.
    if (RewardsQueue::Instance().TotalQueuedCoins() > 0) {
        return true;
    }
    BasicInfoView::Present("app/Dialogs/NavigationFTUEView");
    HomePopups::Showed();
    UserTutorials().Complete(Tutorials::Navigation);
    return true;
}

bool HUDPopupChain::ShowInitialBoostBundleIfNeeded() {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy() || HasCompletedTutorial(Tutorials::InitialBoostBundle)) {
        return false;
    }
    if (PlayerLevel() == _lastInitialBoostBundleLevelChecked) {
        return false;
    }
    _lastInitialBoostBundleLevelChecked = PlayerLevel();
    const Ptr<PuzzleMessage> next = PuzzleAtHome::GetAnyRoom();
    if (!next || PreGameItemIds(*next).empty()) {
        return false;
    }
    const auto items = New<AppConfig::RewardList>(AppConfig::InitialBoostBundleRewards());
    EventRewardView::PresentGiftDialog(
        EventRewardBoxType::None, items,
        [items] {
            // Marked before the grant, whose own save then writes the two together: a kill before the next save
            // would otherwise keep the boosts and offer the gift again.
            UserTutorials().Complete(Tutorials::InitialBoostBundle);
            AwardUser(*items, "BoostBundleGift", true);
            if (const Ref<HomeController> home = HomeController::Instance()) {
                home->Dialogs().PlayButtonPressed();
            }
        },
        {}, true, kInitialBoostBundleTemplate);
    return true;
}

void HUDPopupChain::ShowBanDialog() {
    ProcessingViewController::Present();
    const std::string supportId = App::State()->supportID;
    const std::string email = AppConfig::GetEditorString("SUPPORT_EMAIL", kSupportEmail);
    MessageViewController::Present({
        .header = Localize("USER_BAN:HEADER"),
        .message = Localize("USER_BAN:MESSAGE", email, supportId, kGameTitle),
        .positiveButtonText = Localize("GENERIC_WORD:OKAY"),
        .confirmPositive =
            [] {
                AppController::TryLogin([](bool) {
                    ProcessingViewController::Dismiss();
                    if (UserAccount().IsUserBanned()) {
                        if (const Ref<HUDView> hud = HUDView::AtHome()) {
                            hud->Popups().ShowBanDialog();
                        }
                    }
                });
            },
        .autoAssignAndroidBackButton = true,
    });
}

} // namespace velmora
