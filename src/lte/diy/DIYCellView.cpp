/*
 * Shows one furniture event as a cell in a list, with its state marker, countdowns and thumbnail,
 * and shows rooms as cells in which a piece can be placed. Configuring an event cell stores the
 * event, loads its picture if the event changed, and then refreshes the markers, which may start a
 * countdown that refreshes the cell again when it runs out. Where a WorkshopEntryPart sits on the
 * same object, it takes over the refresh, the thumbnail and the answers about room and times. A
 * room cell works out its lock when configured, and a tap then either selects the room or explains
 * why it cannot be used.
 */
#include "lte/diy/DIYCellView.h"

#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerRooms.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/text/Unicode.h"
#include "home/rooms/RoomQueries.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/LTE.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYThumbnails.h"
#include "lte/diy/DIYWorkshop.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// Looked up at each call and null on a plain event cell, so callers must test it before falling
// back on _diy.
Ref<WorkshopEntryPart> DIYCellView::Part() const {
    return GetComponent<WorkshopEntryPart>();
}

void DIYCellView::Configure(const Ptr<LTE>& diy, bool diyUnavailable) {
    _diyUnavailable = diyUnavailable;
    // Two null events count as the same, so an empty cell that stays empty loads nothing.
    const bool sameEvent = (diy && _diy && diy->Equals(*_diy)) || (!diy && !_diy);
    if (!sameEvent) {
        _diy = diy;
        LoadThumbnail();
        if (const Ptr<ExpansionMessage> room = Expansion()) {
            GetGameObject()->SetName(room->name);
        }
    }
    // Runs for the same event too, since time, progress or availability may have changed since the
    // last call.
    Refresh();
}

Ptr<ExpansionMessage> DIYCellView::Expansion() const {
    if (const Ref<WorkshopEntryPart> part = Part()) {
        // The part's answer is final, even when it is null; _diy is not consulted after it.
        return part->Expansion();
    }
    return _diy ? _diy->Expansion() : nullptr;
}

Ref<FontController> DIYCellView::EventEndTimerLabel() const {
    const Ref<WorkshopEntryPart> part = Part();
    const Ref<FontController> own = part ? part->EventEndTimerLabel() : nullptr;
    // Unlike the room and the times, the label falls back on the cell's own when the part has
    // none.
    return own ? own : _diyCurrentTimerText;
}

bool DIYCellView::IsExpired() const {
    if (const Ref<WorkshopEntryPart> part = Part()) {
        return part->IsExpired();
    }
    return _diy && _diy->IsExpired();
}

int64_t DIYCellView::EventStartSecondsLeft() const {
    if (const Ref<WorkshopEntryPart> part = Part()) {
        return part->EventStartSecondsLeft();
    }
    // Turns negative once the event has started: a start at 1000 gives 60 at 940 and -5 at 1005. A
    // cell without an event gives 0.
    return _diy ? _diy->startTime - TimeUtils::ServerTimeNow() : 0;
}

int64_t DIYCellView::EventEndSecondsLeft() const {
    if (const Ref<WorkshopEntryPart> part = Part()) {
        return part->EventEndSecondsLeft();
    }
    return _diy ? _diy->endTime - TimeUtils::ServerTimeNow() : 0;
}

// Clears the previous marker first, so at most one of these states shows; Marker::None leaves them
// all hidden. The new icons are set apart from the marker and can accompany any of them.
void DIYCellView::ShowMarker(Marker marker, bool isNew) {
    HideMarkers();
    SetActiveIfNotNull(_newIcon, isNew);
    SetActiveIfNotNull(_newIconBehind, isNew);
    switch (marker) {
    case Marker::ComingSoon: SetActiveIfNotNull(_comingSoon, true); break;
    case Marker::Active: SetActiveIfNotNull(_active, true); break;
    case Marker::Expired: SetActiveIfNotNull(_expired, true); break;
    case Marker::Done: SetActiveIfNotNull(_complete, true); break;
    case Marker::None: break;
    }
}

// The new icons and _eligibleNoEvent are not in this list, so whoever changes the state must set
// those separately.
void DIYCellView::HideMarkers() {
    for (const Ref<GameObject>& marker :
         {_unlocked, _active, _expired, _complete, _comingSoon, _ineligible, _eligibleUnavailable}) {
        SetActiveIfNotNull(marker, false);
    }
}

void DIYCellView::Refresh() {
    if (const Ref<WorkshopEntryPart> part = Part()) {
        part->Refresh(*this);
        return;
    }
    if (_diyUnavailable) {
        RefreshUnavailable();
        return;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    // An event that has not started yet counts as new too; the icon goes at the end time or as
    // soon as the event is completed.
    const bool isNew = _diy && now < _diy->endTime && !_diy->IsCompleted();
    SetActiveIfNotNull(_newIcon, isNew);
    SetActiveIfNotNull(_newIconBehind, isNew);
    HideMarkers();
    if (!_diy) {
        return;
    }
    // The order settles overlaps: a completed event shows as complete whatever the time, and a
    // purchased one shows as unlocked only when it is neither upcoming nor active. What matches
    // none of these is expired.
    if (_diy->IsCompleted()) {
        SetActiveIfNotNull(_complete, true);
    } else if (now < _diy->startTime) {
        SetActiveIfNotNull(_comingSoon, true);
        StartComingSoonTimerOnce();
    } else if (_diy->IsActive()) {
        SetActiveIfNotNull(_active, true);
        const bool unlockEvent = _diy->IsUnlockEvent();
        SetActiveIfNotNull(_enableForUnlockEvent, unlockEvent);
        SetActiveIfNotNull(_disableForUnlockEvent, !unlockEvent);
        StartEventEndTimerOnce();
    } else if (_diy->IsPurchased()) {
        SetActiveIfNotNull(_unlocked, true);
    } else {
        SetActiveIfNotNull(_expired, true);
    }
}

void DIYCellView::RefreshUnavailable() {
    SetActiveIfNotNull(_newIcon, false);
    SetActiveIfNotNull(_newIconBehind, false);
    HideMarkers();
    SetActiveIfNotNull(_eligibleNoEvent, false);
    // The level comes first: a player below MinLevel sees the requirement whether or not there is
    // an event.
    if (PlayerLevel() < DIYManager::MinLevel) {
        SetActiveIfNotNull(_ineligible, true);
        SetTextIfNotNull(_diyIneligibleText, Localize("DIY_COLLECTION_CELL:INELIGIBLE", DIYManager::MinLevel));
        return;
    }
    // Without a _eligibleNoEvent object, a cell that has no event falls through to the general
    // unavailable marker, with its day count hidden.
    if (!_diy && _eligibleNoEvent) {
        SetActiveIfNotNull(_eligibleNoEvent, true);
        return;
    }
    SetActiveIfNotNull(_eligibleUnavailable, true);
    if (!_diyEligibleUnavailableText) {
        return;
    }
    // Three days give the plural text with 3, and one day has a text of its own. At 0, which also
    // stands for no event, the label is hidden and its old text does not matter.
    const int64_t days = _diy ? DIYWorkshop::DaysUntil(_diy->startTime) : 0;
    SetObjectActiveIfNotNull(_diyEligibleUnavailableText, days >= 1);
    if (days > 1) {
        _diyEligibleUnavailableText->SetText(Localize("TIME:DAYS", days));
    } else if (days == 1) {
        _diyEligibleUnavailableText->SetText(Localize("TIME:DAY", 1));
    }
}

void DIYCellView::StartComingSoonTimerOnce() {
    // Refresh() can run many times while the event is upcoming; the flag keeps it from starting a
    // second coroutine on the same label.
    if (!std::exchange(_comingSoonTimerStarted, true)) {
        // The coroutine waits a second before it first writes, so the label is filled here to
        // avoid showing stale text until then.
        SetTextIfNotNull(_diyComingSoonTimerText, TimeUtils::FormatTwoDigitDHMSString(EventStartSecondsLeft()));
        StartCoroutine(ComingSoonTimer());
    }
}

void DIYCellView::StartEventEndTimerOnce() {
    if (!std::exchange(_eventEndTimerStarted, true)) {
        // Goes through EventEndTimerLabel(), so the part's label is used when it has one.
        SetTextIfNotNull(EventEndTimerLabel(), TimeUtils::FormatTwoDigitDHMSString(EventEndSecondsLeft()));
        StartCoroutine(EventEndTimer());
    }
}

Routine DIYCellView::ComingSoonTimer() {
    while (true) {
        co_yield EpisodeView::WaitOneSecond();
        // Read afresh each second rather than counted down, so a late tick does not make the label
        // drift from the server's time.
        const int64_t left = EventStartSecondsLeft();
        // At 0 the start time has been reached and Refresh() no longer takes the coming-soon
        // branch, so the countdown can end here.
        if (left <= 0) {
            Refresh();
            co_return;
        }
        SetTextIfNotNull(_diyComingSoonTimerText, TimeUtils::FormatTwoDigitDHMSString(left));
    }
}

Routine DIYCellView::EventEndTimer() {
    while (true) {
        co_yield EpisodeView::WaitOneSecond();
        const int64_t left = EventEndSecondsLeft();
        // Zero is still written to the label; the cell changes only once the end has passed, so an
        // end at 1000 is acted on from 1001.
        if (left < 0) {
            Refresh();
            // Refresh() changes only the markers on a cell without a part. Loading again lets
            // ShownThumbnailImage() move the picture to the expired image.
            LoadThumbnail();
            co_return;
        }
        SetTextIfNotNull(EventEndTimerLabel(), TimeUtils::FormatTwoDigitDHMSString(left));
    }
}

void DIYCellView::LoadThumbnail() {
    if (const Ref<WorkshopEntryPart> part = Part()) {
        part->LoadThumbnail(*this);
        return;
    }
    if (!_diy || !_thumbnail) {
        return;
    }
    if (const Ptr<DIYItemMessage> item = DIYManager::CatalogueItem(_diy->DIYItem())) {
        LoadThumbnail(item);
    }
}

void DIYCellView::LoadThumbnail(const Ptr<DIYItemMessage>& item) {
    if (!item || !_thumbnail) {
        return;
    }
    // Noted before the picture arrives, so that Update() does not ask for the same drawing again
    // on each frame while a load is under way.
    _shownPiece = item;
    _shownDrawing = item->_thumbnailDrawings;
    const Ptr<ExpansionMessage> room = Expansion();
    // The bundled picture serves only a bundled room in which the player has no cells yet and
    // whose piece has no small picture stored. In all other cases the stored picture is shown or a
    // new one drawn, as the bundle cannot show what the player built.
    if ((room && UserRooms().GetExpansionCellCount(room->id) > 0) || DIYThumbnails::HasSmall(*item) || !room ||
        !room->IsBundled()) {
        CreateAndLoadDIYThumb(item);
        return;
    }
    DIYThumbnails::LoadFromBundle(item, true, Bind(this, [this, item](Ptr<Sprite> sprite) {
                                      // The bundle may yield no sprite; the piece is then drawn as
                                      // if its room were not bundled.
                                      if (!sprite) {
                                          CreateAndLoadDIYThumb(item);
                                          return;
                                      }
                                      SetThumbnails(sprite);
                                      DIYThumbnails::SaveThumbnailFromSprite(item, sprite, false);
                                  }));
}

void DIYCellView::Update() {
    // The entry is configured again with the same event as the list opens, but the piece may have been drawn anew since
    // its picture was loaded, as the player built it.
    if (_shownPiece && _shownPiece->_thumbnailDrawings != _shownDrawing) {
        // This stores the new drawing count as well, so each change leads to one reload.
        LoadThumbnail(_shownPiece);
    }
}

void DIYCellView::CreateAndLoadDIYThumb(const Ptr<DIYItemMessage>& item) {
    DIYThumbnails::ShowStoredOrDraw(item, true, Bind(this, &DIYCellView::SetThumbnails));
}

// Switches the two images so that only the one returned is active. A layout without an expired
// image keeps the normal one for an expired event; null comes back only when _thumbnail is
// missing.
Ref<Image> DIYCellView::ShownThumbnailImage() {
    if (!_thumbnail) {
        return nullptr;
    }
    if (IsExpired() && _thumbnailExpired) {
        SetObjectActiveIfNotNull(_thumbnail, false);
        SetObjectActiveIfNotNull(_thumbnailExpired, true);
        return _thumbnailExpired;
    }
    SetObjectActiveIfNotNull(_thumbnailExpired, false);
    SetObjectActiveIfNotNull(_thumbnail, true);
    return _thumbnail;
}

void DIYCellView::SetThumbnails(Ptr<Sprite> sprite) {
    if (!_thumbnail) {
        return;
    }
    // The image is chosen when the sprite arrives, not when it was requested, so an event that
    // expired in between gets the expired image. It cannot be null here, as _thumbnail was tested
    // above.
    const Ref<Image> chosen = ShownThumbnailImage();
    chosen->SetSprite(sprite);
    chosen->SetPreservesAspect(true);
}

void DIYRoomCellView::Configure(const Ref<DIYEpisodeCellView>& view, const Ptr<ExpansionMessage>& expansion,
                                int index) {
    _episodeCellView = view;
    _index = index;
    // The view and index are stored before this test, so a cell without a room keeps its earlier
    // name, picture and lock.
    if (!view || !expansion) {
        return;
    }
    SetTextIfNotNull(_roomName, Unicode::ToUpper(Name(*expansion)));
    SetActiveIfNotNull(_highlight, index == view->SelectedRoomIndex());
    const Ptr<DIYItemMessage> item = view->DIYItem();
    // The room is open when at least one completed cell accepts the category of the piece; without
    // a piece it is locked.
    const bool anyReady = item && std::ranges::any_of(expansion->cells, [&item](const auto& entry) {
                              const Ptr<CellMessage>& cell = entry.second;
                              return cell && Completed(*cell) && cell->HasCustomCategory(item->category);
                          });
    SetActiveIfNotNull(_locked, !anyReady);
    // Stopping the coroutine skips its last step, so the tooltip has to be hidden by hand, or a
    // cell set up again would keep the old one.
    _tooltip.Stop();
    SetActiveIfNotNull(_toolTip, false);
    view->LoadSprite(_thumbnail, expansion);
}

// The lock is kept only as the active state of its object, so a layout without that object counts
// as unlocked.
bool DIYRoomCellView::IsLocked() const {
    return _locked && _locked->ActiveSelf();
}

bool DIYRoomCellView::TooltipShown() const {
    return _tooltip.IsRunning();
}

// When the piece can be placed, a tap on an open room selects it and a tap on a locked one does
// nothing. Otherwise the tooltip says whether the piece has still to be claimed or earned.
void DIYRoomCellView::Select() {
    if (!_episodeCellView) {
        return;
    }
    if (_episodeCellView->CanPlaceItem()) {
        if (!IsLocked()) {
            _episodeCellView->DIYRoomSelected(_index);
        }
        return;
    }
    // A tap while the tooltip shows is ignored, so its text and closing time stay as they were.
    if (!_tooltipText || _tooltip.IsRunning()) {
        return;
    }
    _tooltipText->SetText(Localize(_episodeCellView->CanClaim() ? "SEASON_PASS:EPISODE:ROOM_CELL_TOOLTIP_CLAIM"
                                                                : "SEASON_PASS:EPISODE:ROOM_CELL_TOOLTIP_EARN"));
    _tooltip = StartCoroutine(ShowTooltip());
}

// The running coroutine doubles as the sign that the tooltip is up: Select() and TooltipShown()
// both ask its handle.
Routine DIYRoomCellView::ShowTooltip() {
    SetActiveIfNotNull(_toolTip, true);
    co_yield WaitForSeconds(kTooltipSeconds);
    SetActiveIfNotNull(_toolTip, false);
}

// Every object here is optional, as layouts differ in what they contain; code that uses one must
// go on testing it for null.
DESCRIBE(DIYCellView) {
    OPTIONAL_FIELD(_thumbnail);
    OPTIONAL_FIELD(_thumbnailExpired);
    OPTIONAL_FIELD(_newIcon);
    OPTIONAL_FIELD(_newIconBehind);
    OPTIONAL_FIELD(_comingSoon);
    OPTIONAL_FIELD(_active);
    OPTIONAL_FIELD(_unlocked);
    OPTIONAL_FIELD(_expired);
    OPTIONAL_FIELD(_complete);
    OPTIONAL_FIELD(_ineligible);
    OPTIONAL_FIELD(_eligibleUnavailable);
    OPTIONAL_FIELD(_eligibleNoEvent);
    OPTIONAL_FIELD(_enableForUnlockEvent);
    OPTIONAL_FIELD(_disableForUnlockEvent);
    OPTIONAL_FIELD(_diyComingSoonTimerText);
    OPTIONAL_FIELD(_diyCurrentTimerText);
    OPTIONAL_FIELD(_diyIneligibleText);
    OPTIONAL_FIELD(_diyEligibleUnavailableText);
}

DESCRIBE(DIYRoomCellView) {
    OPTIONAL_FIELD(_roomName);
    OPTIONAL_FIELD(_thumbnail);
    OPTIONAL_FIELD(_locked);
    OPTIONAL_FIELD(_highlight);
    OPTIONAL_FIELD(_toolTip);
    OPTIONAL_FIELD(_tooltipText);
    HANDLER(Select);
}

} // namespace velmora
