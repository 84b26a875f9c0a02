/*
 * Shows one workshop card and switches it between its subjects: an event, a piece of furniture, a
 * coming unlock, or nothing available. Setup stores the subject in members and ConfigureItem draws
 * it: ConfigureItemDefaultStates puts the widgets into a known state, then one branch turns on
 * what the subject needs. Time leads back to the same path, since the end timer and the countdowns
 * that ask for a redraw finish in ConfigureItem and LoadAssetBundle. Thumbnails arrive separately
 * through SetThumbnail. The place and enter buttons hand over to the episode view.
 */
#include "lte/diy/DIYEpisodeCellView.h"

#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/text/Unicode.h"
#include "home/rooms/RoomQueries.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "lte/LTE.h"
#include "lte/LTEEventDialogs.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYThumbnails.h"
#include "lte/diy/DIYWorkshop.h"
#include "lte/diy/WorkshopCardPart.h"
#include "lte/diy/WorkshopSeasons.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// Writes the days until an event into a label: "in 2 days", "tomorrow"; hides it for less than a day.
void WriteDays(const Ref<FontController>& label, int64_t days) {
    SetObjectActiveIfNotNull(label, days >= 1);
    if (days > 1) {
        SetTextIfNotNull(label, Localize("DIY:EPISODE_UNLOCKED:UNLOCKED_TEXT_PLURAL", days));
    } else if (days == 1) {
        SetTextIfNotNull(label, Localize("DIY:EPISODE_UNLOCKED:UNLOCKED_TEXT_SINGULAR", 1));
    }
}

} // namespace

void DIYEpisodeCellView::Awake() {
    _layout = GetComponent<LayoutElement>();
    _parts = GetComponents<WorkshopCardPart>();
}

void DIYEpisodeCellView::OnDisable() {
    DisposeLists();
}

// Stores every input before ConfigureItem runs, because the configuring methods read members only.
// Callers pass members such as _view by reference, so each member must be assigned straight from
// its argument; clearing one first would empty the argument too.
void DIYEpisodeCellView::Setup(const Ref<EpisodeView>& view, const Ptr<ExpansionMessage>& expansion,
                               const Ptr<LTE>& diy, int part, int64_t previousDIYPlacementExpansionId,
                               const Ptr<SeasonPassEventMessage>& seasonPassEvent, int64_t diyItemId) {
    _view = view;
    _selectedDIY = diy;
    _part = part;
    _seasonPass = seasonPassEvent;
    // An event's own piece takes precedence: a diy whose DIYItem() is 12 gives 12 even if
    // diyItemId is 40.
    _diyItemId = diy ? diy->DIYItem() : diyItemId;
    _previousDIYPlacementExpansionId = previousDIYPlacementExpansionId;
    _expansion = expansion;
    _diyUnavailableViewSelected = false;
    ConfigureItem();
    ConfigureHints();
    // Comes after ConfigureItem, which may have shown _completed; it is hidden again before the
    // animation plays.
    if (_expansion && _view && _view->DefaultEpisodeID == _expansion->id) {
        SetActiveIfNotNull(_completed, false);
        _view->StopMovement();
        PlayCompletedAnimation();
    }
}

// Redraws the whole card from the stored members, so it can be called again whenever time changes
// the state. A selected event comes first. Otherwise the parts are asked in order and any_of stops
// at the first whose Show returns true: with three parts, a true from the second means the third
// is not asked. If none answers, the piece is shown as owned. The row is filled last in every
// case.
void DIYEpisodeCellView::ConfigureItem() {
    ConfigureItemGeneral();
    if (_selectedDIY) {
        ConfigureItemLTE();
    } else if (!std::ranges::any_of(_parts,
                                    [this](const Ref<WorkshopCardPart>& part) { return part && part->Show(*this); })) {
        ConfigureDIYItemMessage();
    }
    PopulateDIYs();
}

// Sets the baseline on which the state methods switch only what differs. A widget that one state
// turns on and nothing resets would stay visible in the next state, so new ones belong in these
// lists or in a part's Hide. Both view flags are cleared as well, so a caller that needs one sets
// it afterwards.
void DIYEpisodeCellView::ConfigureItemDefaultStates() {
    _diyUnavailableViewSelected = false;
    _diyUnlockViewSelected = false;
    // Without this, a timer from the previous state would go on writing time left and later force
    // a redraw.
    _eventEndTimer.Stop();
    for (const Ref<GameObject>& shown : {_info, _roomSelector, _restoreTextObject, _infoPanel}) {
        SetActiveIfNotNull(shown, true);
    }
    SetObjectActiveIfNotNull(_descriptionText, true);
    for (const Ref<GameObject>& hidden :
         {_completed, _expired, _locked, _activeContainer, _newBanner, _placeTextObject, _expiryTimer, _countdown,
          _newTag, _expired1Part, _unlockedContainer, _checkmark1Part, _customLabelContainer, _diyIneligibleContainer,
          _diyEligibleContainer, _diyUnlockInProgress, _diyUnlockComingSoon, _premiumLabelContainer,
          _seasonPassOwnedContainer}) {
        SetActiveIfNotNull(hidden, false);
    }
    for (const Ref<WorkshopCardPart>& part : _parts) {
        if (part) {
            part->Hide();
        }
    }
    SetObjectActiveIfNotNull(_placeButton, false);
    SetObjectActiveIfNotNull(_enterButton, false);
    SetObjectActiveIfNotNull(_loadingSlider, false);
    ShowFirstPartOnly();
    const bool customOptions = DIYManager::IsDIYCustomOptions();
    if (customOptions) {
        SetActiveIfNotNull(_customSlotText, true);
    }
    SetActiveIfNotNull(_customSlotTextComplete, customOptions);
    SetActiveIfNotNull(_hiddenContainersWhenDIYUnavailable, true);
}

void DIYEpisodeCellView::ConfigureItemGeneral() {
    ConfigureItemDefaultStates();
    ShowLocation();
    // Rebuilt on every redraw because ConfigureItemLTE appends a part suffix to _cachedName;
    // without the reset, each redraw would add another one.
    _cachedName = ExpansionName();
    SetShownText(_nameText, _cachedName);
    SetShownText(_nameText3D, _cachedName);
    SetShownText(_descriptionText, ExpansionDescription());
    ConfigureLocked();
}

void DIYEpisodeCellView::ConfigureLocked() {
    SetTextIfNotNull(_levelUnlockText, Localize("DIY:EPISODE_LOCKED:UNLOCK_TEXT_FORMAT", DIYManager::MinLevel));
}

// Draws the level text alone and fetches the layout itself, so it relies on neither Awake nor
// Setup.
void DIYEpisodeCellView::SetupLocked(const Ref<EpisodeView>& view) {
    _view = view;
    _layout = GetComponent<LayoutElement>();
    ConfigureLocked();
}

// The event's name is used only while the LTE gate is open and an event is selected; otherwise the
// room's ordinary name is. No room gives an empty string.
std::string DIYEpisodeCellView::ExpansionName() const {
    if (!_expansion) {
        return {};
    }
    if (LTEGates::IsLTE() && _selectedDIY) {
        return Unicode::ToUpper(NameLTE(*_expansion));
    }
    return Unicode::ToUpper(Name(*_expansion));
}

std::string DIYEpisodeCellView::ExpansionDescription() const {
    return _expansion ? Description(*_expansion) : std::string();
}

// Requires _selectedDIY. The states are tested in the order done, upcoming, locked, ended but
// purchased, ended, running. Completion is tested before the dates, so a finished room stays
// marked as completed after its event has ended.
void DIYEpisodeCellView::ConfigureItemLTE() {
    SetActiveIfNotNull(_customLabelContainer, DIYWorkshop::HasRewardedFurnitureToShow());
    const int64_t now = TimeUtils::ServerTimeNow();
    const Ptr<LTE> upcoming = LTEManager::Instance().UpcomingDIY();
    if (UserRooms().IsExpansionDone(_selectedDIY->expansionId)) {
        SetActiveIfNotNull(_completed, true);
        SetActiveIfNotNull(_checkmark1Part, true);
        ShowFirstOverlay();
        SetEnterButtonInteractable(true);
        if (DIYManager::IsDIYCustomOptions()) {
            SetActiveIfNotNull(_restoreTextObject, false);
            SetActiveIfNotNull(_placeTextObject, true);
        } else {
            SetObjectActiveIfNotNull(_enterButton, true);
        }
        HideEventDetails();
    } else if (now < _selectedDIY->startTime && upcoming && upcoming->Equals(*_selectedDIY)) {
        // Only the event that the manager names as upcoming gets a countdown. One that starts
        // later, or a null upcoming, falls through to the locked state.
        SetActiveIfNotNull(_info, false);
        SetActiveIfNotNull(_countdown, true);
        SetActiveIfNotNull(_newBanner, true);
        ShowComingSoonCountdown(_selectedDIY->startTime, true);
    } else if (now < _selectedDIY->startTime) {
        SetActiveIfNotNull(_locked, true);
    } else if (_selectedDIY->endTime - now < 1 && _selectedDIY->IsPurchased()) {
        // An event counts as ended once endTime - now is below 1: with endTime 1000 it still runs
        // at 999 and has ended at 1000. A purchased one can still be entered after that.
        SetObjectActiveIfNotNull(_enterButton, true);
        SetEnterButtonInteractable(true);
        SetActiveIfNotNull(_unlockedContainer, true);
        HideEventDetails();
    } else if (_selectedDIY->endTime - now < 1) {
        SetActiveIfNotNull(_expired, true);
        SetActiveIfNotNull(_expired1Part, true);
        ShowFirstOverlay();
        HideEventDetails();
    } else {
        for (const Ref<GameObject>& shown : {_expiryTimer, _activeContainer, _newBanner, _newTag}) {
            SetActiveIfNotNull(shown, true);
        }
        SetObjectActiveIfNotNull(_ltCurrencyImage, true);
        SetObjectActiveIfNotNull(_ltCurrencyTimerText, true);
        StartEventEndTimer();
        SetObjectActiveIfNotNull(_enterButton, true);
        // The button stays visible for a part that is not open yet, but it cannot be pressed.
        SetEnterButtonInteractable(_selectedDIY->IsPartOpen(_part));
        // A one-part event keeps the plain name. For part 2 of 3, a colon and the localized text
        // made from 2 and 3 are appended.
        if (_selectedDIY->TotalParts() > 1) {
            _cachedName += Concat(": ", Localize("LTE:PARTS", _part, _selectedDIY->TotalParts()));
            SetShownText(_nameText, _cachedName);
            SetShownText(_nameText3D, _cachedName);
        }
        SetActiveIfNotNull(_diyUnlockInProgress, _selectedDIY->IsUnlockEvent());
    }
    if (_ltCurrencyImage) {
        velmora::LoadSprite(_ltCurrencyImage, _selectedDIY->CurrencyImagePath());
    }
}

void DIYEpisodeCellView::SetupComingSoon(const Ref<EpisodeView>& view) {
    _view = view;
    _layout = GetComponent<LayoutElement>();
    // A player below MinLevel, or one with a DIY to show, gets no day count: the next event is not
    // looked up and days stays 0.
    const bool noCount = PlayerLevel() < DIYManager::MinLevel || DIYWorkshop::DIYToShow();
    const Ptr<LTE> next = noCount ? nullptr : LTEManager::Instance().FindNextDIY();
    SetObjectActiveIfNotNull(_comingSoonText, next != nullptr);
    const int64_t days = next ? DIYWorkshop::DaysUntil(next->startTime) : 0;
    if (next) {
        // Overrides the visibility set above: an event less than a day away hides the label again,
        // and the header uses the text without _TOP. At two days the label gets 2 and the header
        // uses _TOP.
        WriteDays(_comingSoonText, days);
    }
    SetTextIfNotNull(_subHeaderText, Localize(days >= 1 ? "DIY:EPISODE_UNLOCKED:UNLOCKED_TEXT_TOP"
                                                        : "DIY:EPISODE_UNLOCKED:UNLOCKED_TEXT"));
}

// The default states have to come first, as they show the room selector, info panel and restore
// text that are hidden here. The room pictures all get one fixed image, and the thumbnail stays
// hidden until SetThumbnail receives a sprite.
void DIYEpisodeCellView::SetupNoDIYSelected() {
    ConfigureItemDefaultStates();
    for (const Ref<GameObject>& hidden : {_roomSelector, _infoPanel, _restoreTextObject, _placeTextObject}) {
        SetActiveIfNotNull(hidden, false);
    }
    SetObjectActiveIfNotNull(_enterButton, false);
    SetObjectActiveIfNotNull(_placeButton, false);
    SetActiveIfNotNull(_partContainers, false);
    for (const Ref<Image>& image : _roomImages) {
        velmora::LoadSprite(image, kSeasonPassRoomImage);
    }
    velmora::LoadSprite(_roomCompleteImage, kSeasonPassRoomImage);
    SetObjectActiveIfNotNull(_characterImage, false);
}

// The selected event, season and room keep their earlier values; only the view is replaced.
void DIYEpisodeCellView::SetupDIYUnlock(const Ref<EpisodeView>& view, int64_t startTime) {
    _view = view;
    RefreshDIYUnlock(startTime);
    PopulateDIYs();
    ConfigureHints();
}

void DIYEpisodeCellView::RefreshDIYUnlock(int64_t startTime) {
    SetupNoDIYSelected();
    // Set after SetupNoDIYSelected, whose default states clear this flag.
    _diyUnlockViewSelected = true;
    SetActiveIfNotNull(_diyUnlockComingSoon, true);
    SetActiveIfNotNull(_countdown, true);
    // Passing false keeps the end of the count from running ConfigureItem, which would replace the
    // unlock view with a state drawn from the stored members.
    ShowComingSoonCountdown(startTime, false);
}

// Clears the season, piece and room so that nothing of an earlier Setup lingers, and keeps only
// diy as the selection. diy may be null: the days are then 0 and WriteDays hides the label.
void DIYEpisodeCellView::SetupDIYUnavailable(const Ref<EpisodeView>& view, const Ptr<LTE>& diy) {
    _view = view;
    _selectedDIY = diy;
    _seasonPass = nullptr;
    _diyItemId = 0;
    _previousDIYPlacementExpansionId = 0;
    _expansion = nullptr;
    _layout = GetComponent<LayoutElement>();
    SetupNoDIYSelected();
    _diyUnavailableViewSelected = true;
    if (PlayerLevel() < DIYManager::MinLevel) {
        SetActiveIfNotNull(_diyIneligibleContainer, true);
    } else {
        SetActiveIfNotNull(_diyEligibleContainer, true);
        if (_diyEligibleText) {
            WriteDays(_diyEligibleText, diy ? DIYWorkshop::DaysUntil(diy->startTime) : 0);
        }
    }
    // Has to follow SetupNoDIYSelected, whose default states turn these containers on.
    SetActiveIfNotNull(_hiddenContainersWhenDIYUnavailable, false);
    PopulateDIYs();
}

// Without the timer label no countdown starts, so no redraw follows at the start time either.
void DIYEpisodeCellView::ShowComingSoonCountdown(int64_t startTime, bool reconfigureWhenDone) {
    if (!_ltComingSoonTimerText) {
        return;
    }
    const auto format = [](int seconds) { return LTEManager::Instance().GetComingSoonText(seconds); };
    // A start time already past is raised to 0: a start of 500 at time 520 would otherwise give
    // -20.
    const int64_t left = std::max<int64_t>(startTime - TimeUtils::ServerTimeNow(), 0);
    _ltComingSoonTimerText->SetupCountdown(
        left, format, {},
        reconfigureWhenDone ? Bind(this, &DIYEpisodeCellView::OnComingSoonTimerComplete) : Action<>{});
}

void DIYEpisodeCellView::OnComingSoonTimerComplete() {
    ConfigureItem();
    LoadAssetBundle();
}

// Waits one frame so that EventEndTimer has returned before ConfigureItem stops _eventEndTimer.
// This routine's own handle is not stored there, so that stop does not reach it.
Routine DIYEpisodeCellView::ReconfigureNextFrame() {
    co_yield NextFrame();
    OnComingSoonTimerComplete();
}

// The old timer is stopped before its handle is replaced; otherwise it could no longer be stopped
// and two routines would write the same labels.
void DIYEpisodeCellView::StartEventEndTimer() {
    _eventEndTimer.Stop();
    _eventEndTimer = StartCoroutine(EventEndTimer());
}

Routine DIYEpisodeCellView::EventEndTimer() {
    while (true) {
        // Read again on each tick, from the event if one is selected and otherwise from the
        // season, so the timer follows a change of subject.
        const int64_t end = _selectedDIY  ? _selectedDIY->endTime
                            : _seasonPass ? WorkshopSeasons::EndTime(*_seasonPass)
                                          : TimeUtils::ServerTimeNow();
        const int64_t remaining = end - TimeUtils::ServerTimeNow();
        // Strictly below zero, so the count can reach 0 on screen: with an end of 1000, a tick at
        // 1000 still writes the label and one at 1001 redraws. By then ConfigureItemLTE treats the
        // event as ended and does not start the timer again.
        if (remaining < 0) {
            // The new configuration stops this timer; it ends here first.
            StartCoroutine(ReconfigureNextFrame());
            co_return;
        }
        const std::string text = TimeUtils::FormatTwoDigitDHMSString(remaining);
        SetTextIfNotNull(_ltCurrencyTimerText, text);
        // The parts receive the same text as the event's label, so they can show the time left
        // without a timer of their own.
        for (const Ref<WorkshopCardPart>& part : _parts) {
            if (part) {
                part->ShowTimeLeft(text);
            }
        }
        co_yield EpisodeView::WaitOneSecond();
    }
}

bool DIYEpisodeCellView::CanClaim() const {
    return _seasonPass && WorkshopSeasons::CanClaim(*_seasonPass, _diyItemId);
}

void DIYEpisodeCellView::ShowRewardedPiece() {
    SetActiveIfNotNull(_premiumLabelContainer, true);
    SetActiveIfNotNull(_restoreTextObject, false);
    SetActiveIfNotNull(_placeTextObject, false);
    SetObjectActiveIfNotNull(_enterButton, false);
    SetObjectActiveIfNotNull(_placeButton, false);
}

void DIYEpisodeCellView::ShowOwnedState() {
    SetActiveIfNotNull(_seasonPassOwnedContainer, true);
    SetActiveIfNotNull(_placeTextObject, true);
    SetObjectActiveIfNotNull(_placeButton, true);
}

// The order matters: ShowRewardedPiece hides the place text and button, and ShowOwnedState shows
// them again. The restore text and the enter button stay hidden.
void DIYEpisodeCellView::ConfigureDIYItemMessage() {
    ShowRewardedPiece();
    ShowOwnedState();
}

// Swaps the info block for the countdown. When the count ends, the card is configured again and
// its pictures are reloaded.
void DIYEpisodeCellView::ShowComingSoon(int64_t startTime) {
    SetActiveIfNotNull(_info, false);
    SetActiveIfNotNull(_countdown, true);
    SetActiveIfNotNull(_newBanner, true);
    ShowComingSoonCountdown(startTime, true);
}

Ptr<DIYItemMessage> DIYEpisodeCellView::DIYItem() const {
    return DIYManager::CatalogueItem(_diyItemId);
}

Ptr<DIYItemMessage> DIYEpisodeCellView::CatalogueItem(int64_t diyItemId) const {
    return DIYManager::CatalogueItem(diyItemId);
}

// Calls Setup with no event, so the given id becomes _diyItemId unchanged.
void DIYEpisodeCellView::SetUpGivenPiece(const Ptr<ExpansionMessage>& room, const Ptr<SeasonPassEventMessage>& season,
                                         int64_t diyItemId) {
    Setup(_view, room, nullptr, 1, 0, season, diyItemId);
}

// Asks about ownership only; the chosen room is checked in PlaceButtonPressed.
bool DIYEpisodeCellView::CanPlaceItem() const {
    return DIYManager::Instance().UserOwnsDIYItem(_diyItemId);
}

void DIYEpisodeCellView::SetPlaceButtonText(const std::string& text) {
    if (_placeButton && _placeButtonText) {
        _placeButtonText->SetText(text);
    }
}

bool DIYEpisodeCellView::PlaceButtonInteractable() const {
    return _placeButton && _placeButton->Interactable();
}

// Reads the state in the hierarchy, so a button that is switched on under a hidden parent counts
// as not shown.
bool DIYEpisodeCellView::PlaceButtonShown() const {
    return _placeButton && _placeButton->GetGameObject()->ActiveInHierarchy();
}

void DIYEpisodeCellView::SetEnterButtonEnabled(bool enabled) {
    if (_enterButtonText) {
        _enterButtonText->SetEnabled(enabled);
    }
}

void DIYEpisodeCellView::PlaceButtonPressed() {
    // With three rooms, indexes 0 to 2 go on; -1 or 3 does nothing.
    if (_selectedRoomIndex < 0 || _selectedRoomIndex >= std::ssize(_rooms) || !_view) {
        return;
    }
    const Ptr<ExpansionMessage> room = _rooms[size_t(_selectedRoomIndex)];
    Ptr<DIYItemMessage> item = _selectedDIY ? DIYManager::CatalogueItem(_selectedDIY->DIYItem()) : nullptr;
    if (!item) {
        item = DIYItem();
    }
    // The award is given before the view takes over. The static_cast checks nothing at run time:
    // it relies on an event whose piece is kFirstDIYRoom being a DIY, so that test must stay in
    // front of it.
    if (_selectedDIY && _selectedDIY->IsCompleted() && _selectedDIY->DIYItem() == DIY::kFirstDIYRoom) {
        DIYManager::Instance().GiveDIYAward(static_cast<const DIY&>(*_selectedDIY), 1);
    }
    _view->EnterPressed(this, room, item);
}

// Settles which event the player is in before entering. A newly started event wins; if none was
// started, the selected one is set only when the player has no event, so an existing one is not
// replaced. The null room and item set this call apart from PlaceButtonPressed, which passes the
// chosen room.
void DIYEpisodeCellView::PressedEnterButton() {
    if (_selectedDIY) {
        if (const Ptr<LTE> started = LTEManager::Instance().StartNextDIY()) {
            SetLTEExpansionID(started->expansionId);
            SetPlayerLTE(started);
        } else if (!PlayerLTE()) {
            SetLTEExpansionID(_selectedDIY->expansionId);
            SetPlayerLTE(_selectedDIY);
        }
    }
    if (_view) {
        _view->EnterPressed(this, nullptr, nullptr);
    }
}

void DIYEpisodeCellView::PressedUnlockButton() {
    if (_selectedDIY && _view) {
        LTEExpiredView::Present(_selectedDIY, {});
    }
}

void DIYEpisodeCellView::PressedLockedButton() {
    if (_selectedDIY && _view) {
        _view->LockedPressed(true);
    }
}

// Chooses the source of the thumbnail, then loads the room pictures. Without an event, the piece's
// first thumbnail is used. With one, the stored or drawn thumbnail is used if the room has cells,
// a large thumbnail exists, or there is no bundled room; otherwise the bundle is tried.
void DIYEpisodeCellView::LoadAssetBundle() {
    SetActiveIfNotNull(_loadingShadowOverlay, true);
    Ptr<DIYItemMessage> item = _selectedDIY ? DIYManager::CatalogueItem(_selectedDIY->DIYItem()) : nullptr;
    if (!item) {
        item = DIYItem();
    }
    if (item) {
        if (!_selectedDIY) {
            DIYThumbnails::LoadFirstThumbnail(item, false, Bind(this, &DIYEpisodeCellView::SetThumbnail));
        } else if ((_expansion && UserRooms().GetExpansionCellCount(_expansion->id) > 0) ||
                   DIYThumbnails::HasLarge(*item) || !_expansion || !_expansion->IsBundled()) {
            CreateAndLoadDIYThumb(item);
        } else {
            // If the bundle yields no sprite, the stored or drawn thumbnail takes over. A sprite
            // that does arrive is shown and then saved.
            DIYThumbnails::LoadFromBundle(item, false, Bind(this, [this, item](Ptr<Sprite> sprite) {
                                              if (!sprite) {
                                                  CreateAndLoadDIYThumb(item);
                                                  return;
                                              }
                                              SetThumbnail(sprite);
                                              DIYThumbnails::SaveThumbnailFromSprite(item, sprite, true);
                                          }));
        }
    }
    ShowRoomArt();
    SetActiveIfNotNull(_loadingShadowOverlay, false);
}

void DIYEpisodeCellView::ShowRoomArt() {
    if (!_expansion) {
        return;
    }
    // Works on a copy, since adding the complete image to _roomImages itself would make that list
    // longer on every call.
    std::vector<Ref<Image>> images = _roomImages;
    if (_roomCompleteImage) {
        images.push_back(_roomCompleteImage);
    }
    RoomPicture::Load(images, _expansion);
}

void DIYEpisodeCellView::CreateAndLoadDIYThumb(const Ptr<DIYItemMessage>& item) {
    DIYThumbnails::ShowStoredOrDraw(item, false, Bind(this, &DIYEpisodeCellView::SetThumbnail));
}

// A null sprite leaves the current picture as it is. The image is activated here because
// SetupNoDIYSelected hides it.
void DIYEpisodeCellView::SetThumbnail(Ptr<Sprite> sprite) {
    if (!_characterImage || !sprite) {
        return;
    }
    SetObjectActiveIfNotNull(_characterImage, true);
    _characterImage->SetSprite(sprite);
    _characterImage->SetPreservesAspect(true);
    _characterImage->SetType(ImageType::Simple);
}

// Where the methods above use one of these optional fields, they go through a null-tolerant helper
// or test it first, as SetThumbnail does with its image. New uses need the same care.
DESCRIBE(DIYEpisodeCellView) {
    OPTIONAL_FIELD(_comingSoonText);
    OPTIONAL_FIELD(_levelUnlockText);
    OPTIONAL_FIELD(_subHeaderText);
    OPTIONAL_FIELD(_diyEligibleText);
    OPTIONAL_FIELD(_ltComingSoonTimerText);
    OPTIONAL_FIELD(_activeContainer);
    OPTIONAL_FIELD(_newBanner);
    OPTIONAL_FIELD(_customSlotText);
    OPTIONAL_FIELD(_customSlotTextComplete);
    OPTIONAL_FIELD(_restoreTextObject);
    OPTIONAL_FIELD(_placeTextObject);
    OPTIONAL_FIELD(_roomSelector);
    OPTIONAL_FIELD(_infoPanel);
    OPTIONAL_FIELD(_diyUnlockComingSoon);
    OPTIONAL_FIELD(_diyUnlockInProgress);
    OPTIONAL_FIELD(_customLabelContainer);
    OPTIONAL_FIELD(_diyIneligibleContainer);
    OPTIONAL_FIELD(_diyEligibleContainer);
    OPTIONAL_FIELD(_placeButton);
    OPTIONAL_FIELD(_placeButtonText);
    OPTIONAL_FIELD(_hiddenContainersWhenDIYUnavailable);
    OPTIONAL_FIELD(_premiumLabelContainer);
    OPTIONAL_FIELD(_seasonPassOwnedContainer);
    OPTIONAL_FIELD(_seasonPassFurnitureCollectTutorialContainer);
    OPTIONAL_FIELD(_seasonPassFurnitureCollectTutorialLabel);
    OPTIONAL_FIELD(_seasonPassStudioCollectionTutorialContainer);
    OPTIONAL_FIELD(_seasonPassStudioCollectionPostDIYTutorialContainer);
    OPTIONAL_FIELD(_seasonPassStudioCollectionPostDIYTutorialContainer2);
    OPTIONAL_FIELD(_seasonPassPlacementCollectionTutorialContainer);
    OPTIONAL_FIELD(_seasonPassPlacementRoomsListTutorialContainer);
    OPTIONAL_FIELD(_seasonPassPlacementNoRoomsListTutorialContainer);
    OPTIONAL_FIELD(_seasonPassPlacementNoRoomsButtonTutorialContainer);
    OPTIONAL_FIELD(_seasonPassPlacementNoRoomsEndDialogTutorialContainer);
    OPTIONAL_FIELD(_collectionDIYTutorialContainer);
    OPTIONAL_FIELD(_collectionDIYTutorialContainerPostSeasonPass);
    OPTIONAL_FIELD(_enterDIYTutorialContainer);
    OPTIONAL_FIELD(_DIYPlacementTutorialContainer1);
    OPTIONAL_FIELD(_DIYPlacementTutorialContainer2);
    OPTIONAL_FIELD(_DIYUnlockTutorialContainer);
    OPTIONAL_FIELD(_diySelectorScrollRect);
    OPTIONAL_FIELD(_diySelectorBoundingContainer);
    OPTIONAL_FIELD(_diyCellTemplate);
    OPTIONAL_FIELD(_roomSelectorScrollRect);
    OPTIONAL_FIELD(_roomSelectorScrollBar);
    OPTIONAL_FIELD(_roomSelectorBoundingContainer);
    OPTIONAL_FIELD(_roomCellTemplate);
    HANDLER(PlaceButtonPressed);
    HANDLER(PressedUnlockButton);
    HANDLER(ScrollBarScroll);
    HANDLER(DIYTutorialStep2);
    HANDLER(HandleSeasonPassFurnitureCollectTutorialTapped);
    HANDLER(HandleSeasonPassStudioCollectionTutorialTapped);
    HANDLER(HandleSeasonPassStudioCollectionTutorial2Tapped);
    HANDLER(HandleSeasonPassPlacementCollectionTutorialTapped);
    HANDLER(HandleSeasonPassPlacementRoomsListTutorialTapped);
    HANDLER(HandleSeasonPassPlacementNoRoomsListTutorialTapped);
    HANDLER(HandleSeasonPassPlacementNoRoomsButtonTutorialTapped);
    HANDLER(HandleSeasonPassPlacementNoRoomsEndDialogTutorialTapped);
    HANDLER(ContinueDIYPlacementTutorial);
    HANDLER(HandleDIYUnlockTutorialStep1Tapped);
    HANDLER(HandleDIYUnlockTutorialStep2Tapped);
}

} // namespace velmora
