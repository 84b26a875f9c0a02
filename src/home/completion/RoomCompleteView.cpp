/*
 * Shows the dialog for a finished room, fills in its rewards, energy bonus and button text, and
 * closes it again. Config stores the HUD and hides the container, so it has to run before the OK
 * button can lead on to the room selection. An OK press sets a user flag where the bonus rules ask
 * for it, hides the dialog, which raises RoomCompleteClosed, and then opens the room list.
 */
#include "home/completion/RoomCompleteView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/animation/Animator.h"
#include "home/HomeEvents.h"
#include "home/HomeRoom.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "rewards/RewardListView.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {
constexpr char kNextRoomKey[] = "ROOM_COMPLETE:NEXT";
constexpr char kLastRoomKey[] = "ROOM_COMPLETE:CONTINUE";
} // namespace

void RoomCompleteView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    if (_roomCompletionContainer) {
        _roomCompletionContainer->SetActive(false);
    }
}

// Gives 0 when there is no app context or the item is not in puzzleItems. A bonusAmount of 3600
// stands for one hour.
int RoomCompleteView::InfiniteEnergyAmount() {
    const Ptr<AppContext> context = App::Context();
    const Ptr<PuzzleItemMessage> item =
        context ? GetValueOrDefault(context->puzzleItems, kInfiniteEnergyItem) : nullptr;
    return item ? item->bonusAmount : 0;
}

void RoomCompleteView::ShowRoomCompleteDialog() {
    if (_roomCompletionContainer) {
        _roomCompletionContainer->SetActive(true);
    }
    if (_rewardList) {
        _rewardList->Config(App::Config().GetEpisodeBonusRewards(), {}, true, "", EventRewardBoxType::None, true, "");
    }
    if (_infiniteEnergyText) {
        _infiniteEnergyText->SetText("+" + TimeUtils::FormatLongTimeString(InfiniteEnergyAmount()));
    }
    if (_nextButtonText) {
        _nextButtonText->SetText(LocalizationManager::Instance().GetStringForKey(
            UserRooms().HasMoreExpansion() ? kNextRoomKey : kLastRoomKey));
    }
    // The trigger follows the activation of the container, because an animator on an inactive
    // object does not run.
    if (_roomCompleteAc) {
        _roomCompleteAc->SetTrigger(App::Config().IsEpisodeBonus() ? "RoomCompleteReward" : "RoomCompleteShow");
    }
}

void RoomCompleteView::PressedRoomCompleteDialogOKButton() {
    // The bonus belongs to the career's rooms, not to a limited-time event's.
    if (App::Config().IsEpisodeBonus() && !ExpansionMessage::IsLTE(HomeRoomId())) {
        // Set before the dialog closes, so that listeners to RoomCompleteClosed already find the
        // flag.
        if (const Ptr<UserStateMessage> user = GameState::Instance().User()) {
            user->SetFlag(UserFlags::ExpansionCostSchedule10Migrated, true);
        }
    }
    HideRoomCompleteDialog();
    if (_hud) {
        _hud->Rooms().ShowRoomSelection();
    }
}

void RoomCompleteView::HideRoomCompleteDialog() {
    if (_roomCompleteAc) {
        _roomCompleteAc->SetTrigger("RoomCompleteHide");
    }
    if (_roomCompletionContainer) {
        _roomCompletionContainer->SetActive(false);
    }
    // Raised even when the animator and the container are both unset, so whatever waits for the
    // close still hears of it.
    Raise(RoomCompleteClosed{});
}

DESCRIBE(RoomCompleteView) {
    FIELD(_roomCompleteAc);
    FIELD(_roomCompletionContainer);
    FIELD(_infiniteEnergyText);
    FIELD(_nextButtonText);
    FIELD(_rewardList);
    HANDLER(PressedRoomCompleteDialogOKButton);
}

} // namespace velmora
