/*
 * Runs what the HUD shows of the room at home: the task list button, the progress strip and arrows
 * for a set of rooms, and the dialog that closes a finished room. A room build enters through
 * RefreshOnExpansionBuild, which hides the strip and arrows, finds the room's place in its set and
 * hands it to ShowRoomSetPlace. ConfigureRoomProgression must have run before that for the arrows
 * to exist. A finished room enters through ShowRoomCompleteDialog and leaves through
 * ShowRoomSelection, which chooses between staying in the room, a feature's list and the career
 * list.
 */
#include "hud/HUDRooms.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/VoiceoverManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/graphics/Graphics.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "home/completion/RoomCompleteView.h"
#include "home/rooms/RoomSnapshotter.h"
#include "hud/HUDButtons.h"
#include "hud/HUDRails.h"
#include "hud/HUDView.h"
#include "hud/RoomCompleteDialogs.h"
#include "hud/RoomCompleteNext.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "hud/tasks/RoomTaskListModel.h"
#include "hud/tasks/RoomTaskListView.h"
#include "messages/content/ExpansionMessage.h"
#include "puzzle/control/GameController.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kRoomCompleteMusic[] = "sound/sfx/sfx_room_complete/sfx_room_complete.wav";
/// The home's own music comes back once the fanfare has had its moment.
constexpr float kMainMusicDelay = 6.5f;

/// Where the career room at home stands in its set of rooms; none for a room without a second one.
std::optional<RoomSets::Place> CareerPlace(bool pointerDismissed) {
    const Ref<HomeController> home = HomeController::Instance();
    Ptr<ExpansionMessage> room = home ? App::Context()->GetExpansion(home->ActiveExpansionID()) : nullptr;
    room = room ? room : UserRooms().Expansion();
    if (!room || room->secondaryExpansionId <= 0) {
        return std::nullopt;
    }
    // From here the room belongs to a set. Take ids 10, 11 and 12 for its first, second and third
    // rooms: 10 gives 1/3, 11 gives 2/3 with a way back, and 12 gives 3/3 with no next arrow. In a
    // set of just 10 and 11, room 11 skips the middle case below and gives 2/2.
    RoomSets::Place place;
    // A room that names no primary counts as the first of its set.
    const int64_t primary = room->primaryExpansionId >= 1 ? room->primaryExpansionId : room->id;
    const int64_t third = room->thirdExpansionId;
    const bool roomsBuild = App::Config().IsRoomsBuild();
    place.total = third > 0 ? 3 : 2;
    // Opens the way to the next room: at once in a rooms build, otherwise when the present room is
    // done. If the player does not have that next room yet, its download starts and the pointer is
    // asked for; once the pointer has been dismissed, neither happens.
    const auto nextOf = [&](int64_t next) {
        if (roomsBuild) {
            place.next = true;
        } else if (UserRooms().IsExpansionDone(room->id)) {
            place.next = true;
            if (!UserRooms().HasExpansion(next) && !pointerDismissed) {
                home->Downloads().DownloadExpansionAssets(next);
                place.pointer = true;
            }
        }
    };
    if (room->id == primary) {
        place.current = 1;
        nextOf(room->secondaryExpansionId);
        return place;
    }
    place.previous = true;
    if (room->id == room->secondaryExpansionId && third > 0) {
        place.current = 2;
        nextOf(third);
        return place;
    }
    // The last room of a set ends here, whether it is the second of two or the third of three.
    // Clearing nextShown hides both forms of the next arrow, where a locked next room would still
    // show the off form.
    place.current = room->id == room->secondaryExpansionId ? 2 : 3;
    place.nextShown = false;
    return place;
}

/// The room that the list of rooms offers next, when the player has never had it on screen: its card would show a
/// drawing of it rather than the room itself. None when it has its picture.
int64_t UnseenNextRoom() {
    // Getting the current room back means there is no next one. Zero stands for none, and the
    // caller tests for an id above zero.
    const int64_t next = UserRooms().GetNextExpansionId(UserRooms().ExpansionID());
    if (next == UserRooms().ExpansionID() || !ExpansionMessage::IsNormalExpansion(next) ||
        (!UserRooms().HasExpansion(next) && !UserRooms().CanExpand(next)) ||
        Files::Exists(RoomSnapshotter::PathForExpansionSnapshot(next))) {
        return 0;
    }
    return next;
}

// The caller fixes `selected` before the wait, so the list opens on the finished room whatever is
// on screen for the picture. The HUD is looked up after the wait, because the one that was there
// at the start may have gone by then.
Routine PictureRoomThenShowList(int64_t room, int64_t selected) {
    co_yield RoomSnapshotter::PictureOfRoomAway(room);
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->Buttons().ShowEpisodeView(selected, EpisodeViewState::Career, false);
    }
}

} // namespace

// The HUD is hidden with no timed return, because what follows the dialog decides when it comes
// back: ShowRoomSelection either shows it again or opens a list. The main music is asked for after
// the fanfare has started, with its delay, so that both can be requested here in one go.
void HUDRooms::ShowRoomCompleteDialog() {
    Owner().HideHUD(false, false);
    // The pointer to the next room of a set would stand over the dialog.
    SetActiveIfNotNull(_secondaryExpansionTutorialContainer, false);
    ShowRoomCompleteView();
    AudioController::Instance().PlayBGMusic(kRoomCompleteMusic, false, false, false);
    GameController::PlayMainMusic(kMainMusicDelay);
    VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::RoomComplete, {}, 0);
    RoomCompleteNext::DialogShown();
}

// The first contribution whose condition holds wins, and those after it are not asked. One that
// lacks either callback is passed over before its condition is called.
bool RoomCompleteDialogs::PresentFeatureDialog() {
    for (const auto& item : Contributions<RoomCompleteDialogs>::All()) {
        if (item.entry.shows && item.entry.present && item.entry.shows()) {
            item.entry.present();
            return true;
        }
    }
    return false;
}

// The old dialog is dropped before anything else, so GetRoomCompleteView has to build a new one
// and IsRoomCompleteActive cannot answer for the previous room. A feature's dialog takes the place
// of the standard one, which is then not made at all.
void HUDRooms::ShowRoomCompleteView() {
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

// The view is configured once, when it is made, but activated on every call, so asking for it also
// shows it. A failed load returns null and leaves the field empty, and the next call tries again.
Ref<RoomCompleteView> HUDRooms::GetRoomCompleteView() {
    if (!_roomComplete) {
        const Ref<GameObject> made =
            PrefabLoader::InstantiateOnObject(Owner().GetGameObject(), RoomCompleteView::kPrefabName);
        _roomComplete = made ? made->GetComponent<RoomCompleteView>() : nullptr;
        if (!_roomComplete) {
            return nullptr;
        }
        _roomComplete->Config(&Owner());
    }
    _roomComplete->GetGameObject()->SetActive(true);
    return _roomComplete;
}

// Looks at the container's own flag, so the pointer counts as shown even while a parent is
// inactive.
bool HUDRooms::SecondaryExpansionTutorialShown() const {
    return _secondaryExpansionTutorialContainer && _secondaryExpansionTutorialContainer->ActiveSelf();
}

bool HUDRooms::IsRoomCompleteActive() const {
    return _roomComplete && _roomComplete->GetGameObject()->ActiveSelf();
}

void HUDRooms::UpdateRoomTaskListButton() {
    if (!_roomTaskListButton) {
        return;
    }
    // At level 1 the button waits for the second finished cell: one cell hides it, two show it.
    // From level 2 it shows whatever the count. The task model is built only when there is a
    // button to fill.
    const bool shown = UserRooms().CellCount() >= 2 || PlayerLevel() > 1;
    _roomTaskListButton->GetGameObject()->SetActive(shown);
    if (shown) {
        const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(UserRooms().ActiveExpansionID());
        _roomTaskListButton->Refresh(model.completedTasks, model.totalTasks, model.notificationCount);
    }
}

// An existing strip makes this return at once, which keeps the press listeners from being added
// twice. Without the bottom container or the loaded view the arrow fields stay as they were, and
// the refresh passes over null ones.
void HUDRooms::ConfigureRoomProgression() {
    const Ref<GameObject>& strip = Owner()._bottomCenterHUDContainer;
    if (!strip || _roomProgressView) {
        return;
    }
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(strip, RoomProgressView::kPrefabName);
    const Ref<RoomProgressView> bar = made ? made->GetComponent<RoomProgressView>() : nullptr;
    if (!bar) {
        return;
    }
    if (_bottomSecondaryExpansionTutorialContainer) {
        _secondaryExpansionTutorialContainer = _bottomSecondaryExpansionTutorialContainer;
    }
    _roomProgressView = bar;
    _secondaryExpansionNextButtonOn = bar->SecondaryExpansionNextButtonOn();
    _secondaryExpansionNextButtonOff = bar->SecondaryExpansionNextButtonOff();
    _secondaryExpansionPrevButtonOn = bar->SecondaryExpansionPrevButtonOn();
    _secondaryExpansionPrevButtonOff = bar->SecondaryExpansionPrevButtonOff();
    // Both looks of an arrow get the same listener, so a press on the locked form also reaches
    // HUDButtons, which answers it.
    for (const Ref<GameObject>& next : {_secondaryExpansionNextButtonOn, _secondaryExpansionNextButtonOff}) {
        if (const Ref<Button> button = next ? next->GetComponent<Button>() : nullptr) {
            button->onClick.AddListener(Bind(&Owner(), [this] { Owner().Buttons().OnSecondaryNextButtonPressed(); }));
        }
    }
    for (const Ref<GameObject>& previous : {_secondaryExpansionPrevButtonOn, _secondaryExpansionPrevButtonOff}) {
        if (const Ref<Button> button = previous ? previous->GetComponent<Button>() : nullptr) {
            button->onClick.AddListener(
                Bind(&Owner(), [this] { Owner().Buttons().OnSecondaryPreviousButtonPressed(); }));
        }
    }
    _secondaryExpansionNextButtonTooltip = bar->SecondaryExpansionNextButtonTooltip();
    _secondaryExpansionNextButtonTooltipText = bar->SecondaryExpansionNextButtonTooltipText();
    SetTextIfNotNull(_secondaryExpansionNextButtonTooltipText, Localize("LTE:MULTIPART_MSG"));
    // The strip stays hidden until ShowRoomSetPlace has a place to write on it.
    made->SetActive(false);
}

// Hides everything first and shows again only what the new room calls for, so a room outside any
// set, or a player at level 1, ends with no strip, arrows or pointer left from the room before.
void HUDRooms::RefreshOnExpansionBuild(bool resetDIYRotation, bool /*isDIYPlacement*/) {
    SetActiveIfNotNull(_secondaryExpansionTutorialContainer, false);
    for (const Ref<GameObject>& arrow : {_secondaryExpansionNextButtonOn, _secondaryExpansionNextButtonOff,
                                         _secondaryExpansionPrevButtonOn, _secondaryExpansionPrevButtonOff}) {
        SetActiveIfNotNull(arrow, false);
    }
    if (_roomProgressView) {
        _roomProgressView->GetGameObject()->SetActive(false);
    }
    // The task list counts the room now built, not the one before it.
    UpdateRoomTaskListButton();
    if (resetDIYRotation && PlayerLevel() >= 2) {
        Owner().Buttons().ResetDIYRotation();
    }
    if (PlayerLevel() >= 2) {
        // RoomSets answers first, and the career sets are consulted only when it has no place for
        // the room. A set of one would have nowhere to lead, so it shows nothing.
        std::optional<RoomSets::Place> place = RoomSets::PlaceOfTheRoomAtHome(_hideSecondaryExpansionTutorial);
        place = place ? place : CareerPlace(_hideSecondaryExpansionTutorial);
        if (place && place->total >= 2) {
            ShowRoomSetPlace(*place);
        }
    }
    Owner().Rails().UpdateEventHUD();
}

// At most one form of the next arrow shows: on when the way is open, off when it is still closed,
// neither when nextShown is false. Second of three, for example, writes 2/3 and shows the way
// back.
void HUDRooms::ShowRoomSetPlace(const RoomSets::Place& place) {
    SetActiveIfNotNull(_secondaryExpansionNextButtonOn, place.nextShown && place.next);
    SetActiveIfNotNull(_secondaryExpansionNextButtonOff, place.nextShown && !place.next);
    SetActiveIfNotNull(_secondaryExpansionPrevButtonOn, place.previous);
    SetActiveIfNotNull(_secondaryExpansionTutorialContainer, place.pointer);
    if (!_roomProgressView) {
        return;
    }
    const bool any = place.previous || place.nextShown;
    _roomProgressView->GetGameObject()->SetActive(any);
    if (any) {
        _roomProgressView->SetRoomProgressCount(Format("{0}/{1}", place.current, place.total));
    }
}

// Asks about the whole hierarchy, so a strip that is switched on inside a hidden HUD counts as not
// shown.
Ref<GameObject> HUDRooms::ShownProgressStrip() const {
    const Ref<GameObject> strip = _roomProgressView ? _roomProgressView->GetGameObject() : nullptr;
    return strip && strip->ActiveInHierarchy() ? strip : nullptr;
}

bool HUDRooms::ProgressStripTipShown() const {
    return ShownProgressStrip() && _secondaryExpansionNextButtonTooltip &&
           _secondaryExpansionNextButtonTooltip->ActiveInHierarchy();
}

// Without the tooltip widget the same message goes out as a toast, so the press still gets an
// answer.
void HUDRooms::ShowSecondaryExpansionButtonTooltip() {
    if (_secondaryExpansionNextButtonTooltip) {
        _secondaryExpansionNextButtonTooltip->SetActive(true);
    } else {
        ToastManager::PresentInfo(Localize("LTE:MULTIPART_MSG"));
    }
}

void HUDRooms::HideSecondaryExpansionTooltip() {
    if (_secondaryExpansionNextButtonTooltip) {
        _secondaryExpansionNextButtonTooltip->SetActive(false);
    }
}

// The order decides: the finished dialog closes first, then staying in the room beats a feature's
// list, and a feature's list beats the career list.
void HUDRooms::ShowRoomSelection() {
    if (IsRoomCompleteActive()) {
        _roomComplete->HideRoomCompleteDialog();
    }
    // Showing the HUD does not restore the strip and arrows, so they are refreshed as well, with
    // the DIY rotation left alone.
    const auto stay = [this] {
        Owner().ShowHUD();
        RefreshOnExpansionBuild(false, false);
    };
    if (RoomCompleteNext::Stays(UserRooms().IsExpansionDone(UserRooms().ExpansionID()))) {
        return stay();
    }
    if (const std::optional<RoomCompleteNext::Place> list = RoomCompleteNext::FeatureList()) {
        return Owner().Buttons().ShowEpisodeView(list->expansionId, list->state, false);
    }
    // The list of rooms opens on the career room just finished; the next room's enter button takes the player on. Its
    // card shows the room itself: a room never on screen is pictured first, under the room change's cover.
    if (const int64_t unseen = UnseenNextRoom(); unseen > 0 && Graphics::IsAvailable()) {
        // The routine runs on the home, and the list opens from it later; returning here keeps the
        // list from opening twice.
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->StartCoroutine(PictureRoomThenShowList(unseen, UserRooms().ExpansionID()));
            return;
        }
    }
    Owner().Buttons().ShowEpisodeView(UserRooms().ExpansionID(), EpisodeViewState::Career, false);
}

// The dismissal is remembered only if the pointer was really showing. From then on room builds
// leave the pointer out, until ResetHideSecondaryExpansionTutorial clears the flag.
void HUDRooms::HideSecondaryExpansionTutorial() {
    if (SecondaryExpansionTutorialShown()) {
        _secondaryExpansionTutorialContainer->SetActive(false);
        _hideSecondaryExpansionTutorial = true;
    }
}

} // namespace velmora
