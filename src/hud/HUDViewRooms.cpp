#include "hud/HUDView.h"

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

} // namespace velmora
