/*
 * Ends a finished room with a dialog, its fanfare and its voice line. A feature's own dialog goes
 * first, the HUD's view comes next, and the list of rooms opens when that view can't be made. The
 * music, the voice and the notice to RoomCompleteNext follow whichever of the three came up.
 */
#include "hud/HUDView.h"

#include "app/control/VoiceoverManager.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "home/HomeController.h"
#include "home/completion/RoomCompleteView.h"
#include "hud/RoomCompleteDialogs.h"
#include "hud/RoomCompleteNext.h"
#include "puzzle/control/GameController.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr char kRoomCompleteMusic[] = "sound/sfx/sfx_room_complete/sfx_room_complete.wav";
/// The home's own music comes back once the fanfare has had its moment.
constexpr float kMainMusicDelay = 6.5f;

} // namespace

void HUDView::ShowRoomCompleteDialog() {
    HideHUD(false, false);
    // The pointer to the next room of a set would stand over the dialog.
    SetActiveIfNotNull(_secondaryExpansionTutorialContainer, false);
    ShowRoomCompleteView();
    AudioController::Instance().PlayBGMusic(kRoomCompleteMusic, false, false, false);
    GameController::PlayMainMusic(kMainMusicDelay);
    VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::RoomComplete, {}, 0);
    RoomCompleteNext::DialogShown();
}

bool RoomCompleteDialogs::PresentFeatureDialog() {
    for (const auto& item : Contributions<RoomCompleteDialogs>::All()) {
        // The first entry that answers yes takes the room; later ones are not asked. An entry
        // without both callbacks is passed over.
        if (item.entry.shows && item.entry.present && item.entry.shows()) {
            item.entry.present();
            return true;
        }
    }
    return false;
}

void HUDView::ShowRoomCompleteView() {
    // Dropping the old view makes GetRoomCompleteView build a fresh one, and keeps
    // IsRoomCompleteActive false while a feature's dialog stands in for it.
    if (_roomComplete) {
        Destroy(_roomComplete->GetGameObject());
        _roomComplete = nullptr;
    }
    if (RoomCompleteDialogs::PresentFeatureDialog()) {
        return;
    }
    if (const Ref<RoomCompleteView> view = GetRoomCompleteView()) {
        view->ShowRoomCompleteDialog();
    } else {
        // Without its dialog the finished room still leads on.
        ShowRoomSelection();
    }
}

// Asking for the view also turns it on, so a mere check belongs to IsRoomCompleteActive. Config
// runs once per instance, when it is made.
Ref<RoomCompleteView> HUDView::GetRoomCompleteView() {
    if (!_roomComplete) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(GetGameObject(), RoomCompleteView::kPrefabName);
        _roomComplete = made ? made->GetComponent<RoomCompleteView>() : nullptr;
        if (!_roomComplete) {
            return nullptr;
        }
        _roomComplete->Config(this);
    }
    _roomComplete->GetGameObject()->SetActive(true);
    return _roomComplete;
}

bool HUDView::IsRoomCompleteActive() const {
    return _roomComplete && _roomComplete->GetGameObject()->ActiveSelf();
}

} // namespace velmora
