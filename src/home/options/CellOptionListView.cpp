/*
 * Shows the options of one cell as a row on a sheet, with its price and buttons, and passes the
 * player's choices to the controller. Configure stores the controller and builds the row; LayOut
 * makes the option views and starts the scroll to the selected one, or leaves that to OnEnable
 * while the list is inactive. From then on Update watches for a change of room and for idle time,
 * and LateUpdate places the sheet and frames the piece. The scrolling runs in two coroutines that
 * ScrollToCell restarts together.
 */
#include "home/options/CellOptionListView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bounds.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "home/RoomStories.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/RoomOnScreen.h"
#include "home/options/CellOptionListTutorials.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "home/rooms/FeatureRooms.h"
#include "messages/content/CellMessage.h"
#include "services/assets/PrefabLoader.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

/// The price's picture in a room paid in coins, as the template has it.
constexpr std::string_view kCoinIcon = "art/coin_icon";
constexpr float kOptionY = 65;
// The share of the remaining distance that EaseTo covers in a pass. Such steps never reach the
// target exactly, so kLanded ends them within a hundredth of the scroll range.
constexpr float kEasing = 0.25f;
constexpr float kLanded = 0.01f;
constexpr float kIdleSeconds = 2;
/// Where a list of a single option scrolls to, which has no second position to measure against.
constexpr float kSingleOptionPosition = 0;
/// On a wide screen: the sheet's scale, the margin that it keeps in a corner, in the canvas's units, how much less of
/// the piece a new place must hide to be taken, and how quickly the sheet glides there.
constexpr float kWideScreenScale = 0.75f;
constexpr float kCornerMargin = 12;
constexpr float kClearlyLess = 0.6f;
constexpr float kSheetGlideRate = 10;
/// The share of the screen's height kept clear between the framed piece and the sheet or the screen's edges.
constexpr float kFramingMargin = 0.03f;

/// The room's box around what an object shows; none when it shows nothing.
std::optional<Bounds> ShownBounds(const GameObject& object) {
    std::optional<Bounds> joined;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->Enabled()) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        joined = joined
                     ? Bounds::FromMinMax(glm::min(joined->Min(), bounds.Min()), glm::max(joined->Max(), bounds.Max()))
                     : bounds;
    }
    return joined;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

// The controller is stored first because LayOut, Refresh and ShowPrice all read it. The tutorials
// are told last, when the option views exist and can be pointed at.
void CellOptionListView::Configure(const Ptr<CellOptionListViewController>& controller) {
    _controller = controller;
    LayOut();
    if (const Ref<CellBehaviour> cell = _controller->Cell(); cell && App::Config().HasRoomDebugControls()) {
        Raise(CellOptionListConfigured{*cell});
    }
    SetActive(_debugOption, App::Config().HasRoomDebugControls());
    SetActive(_debugPlayNarrative, false);
    if (_debugCellName) {
        _debugCellName->GetGameObject()->SetActive(false);
    }
    // With the cost ignored, both the close container and the tap area outside the sheet go,
    // whatever LayOut decided for the close buttons.
    if (_controller->IgnoreCost()) {
        SetActive(_closeContainer, false);
        SetActive(_exitTapArea, false);
    }
    ShowPrice();
    CellOptionListTutorials::OptionsShown(*this);
}

void CellOptionListView::ShowPrice() {
    const Ref<CellBehaviour> cell = _controller->Cell();
    if (!cell || !cell->Cell()) {
        return;
    }
    if (_title) {
        _title->SetText(LocalizationManager::Instance().GetCellCTAName(cell->Cell()));
    }
    // All three conditions must hold to show a number. A swap, an ignored cost or a cost of 0
    // shows the word for free and no currency icon.
    const bool paying = _controller->Purchasing() && !_controller->IgnoreCost() && cell->GetCellCost() > 0;
    if (_price) {
        _price->SetText(paying ? LocalizationManager::Instance().GetStringForNumber(cell->GetCellCost())
                               : Localize("DECURSE:FREE"));
    }
    SetActive(_priceIcon, paying);
    // A feature's room prices its cells in its own currency, as the drag card before the list showed.
    if (const Ref<Image> icon = _priceIcon ? _priceIcon->GetComponent<Image>() : nullptr; paying && icon) {
        const std::string currency = FeatureRooms::CellCurrencyIcon(*cell->Cell(), cell->Cell()->expansionID);
        LoadSprite(icon, currency.empty() ? kCoinIcon : currency);
    }
    if (_buyLabel) {
        _buyLabel->SetText(Localize(_controller->Purchasing() ? "CELL_OPTIONS:PLACE" : "CELL_OPTIONS:SWAP"));
    }
}

// Can run again on the same view: the old option objects are destroyed and the list emptied before
// new ones are made. Expects a controller to be set.
void CellOptionListView::LayOut() {
    for (const Ref<CellOptionView>& option : _options) {
        if (option) {
            Destroy(Ref<GameObject>(option->GetGameObject()));
        }
    }
    _options.clear();
    const bool more = _controller->ShowMoreOptions();
    SetActive(_moreButtons, more);
    SetActive(_lessButtons, !more);
    const bool closable = !_controller->InSelectionTutorial();
    SetActive(_closeButton, closable);
    SetActive(_closeButtonMore, closable);
    const int count = _controller->AvailableOptionsCount();
    for (int index = 0; index < count; ++index) {
        const int id = _controller->OptionIdForIndex(index);
        const Ref<GameObject> object = PrefabLoader::InstantiateOnObject(_container, std::string(kOptionPrefabName));
        const Ref<CellOptionView> option = object ? object->GetComponent<CellOptionView>() : Ref<CellOptionView>();
        // An option that cannot be made leaves its slot empty, since places follow the
        // controller's index. Positions in _options may then differ from that index, so views are
        // looked up by id.
        if (!option) {
            continue;
        }
        if (const Ref<RectTransform> rect = object->GetComponent<RectTransform>()) {
            // Half a cell is added to reach the middle of the slot: with a cell width of 200 the
            // options stand at 100, 300, 500.
            rect->SetAnchoredPosition({cellWidth * (static_cast<float>(index) + 0.5f), kOptionY});
        }
        option->Configure(_controller, id, false);
        option->Refresh(false);
        _options.push_back(option);
    }
    const Ref<RectTransform> content = _container ? _container->GetComponent<RectTransform>() : nullptr;
    const Ref<RectTransform> viewport = content ? content->Parent().As<RectTransform>() : nullptr;
    if (more && content && viewport) {
        // Stretched over the viewport, the content grows by what the options need beyond it.
        const float beyond = std::max(0.0f, cellWidth * static_cast<float>(count) - viewport->GetRect().width);
        content->SetSizeDelta({beyond, content->SizeDelta().y});
    }
    if (_scrollView) {
        _scrollView->SetHorizontal(more);
    }
    if (more && _scrollView) {
        // Hidden until ShowScrollAtEndOfFrame turns it on at its target, so the row does not
        // appear at a wrong position first. An inactive list cannot start that yet and leaves a
        // note for OnEnable.
        _scrollView->GetGameObject()->SetActive(false);
        if (GetGameObject()->ActiveInHierarchy()) {
            ScrollToSelectedCell();
        } else {
            _scrollWhenEnabled = true;
        }
    }
    Refresh();
}

void CellOptionListView::Refresh() {
    for (const Ref<CellOptionView>& option : _options) {
        if (option) {
            option->Refresh(false);
        }
    }
    SetActive(_tutorialChairArrow, false);
    const bool confirm = _controller && _controller->InConfirmTutorial();
    SetActive(_tutorialPlay, confirm);
    SetActive(_tutorialPlayMore, confirm);
    SetActive(_slideTutorial, _controller && _controller->ShowMoreOptions() && _controller->InSelectionTutorial());
    if (App::Config().HasRoomDebugControls()) {
        Raise(CellOptionListRefreshed{});
    }
}

// Finds a view even while it is inactive, unlike GetCellOption. ScrollToSelectedCell needs this,
// because LayOut has just switched the scroll view off when it asks.
Ref<CellOptionView> CellOptionListView::OptionView(int optionId) const {
    for (const Ref<CellOptionView>& option : _options) {
        if (option && option->Id == optionId) {
            return option;
        }
    }
    return {};
}

Ref<CellOptionView> CellOptionListView::GetCellOption(int optionId) const {
    for (const Ref<CellOptionView>& option : _options) {
        if (option && option->Id == optionId && option->GetGameObject()->ActiveInHierarchy()) {
            return option;
        }
    }
    return {};
}

void CellOptionListView::ScrollToSelectedCell() {
    if (!_controller) {
        return;
    }
    const int pointedAt = CellOptionListTutorials::OptionToShow(*this);
    // A tutorial's option wins only if it has a view in this list; otherwise the scroll goes to
    // the selected one.
    ScrollToCell(pointedAt != 0 && OptionView(pointedAt) ? pointedAt : _controller->SelectedOptionID(), true);
}

// Maps an index to the scroll range of 0 to 1: the third of five options, index 2, gives 2 / 4 =
// 0.5. Fewer than two would divide by zero or less, hence the early return.
float CellOptionListView::ScrollTarget(int index, int count) {
    if (count < 2) {
        return kSingleOptionPosition;
    }
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

void CellOptionListView::ScrollToCell(int optionId, bool immediate) {
    if (!_controller || !_controller->ShowMoreOptions() || !_scrollView) {
        return;
    }
    // Both earlier routines are stopped first; otherwise an old target could still be written
    // after the new one.
    _showScrollRoutine.Stop();
    _easingRoutine.Stop();
    const float target = ScrollTarget(_controller->IndexForOption(optionId), _controller->AvailableOptionsCount());
    _showScrollRoutine = StartCoroutine(ShowScrollAtEndOfFrame(target));
    _easingRoutine = StartCoroutine(EaseTo(optionId, target, immediate));
}

Routine CellOptionListView::ShowScrollAtEndOfFrame(float target) {
    co_yield WaitForEndOfFrame();
    if (_scrollView) {
        _scrollView->GetGameObject()->SetActive(true);
        _scrollView->SetHorizontalNormalizedPosition(target);
    }
}

// Gives up if the option's view is not active in the hierarchy; the position then comes from
// ShowScrollAtEndOfFrame, which is given the same target. With immediate set, the factor of 1
// covers the whole distance in the first pass.
Routine CellOptionListView::EaseTo(int optionId, float target, bool immediate) {
    const float factor = immediate ? 1.0f : kEasing;
    if (!_scrollView || !GetCellOption(optionId)) {
        co_return;
    }
    float position = _scrollView->HorizontalNormalizedPosition();
    // A held pointer ends the movement so that it does not pull against the player's drag. The
    // frame of the release itself still counts as free.
    while (!Input::IsPointerHeld() || Input::IsPointerUp()) {
        const float remaining = target - position;
        if (std::abs(remaining) < kLanded) {
            _scrollView->SetHorizontalNormalizedPosition(target);
            co_return;
        }
        _scrollView->SetHorizontalNormalizedPosition(position + remaining * factor);
        // Read back rather than computed, so the next pass starts from where the scroll view
        // really is.
        position = _scrollView->HorizontalNormalizedPosition();
        co_yield NextFrame();
    }
}

Routine CellOptionListView::ReturnToSelectionWhenIdle() {
    co_yield WaitForSeconds(kIdleSeconds);
    if (_controller) {
        ScrollToCell(_controller->SelectedOptionID(), false);
    }
}

// Picks an option by scrolling only while the selected id is 0; after that, scrolling leaves the
// choice alone.
void CellOptionListView::OnScroll(Vec2) {
    if (!_controller || _controller->SelectedOptionID() != 0) {
        return;
    }
    Ref<CellOptionView> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<CellOptionView>& option : _options) {
        if (!option || !option->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        const Ref<Transform> transform = option->GetTransform();
        // The option's place plus its parent's offset is its distance from the middle that the row
        // slides past. With the parent at -300, options at 100, 300 and 500 give 200, 0 and 200,
        // so the second is taken. On a tie the earlier one stays.
        const float distance = std::abs(transform->LocalPosition().x + transform->Parent()->LocalPosition().x);
        if (distance < best) {
            best = distance;
            nearest = option;
        }
    }
    if (nearest && nearest->Id != _controller->SelectedOptionID()) {
        _controller->SetSelectedOptionID(nearest->Id);
    }
}

// True when the home is gone, inactive or disabled, when the cell or its message is missing, or
// when the cell belongs to a room other than the active one.
bool CellOptionListView::ShouldForceHide() const {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<CellBehaviour> cell = _controller ? _controller->Cell() : Ref<CellBehaviour>();
    return !home || !home->GetGameObject()->ActiveInHierarchy() || !home->Enabled() || !cell || !cell->Cell() ||
           cell->Cell()->expansionID != home->ActiveExpansionID();
}

void CellOptionListView::Update() {
    if (!_controller) {
        return;
    }
    // The flag is set before Dismiss, so the list is dismissed once and not again on each later
    // frame.
    if (!_forceHidden && ShouldForceHide()) {
        _forceHidden = true;
        Log::Warning("CellOptionListView: Force-hide as room changed or puzzle started");
        _controller->Dismiss();
        return;
    }
    // A release starts the idle wait afresh, so the time counts from the last touch. If another
    // pointer is still down, the old wait is stopped and no new one begins until that is released
    // too.
    if (Input::IsPointerUp() && !_easingRoutine.IsRunning()) {
        _idleWaitRoutine.Stop();
        if (!Input::IsPointerHeld()) {
            _idleWaitRoutine = StartCoroutine(ReturnToSelectionWhenIdle());
        }
    }
}

void CellOptionListView::LateUpdate() {
    // The order matters: KeepPieceInView sets the sheet's scale on a wide screen, and the framing
    // then measures the height of the sheet at that scale.
    KeepPieceInView();
    FramePieceAboveSheet();
}

// Moves the camera once per list, and only when the sheet has come to rest, the piece shows
// something and the camera is not busy. Until all of that holds, it tries again each frame.
void CellOptionListView::FramePieceAboveSheet() {
    const Ref<CellBehaviour> cell = _controller ? _controller->Cell() : Ref<CellBehaviour>();
    const Ref<HomeController> home = HomeController::Instance();
    if (_framed || !_background || !cell || !home) {
        return;
    }
    // The ribbon with the cell's name and the close button stand out above the sheet itself.
    float top = RectUtility::ScreenBounds(*_background).YMax();
    for (const Ref<Transform>& part : _background->Children()) {
        if (const Ref<RectTransform> rect = part.As<RectTransform>();
            rect && part->GetGameObject()->ActiveInHierarchy()) {
            top = std::max(top, RectUtility::ScreenBounds(*rect).YMax());
        }
    }
    // At rest means that the top edge moved less than half a pixel since the last frame. The first
    // frame has nothing to compare with and never counts.
    const bool resting = _sheetTop && std::abs(*_sheetTop - top) < 0.5f;
    _sheetTop = top;
    const Ref<GameObject> shown = cell->GetActiveObject();
    const std::optional<Bounds> piece = shown ? ShownBounds(*shown) : std::nullopt;
    HomeCamera& camera = home->GetHomeCameraRig();
    if (!resting || !piece || camera.IsBusy()) {
        return;
    }
    const Vec2 screen(Screen::Size());
    const float margin = kFramingMargin * screen.y;
    // The area between the sheet's top and the top of the screen, less a margin on each side. On a
    // screen of 1000 by 2000 with the top at 800 the margin is 60, giving x 60, y 860, width 880
    // and height 1080.
    const Rect above{margin, top + margin, screen.x - 2 * margin, screen.y - top - 2 * margin};
    camera.FrameInArea(*piece, above);
    _framed = true;
}

// On a screen wider than it is high, shrinks the sheet and slides it to the middle or a bottom
// corner, wherever it covers the piece least. Other screens leave at once, with the sheet as it
// was.
void CellOptionListView::KeepPieceInView() {
    const Ref<CellBehaviour> cell = _controller ? _controller->Cell() : Ref<CellBehaviour>();
    if (!_background || !cell || Screen::Width() <= Screen::Height()) {
        return;
    }
    _background->SetLocalScale({kWideScreenScale, kWideScreenScale, 1});
    const Rect sheet = RectUtility::ScreenBounds(*_background);
    // The sheet's width in the canvas's units, to set against its width in pixels. An empty sheet
    // on either side would make the division below meaningless, so it is turned away.
    const float units = _background->GetRect().width * kWideScreenScale;
    if (sheet.width <= 0 || units <= 0) {
        return;
    }
    const float pixelsPerUnit = sheet.width / units;
    const float now = _background->AnchoredPosition().x;
    // The sheet hangs from the middle of the bottom; a corner leaves a margin at the side.
    const float corner = (static_cast<float>(Screen::Width()) - sheet.width) / 2 / pixelsPerUnit - kCornerMargin;
    std::vector<RoomOnScreen::Piece> piece;
    for (const Rect& rect : RoomOnScreen::PiecesOf(*cell)) {
        piece.push_back({rect, 1});
    }
    // How much of the piece the sheet would hide at x. The rectangle was measured at the present
    // place, so it is shifted by the difference from there and the sheet itself is not moved.
    const auto hidden = [&](float x) {
        Rect at = sheet;
        at.x += (x - now) * pixelsPerUnit;
        return RoomOnScreen::Hidden(piece, at);
    };
    float best = 0;
    for (const float x : {-corner, corner}) {
        if (hidden(x) < hidden(best)) {
            best = x;
        }
    }
    // A corner has to be clearly better than the middle: if the middle hides 100, a corner that
    // hides 70 is refused and one that hides 50 is taken. If the middle hides nothing, it stays.
    if (hidden(best) >= kClearlyLess * hidden(0)) {
        best = 0;
    }
    // The same threshold guards the target already chosen, so small camera movements do not send
    // the sheet back and forth between two nearly equal places.
    if (!_sheetTargetX || hidden(best) < kClearlyLess * hidden(*_sheetTargetX)) {
        _sheetTargetX = best;
    }
    // The exponential makes the glide independent of the frame rate: a frame of a sixtieth of a
    // second covers about 15 percent of what is left, and a tenth of a second about 63 percent, in
    // however many frames.
    const float x = Lerp(now, *_sheetTargetX, 1 - std::exp(-kSheetGlideRate * Time::DeltaTime()));
    _background->SetAnchoredPosition({x, _background->AnchoredPosition().y});
}

void CellOptionListView::OnEnable() {
    // Reading the flag also clears it, so a later enabling does not scroll again unless LayOut has
    // asked for it.
    if (std::exchange(_scrollWhenEnabled, false)) {
        ScrollToSelectedCell();
    }
}

void CellOptionListView::Buy() {
    if (_controller) {
        _controller->Buy();
    }
}

void CellOptionListView::Exit() {
    if (_controller) {
        _controller->Exit();
    }
}

void CellOptionListView::Invoke() {
    if (_controller) {
        _controller->Hide();
    }
}

void CellOptionListView::HighlightButton(Ref<Button> button) {
    if (button) {
        LoadSprite(button->GetComponent<Image>(), kBevelHighlight);
    }
}

void CellOptionListView::UnHighlightButton(Ref<Button> button) {
    if (button) {
        LoadSprite(button->GetComponent<Image>(), kBevel);
    }
}

void CellOptionListView::OnDebugPlayNarrativePressed() {
    // Taken before the list goes, which lets go of its cell.
    const Ref<CellBehaviour> cell = _controller ? _controller->Cell() : Ref<CellBehaviour>();
    const Ptr<CellMessage> message = cell ? cell->Cell() : nullptr;
    Exit();
    if (message) {
        RoomStories::CellClosing(message, false);
    }
}

void CellOptionListView::ToggleOnDebugOption() {
    const Ref<CellBehaviour> cell = _controller ? _controller->Cell() : Ref<CellBehaviour>();
    if (cell && App::Config().HasRoomDebugControls()) {
        Raise(CellOptionListDebugOption{*cell});
    }
}

// The container is the one part not marked optional: LayOut creates the options in it, while the
// optional buttons, labels and arrows are tested before use and may be absent.
DESCRIBE(CellOptionListView) {
    OPTIONAL_FIELD(_background);
    OPTIONAL_FIELD(_scrollView);
    OPTIONAL_FIELD(_layout);
    FIELD(_container);
    OPTIONAL_FIELD(_tutorialPlay);
    OPTIONAL_FIELD(_tutorialPlayMore);
    OPTIONAL_FIELD(_tutorialChairArrow);
    OPTIONAL_FIELD(_slideTutorial);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_closeButtonMore);
    OPTIONAL_FIELD(_lessButtons);
    OPTIONAL_FIELD(_moreButtons);
    OPTIONAL_FIELD(_closeContainer);
    OPTIONAL_FIELD(_exitTapArea);
    OPTIONAL_FIELD(_debugCellName);
    OPTIONAL_FIELD(_debugPlayNarrative);
    OPTIONAL_FIELD(_debugOption);
    OPTIONAL_FIELD(_title);
    OPTIONAL_FIELD(_price);
    OPTIONAL_FIELD(_priceIcon);
    OPTIONAL_FIELD(_buyLabel);
    OPTIONAL_FIELD(cellWidth);
    HANDLER(Buy);
    HANDLER(Exit);
    HANDLER(OnScroll);
    HANDLER(HighlightButton);
    HANDLER(UnHighlightButton);
    HANDLER(OnDebugPlayNarrativePressed);
    HANDLER(ToggleOnDebugOption);
}

} // namespace velmora
