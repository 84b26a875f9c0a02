/*
 * Drives the card from which the player drags an item onto a target. Configure fills in the card
 * and takes the controller, to which pointer and drag events are then passed on, while the view
 * itself switches the trail, the tutorial, the main view and the home camera. Awake records the
 * resting layout that Configure, Cleanup and KeepCardOnScreen work from. Update keeps the card on
 * the screen and dismisses the controller once its cell is no longer in the room shown.
 */
#include "decor/decurse/SingleDragActionView.h"

#include "app/localization/LocalizationManager.h"
#include "decor/decurse/DecurseViewController.h"
#include "decor/decurse/DragUIObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/text/Text.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "messages/content/CellMessage.h"
#include "services/assets/PrefabLoader.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

// Configure applies these to the parent of the quantity label, which sits 20 lower when there is
// header text.
constexpr Vec2 kQuantityUnderHeader{10, -20};
constexpr Vec2 kQuantityAlone{10, 0};
constexpr float kHeaderWithoutTooltipY = -50;
constexpr Color kFreeColor{0, 1, 0, 1};
/// What the card keeps clear at the screen's edges.
constexpr float kCardMargin = 8;

} // namespace

// Accepts null, since the objects it switches are optional fields.
void SingleDragActionView::SetActive(const Ref<GameObject>& object, bool active) const {
    if (object) {
        object->SetActive(active);
    }
}

// These values must be read before Configure, a drag or KeepCardOnScreen moves anything, or a
// moved position would count as the resting one.
void SingleDragActionView::Awake() {
    if (_dragView) {
        _startingLocalPosition = Vec2(_dragView->GetTransform()->LocalPosition());
    }
    _startingScale = {1, 1};
    if (_card) {
        _cardRestingPosition = _card->AnchoredPosition();
    }
    if (_headerLabel) {
        if (const Ref<RectTransform> rect = _headerLabel->GetGameObject()->GetComponent<RectTransform>()) {
            _startingHeaderLablePosition = Vec3(rect->AnchoredPosition(), 0);
        }
    }
}

void SingleDragActionView::Configure(const SingleDragActionViewConfig& config) {
    _setupUpOffset = true;
    if (_headerLabel) {
        _headerLabel->SetText(config.headerText);
        _headerLabel->GetGameObject()->SetActive(!config.headerText.empty());
    }
    if (_quantityLabel) {
        const Ref<Transform> parent = _quantityLabel->GetTransform()->Parent();
        if (parent) {
            parent->GetGameObject()->SetActive(true);
            if (const Ref<RectTransform> rect = parent.As<RectTransform>()) {
                rect->SetAnchoredPosition(config.headerText.empty() ? kQuantityAlone : kQuantityUnderHeader);
            }
        }
        _quantityLabel->SetText(config.quantityText);
        // A free item is recognised by its localized text, so the config has to carry exactly that
        // string.
        if (config.quantityText == Localize("DECURSE:FREE")) {
            _quantityLabel->SetColor(kFreeColor);
        }
    }
    if (_quantityIcon) {
        if (!config.quantityImageName.empty()) {
            LoadSprite(_quantityIcon, config.quantityImageName);
        }
        _quantityIcon->GetGameObject()->SetActive(!config.quantityImageName.empty());
    }
    if (_dragImage && !config.imageName.empty()) {
        LoadSprite(_dragImage, config.imageName);
        LoadSprite(_dragImageGhost, config.imageName);
    }
    SetActive(_diyColor, config.showDIYColor);
    SetActive(_seasonPassColor, config.showSeasonPassColor);
    SetActive(_pvpNotRequiredBackground, config.showPVPNotRequiredBackground);
    SetActive(_pvpRequiredBackground, !config.showPVPNotRequiredBackground);
    // The effect of an earlier Configure goes first, or two would be stacked.
    if (_dragImageParticle) {
        Destroy(_dragImageParticle);
    }
    _dragImageParticlePrefabName = config.particlePrefabName;
    if (_dragImageParticleParent && !config.particlePrefabName.empty()) {
        _dragImageParticle = PrefabLoader::InstantiateOnObject(_dragImageParticleParent, config.particlePrefabName);
    }
    // Both names are kept because HandleTargetAcquired and HandleTargetLost swap between the two
    // effects later.
    _targetParticlePrefabName = config.targetParticlePrefabName;
    _targetAcquiredParticlePrefabName = config.targetAcquiredParticlePrefabName;
    ShowTargetParticle(_targetParticlePrefabName);
    _controller = config.controller;
    if (_dragView) {
        _dragView->Listener = Ref<IDragUIObjectListener>(this);
        _dragViewParent = _dragView->GetTransform()->Parent();
    }
    _shouldShowDragIconGhost = config.shouldShowDragIconGhost;
    SetActive(_tutorialContainer, _shouldShowDragIconGhost);
    SetActive(_trail, false);
    // Without a controller the tooltip counts as shown. This step overrides the visibility set for
    // the label and icon above, so it has to follow them; the icon needs both the tooltip and an
    // image name.
    const bool tooltip = !_controller || _controller->ShouldShowTooltip();
    if (_quantityLabel) {
        _quantityLabel->GetGameObject()->SetActive(tooltip);
    }
    if (_quantityIcon) {
        _quantityIcon->GetGameObject()->SetActive(tooltip && !config.quantityImageName.empty());
    }
    if (_headerLabel) {
        if (const Ref<RectTransform> rect = _headerLabel->GetGameObject()->GetComponent<RectTransform>()) {
            // Starts from the position recorded in Awake, not the current one, so a second
            // Configure can undo the lowered header.
            rect->SetAnchoredPosition(tooltip ? Vec2(_startingHeaderLablePosition)
                                              : Vec2(_startingHeaderLablePosition.x, kHeaderWithoutTooltipY));
        }
    }
}

// Replaces the current target effect; an empty name just removes it.
void SingleDragActionView::ShowTargetParticle(const std::string& prefabName) {
    if (_targetParticle) {
        Destroy(_targetParticle);
    }
    if (!prefabName.empty() && _dropTargetTransform) {
        _targetParticle =
            PrefabLoader::InstantiateOnObject(Ref<GameObject>(_dropTargetTransform->GetGameObject()), prefabName);
    }
}

bool SingleDragActionView::IsPositionInTarget(Vec2 screenPosition, const Ref<Camera>& camera) const {
    return _dropTargetTransform && RectUtility::ContainsScreenPoint(*_dropTargetTransform, screenPosition, camera);
}

void SingleDragActionView::HandleTargetAcquired() {
    ShowTargetParticle(_targetAcquiredParticlePrefabName);
}

void SingleDragActionView::HandleTargetLost() {
    ShowTargetParticle(_targetParticlePrefabName);
}

void SingleDragActionView::SetInteractable() {
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->SetInteractable(true);
    }
}

void SingleDragActionView::OnPointerDown(PointerEventData& event) {
    if (_controller) {
        _controller->HandlePointerDown(event);
    }
    // OnPointerUp brings the main view back, and the tutorial if the config asked for the ghost.
    // The camera is turned on again in Cleanup.
    SetActive(_mainView, false);
    SetActive(_tutorialContainer, false);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->GetHomeCameraRig().EnableUniversalCamera(false);
    }
}

void SingleDragActionView::OnUIObjectBeginDrag(PointerEventData& event) {
    SetActive(_trail, true);
    if (_controller) {
        _controller->HandleDragBegin(event);
    }
}

void SingleDragActionView::OnUIObjectDrag(PointerEventData& event) {
    if (_controller) {
        _controller->HandleDragUpdated(event);
    }
}

void SingleDragActionView::OnPointerUp(PointerEventData& event) {
    // Set before the controller is told, so that if it responds with Cleanup, the tutorial stays
    // hidden.
    SetActive(_tutorialContainer, _shouldShowDragIconGhost);
    if (_controller) {
        _controller->HandlePointerUp(event);
    }
    SetActive(_mainView, true);
}

void SingleDragActionView::OnUIObjectEndDrag(PointerEventData& event) {
    SetActive(_trail, false);
    if (_controller) {
        _controller->HandleDragEnded(event);
    }
}

void SingleDragActionView::Cleanup() {
    if (_dragView) {
        _dragView->Cleanup(false);
        // The parent comes first, because the local position and scale that follow are relative to
        // it.
        if (_dragViewParent) {
            _dragView->GetTransform()->SetParent(_dragViewParent, false);
        }
        _dragView->GetTransform()->SetLocalPosition(Vec3(_startingLocalPosition, 0));
        _dragView->GetTransform()->SetLocalScale(Vec3(_startingScale, 0));
    }
    if (_dragImageParticle) {
        Destroy(_dragImageParticle);
    }
    SetActive(_tutorialContainer, false);
    SetActive(_mainView, true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->GetHomeCameraRig().EnableUniversalCamera(true);
        home->ExitFocusAndRefreshCells();
    }
}

void SingleDragActionView::HideDecurse() {
    // The local copy makes both calls reach the same controller, even if the field changes during
    // the first.
    if (const Ptr<DecurseViewController> controller = _controller) {
        controller->Cleanup();
        controller->Dismiss();
    }
}

void SingleDragActionView::Exit() {
    if (const Ptr<DecurseViewController> controller = _controller) {
        controller->Dismiss();
    }
}

Rect SingleDragActionView::GetRectRegistryValue() const {
    const Ref<RectTransform> rect = GetGameObject()->GetComponent<RectTransform>();
    return rect ? RectUtility::ScreenBounds(*rect) : Rect{};
}

// Computes the shift from the resting place each time, so a card that was pushed in returns by
// itself once there is room.
void SingleDragActionView::KeepCardOnScreen() {
    const Ref<RectTransform> screen = GetGameObject()->GetComponent<RectTransform>();
    if (!_card || !screen) {
        return;
    }
    const Rect bounds = RectUtility::BoundsIn(*_card, *screen);
    const Rect inside = screen->GetRect();
    // The measured bounds include the shift applied earlier, which is taken out here. Otherwise a
    // card already pushed in would seem to fit, get a shift of 0 and jump back out on the next
    // frame.
    const Vec2 resting = bounds.Min() - (_card->AnchoredPosition() - _cardRestingPosition);
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float low = inside.Min()[axis] + kCardMargin;
        const float high = inside.Max()[axis] - kCardMargin;
        const float size = axis == 0 ? bounds.width : bounds.height;
        // Only an overhang moves the card: with low at -492 and a resting edge at -520, the first
        // term gives 28. With high at 492 and a far edge at 500, the second gives -8. A card that
        // overhangs on both sides gets the difference of the two.
        shift[axis] = std::max(0.0f, low - resting[axis]) - std::max(0.0f, resting[axis] + size - high);
    }
    // A card that is already in place is not written again each frame.
    if (_cardRestingPosition + shift != _card->AnchoredPosition()) {
        _card->SetAnchoredPosition(_cardRestingPosition + shift);
    }
}

void SingleDragActionView::Update() {
    KeepCardOnScreen();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<CellBehaviour> cell = _controller ? _controller->Cell() : Ref<CellBehaviour>();
    // A missing, inactive or disabled home counts as having left the room, and so does a missing
    // cell or one from another expansion.
    const bool inRoom = home && home->GetGameObject()->ActiveInHierarchy() && home->Enabled() && cell && cell->Cell() &&
                        cell->Cell()->expansionID == home->ActiveExpansionID();
    if (!_controller || inRoom) {
        return;
    }
    Log::Warning("SingleDragActionView: Force-hide as room changed or puzzle started");
    // HideDecurse reads the controller, so the field is cleared only afterwards; from then on
    // Update returns early and the forced hide isn't repeated.
    HideDecurse();
    _controller = nullptr;
}

DESCRIBE(SingleDragActionView) {
    OPTIONAL_FIELD(_headerLabel);
    OPTIONAL_FIELD(_quantityIcon);
    OPTIONAL_FIELD(_quantityLabel);
    OPTIONAL_FIELD(_dragImage);
    FIELD(_dragView);
    OPTIONAL_FIELD(_dragImageParticleParent);
    OPTIONAL_FIELD(_mainView);
    FIELD(_dropTargetTransform);
    OPTIONAL_FIELD(_dragImageGhost);
    OPTIONAL_FIELD(_tutorialContainer);
    OPTIONAL_FIELD(_diyColor);
    OPTIONAL_FIELD(_seasonPassColor);
    OPTIONAL_FIELD(_pvpRequiredBackground);
    OPTIONAL_FIELD(_pvpNotRequiredBackground);
    OPTIONAL_FIELD(_trail);
    OPTIONAL_FIELD(_card);
    HANDLER(HideDecurse);
    HANDLER(Exit);
}

} // namespace velmora
