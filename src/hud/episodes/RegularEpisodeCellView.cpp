/*
 * Draws the card of one room in the list and passes its presses to the view. Setup ties the card
 * to a view and a room, ConfigureItem works out the cached texts, the lock state and the progress,
 * and RefreshItemOnScroll reacts to the card being selected or not. The view changes the size
 * through TweenToSize and the texts through RefreshVisibleText, while the button handlers go back
 * to its CellTapped, EnterPressed and LockedPressed. The cached strings are the source of what the
 * labels show, so they must be filled before a refresh.
 */
#include "hud/episodes/RegularEpisodeCellView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "home/rooms/RoomQueries.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"
#include "services/audio/AudioController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kCompletedTrigger[] = "Completed";
constexpr char kCompleteSound[] = "sound/sfx/sfx_episode_complete/sfx_episode_complete.wav";
constexpr float kSoundVolume = 0.75f;
/// A download that has not begun is asked for again after this long.
constexpr float kDownloadRetrySeconds = 10;
/// What a text far from the viewport shows, so that it keeps its line.
constexpr std::string_view kBlank = " ";

// An id below 1 means that a part doesn't exist; it counts as not done, which ConfigureState
// relies on when it tests the parts from the last to the first.
bool IsDone(int64_t expansionId) {
    return expansionId >= 1 && UserRooms().IsExpansionDone(expansionId);
}

float Completion(int64_t expansionId) {
    return expansionId >= 1 ? UserCells().PercentOfExpansionDone(expansionId) : 0;
}

} // namespace

void RegularEpisodeCellView::SetShownText(const Ref<FontController>& label, std::string_view text) {
    // Scrolling calls this for many labels again and again, so an unchanged text isn't set a
    // second time.
    if (label && label->GetText() != text) {
        label->SetText(text);
    }
}

std::string RegularEpisodeCellView::RoomsBuildSuffix(const ExpansionMessage& room) {
    const std::string bundle = room.BundleName();
    const size_t underscore = bundle.rfind('_');
    // For room 42 with bundle room_attic_b the suffix is (42_b); a bundle whose only underscore is
    // its first character, or a room that isn't bundled, gives (42).
    if (room.IsBundled() && underscore != std::string::npos && bundle.find('_', 1) != std::string::npos) {
        return Concat(" (", room.id, "_", bundle.substr(underscore + 1), ")");
    }
    return Concat(" (", room.id, ")");
}

void RegularEpisodeCellView::SetEnterButtonInteractable(bool interactable) {
    if (_enterButton) {
        _enterButton->SetInteractable(interactable);
    }
}

void RegularEpisodeCellView::ShowRoomImages(bool shown) {
    for (const Ref<Image>& image : _roomImages) {
        SetObjectActiveIfNotNull(image, shown);
    }
    SetObjectActiveIfNotNull(_roomCompleteImage, !shown);
}

// Setup calls this after ConfigureItem, so the mark that a finished room has just been given is
// hidden again before the trigger. The list stays still, and CellTapped refuses taps, until
// something enables its movement.
void RegularEpisodeCellView::PlayCompletedAnimation() {
    SetActiveIfNotNull(_completed, false);
    if (_view) {
        _view->StopMovement();
    }
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetTrigger(kCompletedTrigger);
    }
}

void RegularEpisodeCellView::Setup(const Ref<EpisodeView>& view, const Ptr<ExpansionMessage>& expansion) {
    _view = view;
    _expansion = expansion;
    _layout = GetComponent<LayoutElement>();
    ConfigureItem();
    if (_expansion && _view && _expansion->id == _view->DefaultEpisodeID) {
        PlayCompletedAnimation();
    }
    SetActiveIfNotNull(_debugEnterButtons, App::Config().IsRoomsBuild());
    RefreshItemOnScroll();
}

std::string RegularEpisodeCellView::ExpansionName() const {
    return _expansion ? Unicode::ToUpper(Name(*_expansion)) : "";
}

std::string RegularEpisodeCellView::ExpansionDescription() const {
    return _expansion ? Description(*_expansion) : "";
}

Vec2 RegularEpisodeCellView::PreferredSize() const {
    return _layout ? Vec2(_layout->PreferredWidth(), _layout->PreferredHeight()) : Vec2(0);
}

void RegularEpisodeCellView::SetPreferredSize(Vec2 size) {
    if (_layout) {
        _layout->SetPreferredWidth(size.x);
        _layout->SetPreferredHeight(size.y);
    }
}

void RegularEpisodeCellView::ConfigureItem() {
    if (!_expansion) {
        return;
    }
    const std::string location = Location(*_expansion);
    _cachedLocation = location.empty() ? "" : Unicode::ToUpper(location);
    // Assigned afresh on each run, because the suffix below and the part count in ConfigureState
    // are appended to it.
    _cachedName = ExpansionName();
    _cachedDescription = ExpansionDescription();
    if (App::Config().IsRoomsBuild()) {
        _cachedName += RoomsBuildSuffix(*_expansion);
    }
    ConfigureState();

    if (_view) {
        const Vec3 position = GetTransform()->LocalPosition();
        const Ref<Transform> parent = GetTransform()->Parent();
        const Vec3 parentPosition = parent ? parent->LocalPosition() : Vec3(0);
        // The card's place in its parent plus the parent's own shift gives the distance from the
        // middle: 600 and -600 make 0. Within one viewport length the text shows, beyond it the
        // blank.
        const float distance =
            _view->IsVerticalList() ? std::abs(position.y + parentPosition.y) : std::abs(position.x + parentPosition.x);
        RefreshVisibleText(_view->ViewportLength() >= distance);
    }
    if (_completionBar) {
        _completionBar->SetValueWithoutNotify(_progress);
    }
    SetEnterButtonInteractable(UserRooms().HasExpansion(_expansion->id) || UserRooms().CanExpand(_expansion->id));
    SetObjectActiveIfNotNull(_loadingSlider, false);
}

// Needs _expansion, which ConfigureItem has tested. The cases are tried in order: coming soon,
// done, locked, then in progress; the first three return before the parts are counted.
void RegularEpisodeCellView::ConfigureState() {
    const ExpansionMessage& room = *_expansion;
    _progress = 0;
    if (room.id == kComingSoonExpansionId) {
        if (_hiddenForComingSoon.empty()) {
            SetActiveIfNotNull(_completed, false);
            SetActiveIfNotNull(_locked, true);
        }
        for (const Ref<GameObject>& hidden : _hiddenForComingSoon) {
            SetActiveIfNotNull(hidden, false);
        }
        return;
    }
    if (UserRooms().IsEpisodeDone(room.id)) {
        SetActiveIfNotNull(_completed, true);
        SetActiveIfNotNull(_locked, false);
        _progress = 1;
        return;
    }
    if (!UserRooms().HasExpansion(room.id) && !UserRooms().CanExpand(room.id)) {
        SetActiveIfNotNull(_locked, true);
        SetActiveIfNotNull(_completed, false);
        return;
    }
    SetActiveIfNotNull(_locked, false);
    SetActiveIfNotNull(_completed, false);
    // The card's room may itself be a later part, so counting starts from its primary where it has
    // one; a third part counts only beside a second.
    const int64_t first = room.primaryExpansionId >= 1 ? room.primaryExpansionId : room.id;
    const int64_t second = room.secondaryExpansionId;
    const int64_t third = second >= 1 ? room.thirdExpansionId : 0;
    const int parts = second < 1 ? 1 : third < 1 ? 2 : 3;
    float done = 0;
    int part = 1;
    // Tested from the last part back, so the furthest finished one decides. Of three parts with
    // the first done and the second at 0.5, done is 1.5, part is 2 and _progress is 0.5.
    if (IsDone(third)) {
        done = 3;
        part = 3;
    } else if (IsDone(second)) {
        done = 2 + Completion(third);
        part = 3;
    } else if (IsDone(first)) {
        done = 1 + Completion(second);
        part = 2;
    } else {
        done = Completion(first);
    }
    if (parts >= 2) {
        // With two parts, both done, part is 3 and the smaller value shows 2 of 2.
        _cachedName += Concat(": ", Localize("LTE:PARTS", std::min(part, parts), parts));
    }
    _progress = done / static_cast<float>(parts);
}

void RegularEpisodeCellView::RefreshVisibleText(bool showText) {
    SetShownText(_nameText, showText ? std::string_view(_cachedName) : kBlank);
    SetShownText(_nameText3D, showText ? std::string_view(_cachedName) : kBlank);
    SetShownText(_descriptionText, showText ? std::string_view(_cachedDescription) : kBlank);
    SetShownText(_locationText, showText ? std::string_view(_cachedLocation) : kBlank);
}

void RegularEpisodeCellView::RefreshItemOnScroll() {
    const bool selected = _view && _view->SelectedCell() == Ref<EpisodeCellView>(this);
    // Set before LoadAssetBundle, which reads it to choose between the full load and the pictures
    // that need no bundle.
    _cellSelected = selected;
    if (selected) {
        if (App::Config().UseBundleManagement() && !_uiLoaded) {
            LoadAssetBundle();
        }
        RefreshEnterButton();
        SetObjectActiveIfNotNull(_lockedButton, true);
    } else {
        SetObjectActiveIfNotNull(_enterButton, false);
        SetObjectActiveIfNotNull(_lockedButton, false);
    }
    SetObjectActiveIfNotNull(_loadingSlider, false);
}

void RegularEpisodeCellView::RefreshEnterButton() {
    SetObjectActiveIfNotNull(_enterButton, true);
}

void RegularEpisodeCellView::LoadAssetBundle() {
    if (!_expansion) {
        return;
    }
    std::vector<Ref<Image>> images = _roomImages;
    images.push_back(_roomCompleteImage);
    std::erase_if(images, [](const Ref<Image>& image) { return !image; });
    // A room's own picture, and one of it as the player decorated it, need no bundle: a card beside the chosen one
    // shows its room too.
    if (App::Config().UseBundleManagement() && !_cellSelected) {
        // _uiLoaded stays false here, so the first selection still makes the full load.
        RoomPicture::LoadWithoutBundle(images, *_expansion);
        return;
    }
    // Raised before loading, so that selecting the card again meanwhile doesn't start a second
    // load; the overlay stays until the callback below runs.
    _uiLoaded = true;
    SetActiveIfNotNull(_loadingShadowOverlay, true);
    if (!_expansion->characterImage.empty()) {
        LoadSprite(_characterImage, _expansion->characterImage);
    }
    RoomPicture::Load(images, _expansion, Bind(this, [this] { SetActiveIfNotNull(_loadingShadowOverlay, false); }));
}

// Sets the size at once, and leaves it alone during a tween, whose steps would otherwise add to a
// size already changed.
void RegularEpisodeCellView::RefreshSize() {
    if (_performingTween || !_view) {
        return;
    }
    const bool selected = _view->SelectedCell() == Ref<EpisodeCellView>(this);
    GetTransform()->SetLocalScale(Vec3(_view->FitScale() * (selected ? 1 : _view->UnselectedCellScale())));
    SetPreferredSize(selected ? _view->SelectedSize() : _view->DefaultSize());
}

void RegularEpisodeCellView::TweenToSize(Vec2 newSize, float scale) {
    if (PreferredSize() == newSize || !IsActiveAndEnabled()) {
        return;
    }
    // The old tween stops first; the new one steps from whatever size the card had reached, so a
    // change of selection midway doesn't make it jump.
    _tween.Stop();
    _performingTween = true;
    _tween = StartCoroutine(Tween(newSize, scale));
}

Routine RegularEpisodeCellView::Tween(Vec2 newSize, float scale) {
    // Steps are counted in frames, not seconds: going from 300 to 400 wide in 10 steps would add
    // 10 a frame.
    const Vec2 sizeStep = (newSize - PreferredSize()) / static_cast<float>(kTweenSteps);
    const Vec3 scaleStep = (Vec3(scale) - GetTransform()->LocalScale()) / static_cast<float>(kTweenSteps);
    for (int step = 0; step < kTweenSteps; ++step) {
        SetPreferredSize(PreferredSize() + sizeStep);
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() + scaleStep);
        co_yield NextFrame();
    }
    // Ends on the exact values, clearing the rounding error that the added steps can leave.
    SetPreferredSize(newSize);
    GetTransform()->SetLocalScale(Vec3(scale));
    _performingTween = false;
}

void RegularEpisodeCellView::SetEnterButtonText(const std::string& text) {
    SetShownText(_enterButtonText, text);
}

void RegularEpisodeCellView::SetEnterButtonEnabled(bool enabled) {
    if (_enterButton) {
        _enterButton->SetInteractable(enabled);
    }
}

void RegularEpisodeCellView::OnTap() {
    if (_view) {
        _view->CellTapped(this);
    }
}

void RegularEpisodeCellView::PressedEnterButton() {
    if (_view) {
        _view->EnterPressed(this, nullptr, nullptr);
    }
}

void RegularEpisodeCellView::PressedLockedButton() {
    if (_view) {
        _view->LockedPressed(false);
    }
}

void RegularEpisodeCellView::DebugEnter(int64_t expansionId) {
    if (const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(expansionId)) {
        // The card keeps this room afterwards, since EnterPressed takes the room from the card; an
        // id with no room leaves the card unchanged.
        _expansion = room;
        PressedEnterButton();
    }
}

void RegularEpisodeCellView::DebugEnterFirstExpansion() {
    DebugEnter(_expansion ? _expansion->primaryExpansionId : 0);
}

void RegularEpisodeCellView::DebugEnterSecondExpansion() {
    DebugEnter(_expansion ? _expansion->secondaryExpansionId : 0);
}

void RegularEpisodeCellView::DebugEnterThirdExpansion() {
    DebugEnter(_expansion ? _expansion->thirdExpansionId : 0);
}

void RegularEpisodeCellView::PlayCompleteSound() {
    AudioController::Instance().PlaySFX(kCompleteSound, kSoundVolume);
}

void RegularEpisodeCellView::ScrollToNextItem() {
    if (!_view || !_expansion) {
        return;
    }
    // A room with a second part asks for what follows that part; if no active card shows the
    // answer, the list doesn't move.
    const int64_t last = _expansion->secondaryExpansionId >= 1 ? _expansion->secondaryExpansionId : _expansion->id;
    _view->ScrollToExpansion(UserRooms().GetNextExpansionId(last));
}

void RegularEpisodeCellView::UpdateDownloadSlider() {
    if (!_loadingSlider) {
        return;
    }
    _download.Stop();
    // Runs on the slider after any earlier tracking is stopped, so one routine at a time sets its
    // value.
    _download = _loadingSlider->StartCoroutine(TrackDownload());
}

Routine RegularEpisodeCellView::TrackDownload() {
    const std::string bundle = _expansion ? _expansion->BundleName() : "";
    float lastStart = -kDownloadRetrySeconds;
    float waited = 0;
    while (true) {
        const float progress = AssetBundleManager::Instance().DownloadProgress(bundle);
        if (progress >= 1) {
            SetObjectActiveIfNotNull(_loadingSlider, false);
            RefreshEnterButton();
            co_return;
        }
        _loadingSlider->SetValueWithoutNotify(progress);
        // At first the difference is exactly the retry time, 0 minus -10, and not above it, so the
        // first Load goes out a frame later, once waited has grown. After that, a download still
        // at zero is asked for again only when more than 10 seconds have passed; one that has
        // begun is left alone.
        if (progress <= 0 && waited - lastStart > kDownloadRetrySeconds) {
            lastStart = waited;
            AssetBundleManager::Instance().Load(bundle);
        }
        co_yield NextFrame();
        waited += Time::DeltaTime();
    }
}

// The fields listed here are optional and may be left unset; hence the null tests above and the
// helpers that do nothing for a missing object.
DESCRIBE(RegularEpisodeCellView) {
    OPTIONAL_FIELD(_nameText);
    OPTIONAL_FIELD(_nameText3D);
    OPTIONAL_FIELD(_locationText);
    OPTIONAL_FIELD(_descriptionText);
    OPTIONAL_FIELD(_enterButton);
    OPTIONAL_FIELD(_enterButtonText);
    OPTIONAL_FIELD(_lockedButton);
    OPTIONAL_FIELD(_characterImage);
    OPTIONAL_FIELD(_roomImages);
    OPTIONAL_FIELD(_roomCompleteImage);
    OPTIONAL_FIELD(_locked);
    OPTIONAL_FIELD(_completed);
    OPTIONAL_FIELD(_loadingSlider);
    OPTIONAL_FIELD(_loadingShadowOverlay);
    OPTIONAL_FIELD(_completionBar);
    OPTIONAL_FIELD(_hiddenForComingSoon);
    OPTIONAL_FIELD(_debugEnterButtons);
    OPTIONAL_FIELD(_layout);
    OPTIONAL_FIELD(overrideScrollContainerSpacing);
    OPTIONAL_FIELD(scrollContainerSpacing);
    HANDLER(OnTap);
    HANDLER(PressedEnterButton);
    HANDLER(PressedLockedButton);
    HANDLER(DebugEnterFirstExpansion);
    HANDLER(DebugEnterSecondExpansion);
    HANDLER(DebugEnterThirdExpansion);
    HANDLER(PlayCompleteSound);
    HANDLER(ScrollToNextItem);
}

DESCRIBE(EpisodeCellView) {}

} // namespace velmora
