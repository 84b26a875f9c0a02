#include "hud/HUDView.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "home/HomeController.h"
#include "home/completion/RoomCompleteView.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr char kRoomCompleteMusic[] = "sound/sfx/sfx_room_complete/sfx_room_complete.wav";

} // namespace

void HUDView::ShowRoomCompleteDialog() {
    HideHUD(false, false);
    if (_roomComplete) {
        Destroy(_roomComplete->GetGameObject());
    }
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(GetGameObject(), RoomCompleteView::kPrefabName);
    _roomComplete = made ? made->GetComponent<RoomCompleteView>() : nullptr;
    if (!_roomComplete) {
        ShowRoomSelection();
        return;
    }
    _roomComplete->Config(this);
    _roomComplete->ShowRoomCompleteDialog();
    AudioController::Instance().PlayBGMusic(kRoomCompleteMusic, false, false, false);
}

void HUDView::ShowRoomSelection() {
    if (_roomComplete && _roomComplete->GetGameObject()->ActiveSelf()) {
        _roomComplete->HideRoomCompleteDialog();
    }
    AppUser& user = App::User();
    const Ref<HomeController> home = HomeController::Instance();
    const int64_t current = user.ExpansionID();
    const int64_t next = user.GetNextExpansionId(current);
    if (!home || !user.IsEpisodeDone(current) || next == current || !home->ExpansionAssetsLoaded(next)) {
        ShowHUD();
        return;
    }
    // TODO(episode-list): open the episode list on the career episode, whose enter button takes the player on; until
    // it is here the next room opens at once, with its opening story.
    user.Expand(next, true);
    user.SetExpansionID(next);
    home->SwitchToExpansion(
        next, false, nullptr, false,
        [next](bool built) {
            const Ref<HomeController> shown = HomeController::Instance();
            if (built && shown) {
                shown->QueueCellPreConversation(next);
                shown->Refresh(true, true);
            }
        },
        true);
}

} // namespace velmora
