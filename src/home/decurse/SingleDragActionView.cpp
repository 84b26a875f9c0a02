/*
 * Runs the drag dialog: fills it from a config, hands pointer and drag events to the controller,
 * and lays out the ring, the card and the ghost on the screen each frame. Awake records the
 * template's positions, which later steps measure from or return to. LateUpdate settles the ring
 * first, because the card is placed against it, and the ghost last, because it travels between the
 * two. Layout is worked out in screen pixels and divided by the pixels per unit before it becomes
 * an anchored position. Update puts the dialog away once its cell's room is no longer the active
 * one.
 */
#include "home/decurse/SingleDragActionView.h"

#include "app/localization/LocalizationManager.h"
#include "engine/app/Screen.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/decurse/DragUIObject.h"
#include "home/decurse/RoomOnScreen.h"
#include "messages/content/CellMessage.h"
#include "services/assets/PrefabLoader.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

constexpr Vec2 kQuantityUnderHeader{10, -20};
constexpr Vec2 kQuantityAlone{10, 0};
constexpr float kHeaderWithoutTooltipY = -50;
constexpr Color kFreeColor{0, 1, 0, 1};
/// What the card keeps clear at the screen's edges, and of the ring, in the canvas's units.
constexpr float kCardMargin = 8;
constexpr float kRingGap = 6;
/// The pitch of the places tried for the card, in the canvas's units.
constexpr float kPlaceStep = 20;
/// Hiding the piece on offer costs this many times as much as hiding another.
constexpr float kOfferedPieceWeight = 4;
/// See PlaceCard.
constexpr float kDistanceCost = 0.5f;
/// A new place must cost less than this share of the current one's for the card to move there.
constexpr float kBetterBy = 0.8f;
/// The card's place is chosen again once the ring has moved this far, or this long after the last choice.
constexpr float kRechooseAfterPixels = 3;
constexpr float kRechooseAfterSeconds = 0.3f;
/// How quickly the card glides to its place: the share left after a second is e to the minus this.
constexpr float kGlideRate = 12;

} // namespace

void SingleDragActionView::SetActive(const Ref<GameObject>& object, bool active) const {
    if (object) {
        object->SetActive(active);
    }
}

// These positions have to be read before any other method moves the objects: Cleanup, Configure,
// KeepRingOnScreen and PlaceCard all treat them as the template's own layout.
void SingleDragActionView::Awake() {
    if (_dragView) {
        _startingLocalPosition = Vec2(_dragView->GetTransform()->LocalPosition());
    }
    _startingScale = {1, 1};
    if (_card) {
        _cardRestingPosition = _card->AnchoredPosition();
    }
    if (_dropTargetTransform) {
        _ringRestingPosition = _dropTargetTransform->AnchoredPosition();
    }
    if (_headerLabel) {
        if (const Ref<RectTransform> rect = _headerLabel->GetGameObject()->GetComponent<RectTransform>()) {
            _startingHeaderLablePosition = Vec3(rect->AnchoredPosition(), 0);
        }
    }
}

void SingleDragActionView::Configure(const SingleDragActionViewConfig& config) {
    _setupUpOffset = true;
    // A new opening places its card afresh, at once.
    _cardTarget.reset();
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
        // The match is made on the localized text, so the config has to carry the same localized
        // string for the colour to apply.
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
    // The particle of an earlier opening goes first, or a second Configure would stack a new one
    // on top of it.
    if (_dragImageParticle) {
        Destroy(_dragImageParticle);
    }
    _dragImageParticlePrefabName = config.particlePrefabName;
    if (_dragImageParticleParent && !config.particlePrefabName.empty()) {
        _dragImageParticle = PrefabLoader::InstantiateOnObject(_dragImageParticleParent, config.particlePrefabName);
    }
    _targetParticlePrefabName = config.targetParticlePrefabName;
    _targetAcquiredParticlePrefabName = config.targetAcquiredParticlePrefabName;
    ShowTargetParticle(_targetParticlePrefabName);
    _controller = config.controller;
    // The parent is noted while the drag view is in its resting place, as Cleanup puts the view
    // back under whatever is recorded here.
    if (_dragView) {
        _dragView->Listener = Ref<IDragUIObjectListener>(this);
        _dragViewParent = _dragView->GetTransform()->Parent();
    }
    _shouldShowDragIconGhost = config.shouldShowDragIconGhost;
    SetActive(_tutorialContainer, _shouldShowDragIconGhost);
    SetActive(_trail, false);
    // Without a controller the tooltip counts as shown. This step has to follow the icon's and the
    // label's setup above, since it has the last word on whether they are visible; with the
    // tooltip off, the header also moves to its own height and keeps its x.
    const bool tooltip = !_controller || _controller->ShouldShowTooltip();
    if (_quantityLabel) {
        _quantityLabel->GetGameObject()->SetActive(tooltip);
    }
    if (_quantityIcon) {
        _quantityIcon->GetGameObject()->SetActive(tooltip && !config.quantityImageName.empty());
    }
    if (_headerLabel) {
        if (const Ref<RectTransform> rect = _headerLabel->GetGameObject()->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition(tooltip ? Vec2(_startingHeaderLablePosition)
                                              : Vec2(_startingHeaderLablePosition.x, kHeaderWithoutTooltipY));
        }
    }
}

// The waiting and the acquired effect share one slot, so showing either removes the other. An
// empty name just clears the slot.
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

// Hiding the main view also stops PlaceCard, which returns early while that view is inactive, so
// the card's place is not chosen again during a press. The universal camera goes off here and
// comes back on in Cleanup, not in OnPointerUp.
void SingleDragActionView::OnPointerDown(PointerEventData& event) {
    if (_controller) {
        _controller->HandlePointerDown(event);
    }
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

// The tutorial ghost returns only if the config asked for it; the flag stored by Configure
// remembers that across presses.
void SingleDragActionView::OnPointerUp(PointerEventData& event) {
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

// Undoes what a drag may have left behind and gives the room back its camera and cells. It relies
// on the parent stored by Configure and the position stored by Awake.
void SingleDragActionView::Cleanup() {
    if (_dragView) {
        _dragView->Cleanup(false);
        // The parent is restored before the position and scale below, because both are local
        // values and mean something only relative to the right parent.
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
        home->DecurseViews().ExitFocusAndRefreshCells();
    }
}

void SingleDragActionView::HideDecurse() {
    // The local copy keeps both calls on the same controller, even if `_controller` is changed
    // while the first one runs.
    if (const Ptr<DecurseViewController> controller = _controller) {
        controller->Cleanup();
        controller->Dismiss();
    }
}

// Unlike HideDecurse, this leaves out the controller's Cleanup and only asks it to dismiss.
void SingleDragActionView::Exit() {
    if (const Ptr<DecurseViewController> controller = _controller) {
        controller->Dismiss();
    }
}

Rect SingleDragActionView::GetRectRegistryValue() const {
    const Ref<RectTransform> rect = GetGameObject()->GetComponent<RectTransform>();
    return rect ? RectUtility::ScreenBounds(*rect) : Rect{};
}

std::optional<SingleDragActionView::RingOnScreen> SingleDragActionView::MeasureRing() const {
    if (!_dropTargetTransform) {
        return std::nullopt;
    }
    const Rect bounds = RectUtility::ScreenBounds(*_dropTargetTransform);
    const float width = _dropTargetTransform->GetRect().width;
    // Both widths must be positive: the layout width is the divisor here, and callers divide by
    // the resulting scale. A ring 200 units wide that is drawn 300 pixels wide gives 1.5 pixels
    // per unit.
    if (bounds.width <= 0 || width <= 0) {
        return std::nullopt;
    }
    return RingOnScreen{bounds, bounds.width / width};
}

// Between choices this only glides the card towards its stored target. When a new choice is due,
// it tries a grid of places over the screen, scores each that fits by what it hides and how far it
// is from the ring, and replaces the target only for a good reason. It counts on KeepRingOnScreen
// having settled the ring in the same frame.
void SingleDragActionView::PlaceCard() {
    const Ref<HomeController> home = HomeController::Instance();
    const std::optional<RingOnScreen> measured = MeasureRing();
    if (!_card || !measured || !_controller || !home || (_mainView && !_mainView->ActiveSelf())) {
        return;
    }
    // Measured on the ring, which the card's pop does not scale; the card is taken at its full size about its centre.
    const auto [ring, pixelsPerUnit] = *measured;
    const Vec2 cardSize = _card->GetRect().Size() * pixelsPerUnit;
    const Vec2 centre = RectUtility::ScreenBounds(*_card).Center();
    const Rect card = Rect::FromMinMax(centre - cardSize / 2.0f, centre + cardSize / 2.0f);
    _cardChosenSeconds += Time::DeltaTime();
    const bool first = !_cardTarget;
    // Saves the search while little has changed. The distance is taken from where the ring stood
    // at the last choice, not in the last frame, so a slow drift still adds up to a new choice.
    // The time limit covers a ring that stands still while the pieces around it change.
    if (!first && glm::distance(ring.Center(), _cardChosenForRing) < kRechooseAfterPixels &&
        _cardChosenSeconds < kRechooseAfterSeconds) {
        // The exponential makes the glide independent of the frame rate. A frame of 1/60 s covers
        // 1 - e^-0.2, about 18% of the way left; one of 1/30 s covers about 33%, the same as two
        // of the shorter ones.
        GlideCard(Lerp(_card->AnchoredPosition(), *_cardTarget, 1 - std::exp(-kGlideRate * Time::DeltaTime())), card,
                  pixelsPerUnit);
        return;
    }
    // The ring's position and the clock are reset together, so both limits above count from this
    // choice.
    _cardChosenForRing = ring.Center();
    _cardChosenSeconds = 0;

    const std::vector<RoomOnScreen::Piece> pieces = RoomOnScreen::Pieces(_controller->Cell(), kOfferedPieceWeight);
    const float margin = kCardMargin * pixelsPerUnit;
    // The last two values are a width and a height, not a far corner, which is why the margin is
    // taken off twice.
    const Rect screen{margin, margin, static_cast<float>(Screen::Width()) - 2 * margin,
                      static_cast<float>(Screen::Height()) - 2 * margin};
    const float gap = kRingGap * pixelsPerUnit;
    const Rect clearOfRing{ring.x - gap, ring.y - gap, ring.width + 2 * gap, ring.height + 2 * gap};
    // Kept at 1 or more because it is a divisor, and a screen no larger than its margins would
    // make it zero or negative.
    const float shortSide = std::max(1.0f, std::min(screen.width, screen.height));
    // Drawn a whole short side of the screen away from the ring, the card costs as much as if it hid half its own
    // area of furniture.
    const float perPixelAway = kDistanceCost * card.width * card.height / shortSide;
    // Distance runs from the ring's centre to the nearest point of the place, so a large card is
    // not punished for its far side. For a card of 300 by 200 pixels and a short side of 1000,
    // each pixel away costs 0.5 * 60,000 / 1000 = 30. Standing 100 pixels away thus costs 3,000,
    // as much as hiding 3,000 square pixels of an ordinary piece or 750 of the offered one.
    const auto cost = [&](const Rect& place) {
        const Vec2 nearest = glm::clamp(ring.Center(), place.Min(), place.Max());
        return RoomOnScreen::Hidden(pieces, place) + perPixelAway * glm::distance(nearest, ring.Center());
    };
    const auto fits = [&](const Rect& place) {
        return place.x >= screen.x && place.y >= screen.y && place.XMax() <= screen.XMax() &&
               place.YMax() <= screen.YMax() && !place.Overlaps(clearOfRing);
    };
    const Vec2 anchored = _card->AnchoredPosition();
    // Turns an anchored position into the pixel box the card would fill there, by its offset from
    // the present one. At 2 pixels per unit, a target 10 units to the right gives a box 20 pixels
    // to the right.
    const auto placeOf = [&](Vec2 target) {
        return Rect{card.x + (target.x - anchored.x) * pixelsPerUnit, card.y + (target.y - anchored.y) * pixelsPerUnit,
                    card.width, card.height};
    };
    // A place that hides none of the piece on offer comes before any that hides a corner of it, however cheap.
    const std::vector<Rect> offered =
        _controller->Cell() ? RoomOnScreen::PiecesOf(*_controller->Cell()) : std::vector<Rect>();
    // With no offered pieces every place counts as clear, and cost alone decides.
    const auto clearOfOffered = [&](const Rect& place) {
        return std::ranges::none_of(offered, [&](const Rect& piece) { return piece.Overlaps(place); });
    };
    std::optional<Rect> best;
    float bestCost = std::numeric_limits<float>::max();
    bool bestIsClear = false;
    // Never zero, since MeasureRing rejects a ring without width; a zero step would keep the loops
    // below from ending.
    const float step = kPlaceStep * pixelsPerUnit;
    // Goes row by row from the bottom left. A card larger than the area inside the margins gets no
    // turn at all, which leaves `best` empty.
    for (float y = screen.y; y + card.height <= screen.YMax(); y += step) {
        for (float x = screen.x; x + card.width <= screen.XMax(); x += step) {
            const Rect place{x, y, card.width, card.height};
            if (!fits(place)) {
                continue;
            }
            const bool clear = clearOfOffered(place);
            // Being clear of the offered piece ranks above cost. If an unclear place at 500 is
            // found first, a clear one at 9,000 replaces it, and a later unclear one at 100 is
            // ignored. Between equals only a strictly lower cost wins, so a tie keeps the earlier
            // place.
            if (const float c = cost(place); (clear && !bestIsClear) || (clear == bestIsClear && c < bestCost)) {
                bestCost = c;
                best = place;
                bestIsClear = clear;
            }
        }
    }
    if (!best) {
        // No place on the screen keeps clear of the ring: the card stays where the template puts it.
        _cardTarget = _cardRestingPosition;
    } else if (first || !fits(placeOf(*_cardTarget)) || (bestIsClear && !clearOfOffered(placeOf(*_cardTarget))) ||
               bestCost < kBetterBy * cost(placeOf(*_cardTarget))) {
        // Reached on the first placing, when the old target no longer fits, when it covers the
        // offered piece and a clear place exists, or when the best is cheaper by enough. With the
        // old target at 10,000, a best of 8,500 leaves it alone and one of 7,900 moves it, which
        // keeps the card from hopping between near equals. `first` is tested before the rest
        // because they read the target. The pixel offset becomes units here.
        _cardTarget = anchored + (best->Min() - card.Min()) / pixelsPerUnit;
    }
    // The first placing jumps straight to the target, so a new opening does not show the card
    // sliding in from its old spot.
    GlideCard(first ? *_cardTarget : Lerp(anchored, *_cardTarget, 1 - std::exp(-kGlideRate * Time::DeltaTime())), card,
              pixelsPerUnit);
}

void SingleDragActionView::GlideCard(Vec2 position, const Rect& card, float pixelsPerUnit) {
    // Wherever it glides from, the card never hangs off the screen: a ring that jumps to an edge takes it along only
    // as far as the screen allows.
    const Vec2 anchored = _card->AnchoredPosition();
    // `card` has to be the box that belongs to the present anchored position, because the new box
    // is found by its offset from it.
    const Rect at{card.x + (position.x - anchored.x) * pixelsPerUnit,
                  card.y + (position.y - anchored.y) * pixelsPerUnit, card.width, card.height};
    const float margin = kCardMargin * pixelsPerUnit;
    const Vec2 screen(Screen::Size());
    for (int axis = 0; axis < 2; ++axis) {
        const float low = margin - at.Min()[axis];
        const float high = at.Max()[axis] - (screen[axis] - margin);
        // A positive `low` is how far the card hangs over the left or bottom margin, a positive
        // `high` how far over the right or top one. At 2 pixels per unit the margin is 16 pixels,
        // so a left edge at -4 gives a `low` of 20 and a push of 10 units. A card too large for
        // both sides is lined up with the left or bottom.
        position[axis] += (low > 0 ? low : high > 0 ? -high : 0) / pixelsPerUnit;
    }
    _card->SetAnchoredPosition(position);
}

// Does nothing while the tutorial container is hidden, as it is during a press.
void SingleDragActionView::MoveGhost() const {
    if (!_ghostProgress || !_dragImageGhost || !_dropTargetTransform || !_tutorialContainer ||
        !_tutorialContainer->ActiveInHierarchy()) {
        return;
    }
    const Ref<RectTransform> ghost = _dragImageGhost->GetGameObject()->GetComponent<RectTransform>();
    const Ref<RectTransform> start = ghost ? ghost->Parent().As<RectTransform>() : Ref<RectTransform>();
    if (!start || start->GetRect().width <= 0) {
        return;
    }
    const Rect from = RectUtility::ScreenBounds(*start);
    // The scale comes from the ghost's parent rather than the ring, because the ghost's anchored
    // position is set in that parent's units.
    const float pixelsPerUnit = from.width / start->GetRect().width;
    if (pixelsPerUnit <= 0) {
        return;
    }
    const Vec2 travel = (RectUtility::ScreenBounds(*_dropTargetTransform).Center() - from.Center()) / pixelsPerUnit;
    // With the well's centre at x 200, the ring's at 500 and 1.5 pixels per unit, the whole way is
    // 200 units, and a progress of 0.25 puts the ghost 50 units along. Both ends are measured
    // afresh each frame, so it follows a card that is still gliding.
    ghost->SetAnchoredPosition(travel * _ghostProgress->LocalPosition().x);
}

void SingleDragActionView::KeepRingOnScreen() {
    const std::optional<RingOnScreen> measured = MeasureRing();
    if (!measured) {
        return;
    }
    // Where the ring would stand beside its cell; a cell at or past the screen's edge leaves it at the edge, whole.
    const auto [ring, pixelsPerUnit] = *measured;
    // The shift given in earlier frames is taken off first. A ring resting at -10 with a margin of
    // 8 is moved by 18; measured as it stands, it would look fine in the next frame, lose its
    // shift and flicker between the two places.
    const Vec2 moved = (_dropTargetTransform->AnchoredPosition() - _ringRestingPosition) * pixelsPerUnit;
    const Rect resting{ring.x - moved.x, ring.y - moved.y, ring.width, ring.height};
    const float margin = kCardMargin * pixelsPerUnit;
    const Vec2 screen(Screen::Size());
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float low = margin - resting.Min()[axis];
        const float high = resting.Max()[axis] - (screen[axis] - margin);
        shift[axis] = low > 0 ? low : high > 0 ? -high : 0;
    }
    // Set from the resting position rather than added to the current one, so shifts do not pile up
    // and the ring goes home once its cell is well inside the screen.
    _dropTargetTransform->SetAnchoredPosition(_ringRestingPosition + shift / pixelsPerUnit);
}

void SingleDragActionView::LateUpdate() {
    KeepRingOnScreen();
    PlaceCard();
    MoveGhost();
}

void SingleDragActionView::Update() {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<CellBehaviour> cell = _controller ? _controller->Cell() : Ref<CellBehaviour>();
    // The order of the tests matters: each pointer is checked before it is followed, down to the
    // cell's own message, whose expansion must be the active one.
    const bool inRoom = home && home->GetGameObject()->ActiveInHierarchy() && home->Enabled() && cell && cell->Cell() &&
                        cell->Cell()->expansionID == home->ActiveExpansionID();
    // Without a controller there is nothing left to hide, which also ends the check after a forced
    // hide.
    if (!_controller || inRoom) {
        return;
    }
    Log::Warning("SingleDragActionView: Force-hide as room changed or puzzle started");
    // HideDecurse reads `_controller`, so it is cleared only afterwards; clearing it stops the
    // warning and the hide from repeating in every frame.
    HideDecurse();
    _controller = nullptr;
}

// The drag view and the drop target are the two fields not marked optional, yet the methods above
// check even these before using them.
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
    OPTIONAL_FIELD(_ghostProgress);
    HANDLER(HideDecurse);
    HANDLER(Exit);
}

} // namespace velmora
