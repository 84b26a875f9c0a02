/*
 * Fills and closes the dialogs that announce an event, invite the player into it and report that
 * it ran out. Each Present picks a template by the event's kind and passes the event to Configure,
 * which stores it and calls the dialog's own Refresh. Refresh reads the event's first room and
 * fills the widgets, while furniture pictures may arrive later through callbacks. Entering or
 * leaving an event changes the player's current event and the home's room before HideDialog fades
 * the dialog out.
 */
#include "lte/LTEEventDialogs.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDecurseViews.h"
#include "home/PieceThumbnails.h"
#include "home/diy/RewardedFurniture.h"
#include "home/rooms/RoomQueries.h"
#include "home/rooms/UIUtils.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesGates.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kDropDescription[] = "LTE_DROP:DEFAULT_ROOM_DESCRIPTION";

// A null event gets the room template.
const char* PrefabFor(const Ptr<LTE>& lte, const char* roomPrefab, const char* diyPrefab) {
    return lte && lte->IsDIY() ? diyPrefab : roomPrefab;
}

// Bundled and drawn thumbnails both pass through here, so either one is stretched over the image's
// whole rectangle.
void ShowThumbnail(const Ref<Image>& image, const Ptr<Sprite>& sprite) {
    if (!image) {
        return;
    }
    SetSpriteIfNotNull(image, sprite);
    image->SetPreservesAspect(false);
    image->SetType(ImageType::Simple);
}

} // namespace

void LTEEventDialog::Configure(const Ptr<LTE>& lte) {
    // The event has to be stored before Refresh, which reads it through FirstRoom.
    _lte = lte;
    Refresh();
}

// Looks up the event's first part only, whichever part the player has reached. The answer is null
// before Configure.
Ptr<ExpansionMessage> LTEEventDialog::FirstRoom() const {
    return _lte ? App::Context()->GetExpansion(_lte->expansionId) : nullptr;
}

bool LTEEventDialog::IsSweepstakesRoom(const Ptr<ExpansionMessage>& room) const {
    return SweepstakesGates::IsSweepstakes() && SweepstakesGates::IsWinnerRoom(room);
}

void LTEEventDialog::LoadRoomPicture(const Ref<Image>& image, const Ptr<ExpansionMessage>& room) const {
    if (image && room) {
        RoomPicture::Load({image}, room);
    }
}

void LTEEventDialog::LoadItemPicture(const Ref<Image>& itemImage, const Ptr<ExpansionMessage>& room) const {
    // The image stays off until a sprite is really there, so the early returns below and a failed
    // load leave no empty frame on screen.
    SetObjectActiveIfNotNull(itemImage, false);
    if (!itemImage || !room || !room->IsBundled() || !_lte) {
        return;
    }
    const auto item = App::Context()->diyItems.find(_lte->DIYItem());
    // The entry may be absent or may hold a null piece, and either way there is nothing to show.
    if (item == App::Context()->diyItems.end() || !item->second) {
        return;
    }
    const Ptr<DIYItemMessage> piece = item->second;
    const std::string path = piece->FirstLargeThumbnailAssetPath();
    // The bundle comes through a callback that may run after this call has returned, so the image,
    // path and piece are captured by value.
    AssetBundleManager::Instance().Load(
        room->BundleName(), Bind(this, [this, itemImage, path, piece](Ptr<AssetBundle> bundle) {
            // A missing bundle and a bundle without this sprite both give null here, which leads
            // to the drawn thumbnail below.
            const Ptr<Sprite> sprite =
                bundle && Assets::Exists<Sprite>(path, bundle) ? Assets::Load<Sprite>(path, bundle) : nullptr;
            if (sprite) {
                ShowThumbnail(itemImage, sprite);
                SetObjectActiveIfNotNull(itemImage, true);
            } else {
                CreateAndLoadDIYThumb(itemImage, piece);
            }
        }));
}

// Shows the stored thumbnail if there is one. Otherwise it asks the home to draw one and calls
// itself again when that is done.
void LTEEventDialog::CreateAndLoadDIYThumb(const Ref<Image>& itemImage, const Ptr<DIYItemMessage>& piece) const {
    if (RewardedFurniture::HasLargeThumbnail(*piece)) {
        if (const Ptr<Sprite> sprite = RewardedFurniture::LargeThumbnail(*piece)) {
            ShowThumbnail(itemImage, sprite);
            SetObjectActiveIfNotNull(itemImage, true);
            return;
        }
        // A file that no longer decodes is drawn again rather than shown.
        RewardedFurniture::SetHasLargeThumbnail(*piece, false);
    }
    const Ref<HomeController> home = HomeController::Instance();
    // Drawing needs the home, so without it the image stays off.
    if (!home) {
        return;
    }
    home->Thumbnails().CreateDIYThumbnail(piece,
                                          Bind(this,
                                               [this, itemImage, piece] {
                                                   // This check ends the recursion: if drawing left no
                                                   // thumbnail, another call would only ask for the
                                                   // same drawing again, without end.
                                                   if (RewardedFurniture::HasLargeThumbnail(*piece)) {
                                                       CreateAndLoadDIYThumb(itemImage, piece);
                                                   }
                                               }),
                                          {});
}

void LTEEventDialog::LoadClientImage(const Ref<Image>& clientImage, const Ptr<ExpansionMessage>& room,
                                     bool shown) const {
    // Visibility and loading hang on the same condition, so the image is not switched on without a
    // character to load for it.
    SetObjectActiveIfNotNull(clientImage, shown && room && !room->characterImage.empty());
    if (clientImage && shown && room && !room->characterImage.empty()) {
        UIUtils::AsyncLoadUiCharacterImage(clientImage, room->characterImage, room);
    }
}

void LTEEventDialog::HideDialog() {
    if (_dialog && _dialog->GetGameObject()) {
        DialogUtil::FadeOutAndHide(this);
    }
}

void LTEComingSoonView::Present(const Ptr<LTE>& lte) {
    BasicDialogViewController<LTEComingSoonView>::Present(PrefabFor(lte, kLTEPrefabName, kDIYPrefabName),
                                                          [lte](Ref<LTEComingSoonView> view) { view->Configure(lte); });
}

void LTEComingSoonView::Refresh() {
    const Ptr<ExpansionMessage> room = FirstRoom();
    if (!room) {
        return;
    }
    // The kind is read from the room's id here, whereas Present chose the template from the event.
    // Each branch also switches off the picture that belongs to the other kind.
    if (ExpansionMessage::IsDIY(room->id)) {
        SetObjectActiveIfNotNull(clientImage, false);
        LoadItemPicture(itemImage, room);
    } else {
        SetObjectActiveIfNotNull(itemImage, false);
        LoadClientImage(clientImage, room, IsSweepstakesRoom(room));
    }
    SetActiveIfNotNull(sweepstakesContainer, IsSweepstakesRoom(room));
    SetTextIfNotNull(headerText, NameLTE(*room));
    LoadRoomPicture(roomImage, room);
}

void LTEComingSoonView::Update() {
    // Runs each frame, possibly before Configure has stored an event, hence the check. Recomputing
    // the text here keeps the countdown moving without a routine.
    if (_lte) {
        SetTextIfNotNull(timerText, LTEManager::Instance().GetComingSoonText(_lte->TimeUntilStarts()));
    }
}

void LTEPopupView::Present(const Ptr<LTE>& lte) {
    BasicDialogViewController<LTEPopupView>::Present(PrefabFor(lte, kLTEPrefabName, kDIYPrefabName),
                                                     [lte](Ref<LTEPopupView> view) { view->Configure(lte); });
}

void LTEPopupView::Refresh() {
    const Ptr<ExpansionMessage> room = FirstRoom();
    if (!room) {
        return;
    }
    if (ExpansionMessage::IsDIY(room->id)) {
        SetObjectActiveIfNotNull(_clientImage, false);
        LoadItemPicture(itemImage, room);
    } else {
        SetObjectActiveIfNotNull(itemImage, false);
        // The client is held back only for a winner's room while sweepstakes are off. The
        // coming-soon dialog is stricter and shows the client for sweepstakes rooms alone.
        LoadClientImage(_clientImage, room, SweepstakesGates::IsSweepstakes() || !SweepstakesGates::IsWinnerRoom(room));
    }
    SetActiveIfNotNull(_sweepstakesContainer, IsSweepstakesRoom(room));
    LoadSprite(_ltCurrencyImage, _lte->CurrencyImagePath());
    // Refresh can run again on an open dialog, and stopping the old routine keeps a single timer
    // writing the text.
    _timer.Stop();
    _timer = StartCoroutine(Timer());

    std::string name = NameLTE(*room);
    const int parts = _lte->TotalParts();
    // A template with its own parts text shows the part there and leaves the name bare. Without
    // that widget the part joins the name, so a two-part event reads as the name, a colon and
    // LTE:PARTS filled with 1 and 2. A one-part event shows no part in either case.
    if (_twoPartText) {
        SetObjectActiveIfNotNull(_twoPartText, parts > 1);
        if (parts > 1) {
            _twoPartText->SetText(Localize("LTE:PARTS", 1, 2));
        }
    } else if (parts >= 3) {
        name += Concat(": ", Localize("LTE:PARTS", 1, 3));
    } else if (parts == 2) {
        name += Concat(": ", Localize("LTE:PARTS", 1, 2));
    }
    SetTextIfNotNull(_nameText, name);
    // A furniture event keeps its room's own description even when its currency drops.
    const bool drop = !_lte->IsDIY() && _lte->IsDropCurrency();
    SetTextIfNotNull(_descriptionText, drop ? Localize(kDropDescription) : Description(*room));
    LoadRoomPicture(_roomImage, room);
    SetActiveIfNotNull(_nowText, Locate<LocalizationManager>().IsEnglish());
    if (_confetti) {
        _confetti->SetEmissionEnabled(true);
        _confetti->Play();
    }
}

// Rewrites the time left once a second and closes the dialog when the event has run out. With an
// end time of 1000, the text still shows zero at 1000, and the dialog closes at the first check
// after that.
Routine LTEPopupView::Timer() {
    while (_lte) {
        const int64_t left = _lte->endTime - TimeUtils::ServerTimeNow();
        if (left < 0) {
            Dismiss();
            co_return;
        }
        SetTextIfNotNull(_ltCurrencyTimerText, TimeUtils::FormatTwoDigitDHMSString(left));
        co_yield WaitForSeconds(1);
    }
}

// If the event has ended or there is no home, the press just closes the dialog.
void LTEPopupView::EnterPressed() {
    const Ref<HomeController> home = HomeController::Instance();
    if (_lte && _lte->IsActive() && home) {
        const int64_t room = _lte->expansionId;
        // Both values are set before the room is started or reset, because starting it builds the
        // event's record from them.
        SetLTEExpansionID(room);
        SetPlayerLTE(_lte);
        if (UserRooms().HasExpansion(room)) {
            // A room the player already has tells its opening conversation again only if it was
            // reset; otherwise the player returns to it as it was.
            if (LTEManager::Instance().ResetExpansionIfNeeded(_lte, room)) {
                home->Conversations().QueueCellPreConversation(room);
            }
        } else {
            if (!UserRooms().Expand(room, true)) {
                return;
            }
            home->Conversations().QueueCellPreConversation(room);
        }
        home->SwitchToExpansion(room, true, nullptr, false, {}, true);
    }
    HideDialog();
}

// Reached by the close handler, the back button and the timer's end. The home is refreshed before
// the dialog fades.
void LTEPopupView::Dismiss() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
    HideDialog();
}

void LTEExpiredView::Present(const Ptr<LTE>& lte, Action<> completionHandler) {
    BasicDialogViewController<LTEExpiredView>::Present(
        PrefabFor(lte, kLTEPrefabName, kDIYPrefabName), [lte](Ref<LTEExpiredView> view) { view->Configure(lte); },
        [completionHandler](Ref<LTEExpiredView>) { completionHandler.InvokeIfSet(); });
}

void LTEExpiredView::Refresh() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->DecurseViews().DeactivateDecurseView(false);
    }
    // A missing room does not end this refresh early, unlike in the other two dialogs: the
    // container below is still shown, and LoadRoomPicture ignores a null room.
    const Ptr<ExpansionMessage> room = FirstRoom();
    if (room && ExpansionMessage::IsDIY(room->id)) {
        LoadItemPicture(objectThumbnail, room);
    }
    SetActiveIfNotNull(noUpsellContainer, true);
    SetActiveIfNotNull(_sweepstakesContainer, IsSweepstakesRoom(room));
    LoadRoomPicture(roomImage, room);
}

void LTEExpiredView::Dismiss() {
    const Ref<HomeController> home = HomeController::Instance();
    if (home) {
        home->DecurseViews().DeactivateDecurseView(false);
    }
    const int64_t eventRoom = LTEExpansionID();
    const Ptr<LTE> current = PlayerLTE();
    // The player is moved out only if the current event has expired unpurchased with its room
    // unfinished. A finished room or a purchased event leaves them where they are. The switch
    // comes before the refresh, so the refresh already meets the new room.
    if (home && eventRoom > 0 && !UserRooms().IsExpansionDone(eventRoom) && current && current->IsExpired() &&
        !current->IsPurchased()) {
        home->SwitchToExpansion(UserRooms().ExpansionID(), false, nullptr, false, {}, true);
    }
    if (home) {
        home->Refresh(true, true);
    }
    HideDialog();
}

DESCRIBE(LTEEventDialog) {
    OPTIONAL_FIELD(_dialog);
}

// These widgets are optional, and the code that fills them tolerates each being null, so a
// template may leave some out.
DESCRIBE(LTEComingSoonView) {
    OPTIONAL_FIELD(timerText);
    OPTIONAL_FIELD(headerText);
    OPTIONAL_FIELD(roomImage);
    OPTIONAL_FIELD(itemImage);
    OPTIONAL_FIELD(clientImage);
    OPTIONAL_FIELD(sweepstakesContainer);
}

DESCRIBE(LTEPopupView) {
    OPTIONAL_FIELD(_ltCurrencyImage);
    OPTIONAL_FIELD(_roomImage);
    OPTIONAL_FIELD(itemImage);
    OPTIONAL_FIELD(_clientImage);
    OPTIONAL_FIELD(_ltCurrencyTimerText);
    OPTIONAL_FIELD(_nameText);
    OPTIONAL_FIELD(_descriptionText);
    OPTIONAL_FIELD(_twoPartText);
    OPTIONAL_FIELD(_confetti);
    OPTIONAL_FIELD(_nowText);
    OPTIONAL_FIELD(_sweepstakesContainer);
    OPTIONAL_FIELD(_closeButton);
    HANDLER(EnterPressed);
    HANDLER(Dismiss);
}

// One handler serves here, since closing is the only action this dialog offers.
DESCRIBE(LTEExpiredView) {
    OPTIONAL_FIELD(roomImage);
    OPTIONAL_FIELD(objectThumbnail);
    OPTIONAL_FIELD(noUpsellContainer);
    OPTIONAL_FIELD(_sweepstakesContainer);
    HANDLER(Dismiss);
}

} // namespace velmora
