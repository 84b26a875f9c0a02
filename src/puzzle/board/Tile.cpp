/*
 * Keeps the state of one board tile and decides how it moves, matches and takes damage, while its
 * ITileProperty supplies the behaviour of its kind. AssignSlot ties the tile to a slot and sets
 * where it should end up; SetupTile later gives it a view in the scene. The view is optional, so
 * methods that touch it mostly test for it first. Matches arrive through UpdateWithMatches, which
 * damages the property and names the match that removes the tile, leaving the removal itself to
 * the slot. Holds on falling and matching are kept as end times.
 */
#include "puzzle/board/Tile.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileEffects.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelPickups.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/pieces/TilePropertyDropIngredient.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// Negative values pull down, since gravity is added to a speed along the world's y axis.
constexpr float kCollapseGravity = -50;
constexpr float kSwapSpeed = 6;
constexpr float kShuffleSpeed = 7;
constexpr float kCreepSpeed = 2;
constexpr Vec3 kCollapseTicketScale{0.4f, 0.4f, 0};

/// None for the states that keep the tile's speed.
std::optional<float> SpeedOfState(TileState state) {
    switch (state) {
    case TileState::Idle: return 0.f;
    case TileState::Swapping:
    case TileState::SwappingBack: return kSwapSpeed;
    case TileState::Shuffling: return kShuffleSpeed;
    case TileState::Touched:
    case TileState::ConveyorBelt: return kCreepSpeed;
    default: return std::nullopt;
    }
}

void DressTicketOverlay(const Ref<GameObject>& overlay) {
    const auto renderer = overlay->GetComponentInChildren<SpriteRenderer>();
    if (!renderer) {
        return;
    }
    // An empty path keeps the sprite that came with the overlay.
    if (const std::string& image = LevelPickups::OfLevel().TicketImagePath(); !image.empty()) {
        renderer->GetGameObject()->SetName(image);
        renderer->SetSprite(Assets::Load<Sprite>(image));
    }
    if (PuzzleConfig::IsCollapse()) {
        renderer->GetTransform()->SetLocalScale(kCollapseTicketScale);
    }
}

} // namespace

float Tile::GRAVITY() {
    return PuzzleConfig::IsCollapse() ? kCollapseGravity : TileEffects::Instance().Gravity;
}

float Tile::TILE_FALL_COHESION() {
    return PuzzleConfig::IsCollapse() ? 1 : TileEffects::Instance().TileFallCohesion;
}

void Tile::AssignSlot(const Ref<Slot>& slot) {
    // A copy, so that the target stays the same through SetTile and the assignment to _slot, even
    // if the caller passed a reference to a field that they change.
    const Ref<Slot> target = slot;
    BoardController& controller = LevelBoardController();
    // Moving into or out of the selected slot ends the selection, which would otherwise point at a
    // slot with a different tile.
    if (const Ref<Slot> selected = controller.SelectedSlot(); selected && (selected == _slot || selected == target)) {
        controller.SetSelectedSlot(nullptr);
    }
    target->SetTile(this);
    _slot = target;
    // This sets the goal and does not move the view. Until the view gets there, WorldPosition
    // differs from destination.
    destination = target->WorldPosition();
    SlotX = target->X;
    SlotY = target->Y;
    LastAssignedSlotName = target->ObjectName();
}

// A tile without a view counts as already being at its destination.
Vec3 Tile::WorldPosition() const {
    return tileBehaviour ? tileBehaviour->GetTransform()->Position() : destination;
}

void Tile::SetProperty(Ptr<ITileProperty> property) {
    // Setting the same property again does not build its view a second time.
    if (property == _property) {
        return;
    }
    // The old property is kept for SetupView, which is told what it replaces. Without a view
    // nothing is built now; SetupTile does it later.
    const Ptr<ITileProperty> previous = std::exchange(_property, property);
    if (property && tileBehaviour) {
        property->SetupView(this, previous);
    }
}

// Kinds outside this list answer None, whatever color their property might hold. Rules for trapped
// tiles and boosts in Slot depend on that None.
TileColor Tile::GetColor() const {
    switch (Type()) {
    case TilePropertyType::Colored:
    case TilePropertyType::Special:
    case TilePropertyType::Breakable:
    case TilePropertyType::Pinata:
    case TilePropertyType::Spider:
    case TilePropertyType::QuestionBox:
    case TilePropertyType::Wrapped:
    case TilePropertyType::ChargeableCannon: return _property->GetColor();
    default: return TileColor::None;
    }
}

void Tile::AddTickets() {
    const bool carriesTickets = Type() == TilePropertyType::Colored || Type() == TilePropertyType::Wrapped;
    // The draw must be below the probability: at 0.25 a draw of 0.1 gives a ticket, and a draw of
    // 0.25 does not. The count is set to 1, not raised by 1.
    if (carriesTickets && Random::Shared().Value() < LevelPickups::OfLevel().TicketProbability()) {
        SetTickets(1);
    }
}

Ptr<RecipeItemMessage> Tile::RecipeItem() const {
    return _property->RecipeItem();
}

bool Tile::HasDropIngredientPropertyType() const {
    return Type() == TilePropertyType::DropIngredient || Type() == TilePropertyType::HugeDropIngredient;
}

DropIngredientType Tile::GetDropIngredientType() const {
    const auto ingredient = PropertyForType<TilePropertyDropIngredient>();
    return ingredient ? ingredient->IngredientType() : DropIngredientType::None;
}

// The flag is read at the time of the call, so it has to be set before the slot starts to destroy
// the tile.
std::vector<std::string> Tile::RemovalParticles() const {
    return suppressRemovalParticles ? std::vector<std::string>() : _property->RemovalParticles();
}

Vec3 Tile::GetRocketTargetOffset() const {
    return _property ? _property->GetRocketTargetOffset() : Vec3(0);
}

// False if either tile is without a property, and also for a null tile.
bool Tile::CanBeDamagedBy(const Ptr<Tile>& other) const {
    return other && other->_property && _property && _property->CanBeDamagedBy(other->_property);
}

void Tile::SetState(TileState state) {
    // Remembers the state from before the whole swap. Idle to Swapping stores Idle, and a change
    // from SwappingBack to Swapping keeps that Idle.
    if (state == TileState::Swapping && _state != TileState::Swapping && _state != TileState::SwappingBack) {
        PreSwapState = _state;
    }
    _state = state;
    // A state without a speed of its own keeps the current one, so a falling tile does not lose
    // its momentum.
    speed = SpeedOfState(state).value_or(speed);
    if (tileBehaviour) {
        // Puts back the normal size, in case an effect of the former state had scaled the tile.
        tileBehaviour->GetTransform()->SetLocalScale(Vec3(1));
        tileBehaviour->OnStateChanged();
    }
    if (state == TileState::Idle && _slot) {
        _slot->UpdateColorChanger();
    }
}

// A tile on its way back from a swap counts as idle, so CanMatchWith does not turn it down for
// that.
bool Tile::IsIdle() const {
    return _state == TileState::Idle || _state == TileState::Hint || _state == TileState::SwappingBack ||
           _state == TileState::Touched;
}

// Looks one frame ahead, along y only. From y 1.0 at speed 0 with gravity -50 and a frame of 0.1,
// the next y is 1.0 + 0.1 * (0 + 0.1 * -50) = 0.5. A destination at 0.9 is then reached, one at
// 0.4 is not.
bool Tile::ReachedDestinationAtNextFrame() const {
    const float dt = Time::DeltaTime();
    return destination.y >= WorldPosition().y + dt * (speed + dt * GRAVITY());
}

// A request that ends earlier than the present hold does not shorten it, so several callers can
// set holds without cutting each other off.
void Tile::PreventFallUntil(float timestamp) {
    _preventFallUntilTimestamp = std::max(_preventFallUntilTimestamp, timestamp);
}

void Tile::PreventMatchUntil(float timestamp) {
    _preventMatchUntilTimestamp = std::max(_preventMatchUntilTimestamp, timestamp);
}

bool Tile::IsTemporarilyPreventedFromFalling() const {
    return _preventFallUntilTimestamp > Time::Now();
}

bool Tile::IsTemporarilyPreventedFromMatching() const {
    return _preventMatchUntilTimestamp > Time::Now();
}

// The flag lifts the timed hold alone. A property that cannot fall still stops the tile.
bool Tile::CanFall(bool ignoreTemporaryPrevention) const {
    return _property->CanFall() && (ignoreTemporaryPrevention || !IsTemporarilyPreventedFromFalling());
}

// The property is asked from this side only, but both tiles must be idle, without a timed hold and
// not waiting in DelayedMatchTiles. Once the level is won, nothing matches any more.
bool Tile::CanMatchWith(const Ptr<Tile>& tile) const {
    if (!tile || !_property->CanMatchWith(tile)) {
        return false;
    }
    const auto isFreeToMatch = [&waiting = LevelState().DelayedMatchTiles](const Tile& candidate) {
        return candidate.IsIdle() && !candidate.IsTemporarilyPreventedFromMatching() &&
               !waiting.Contains(const_cast<Tile*>(&candidate));
    };
    return isFreeToMatch(*this) && isFreeToMatch(*tile) && !GameFlow::OfLevel().IsWon();
}

Ptr<Match> Tile::UpdateWithMatches(BoardController& boardController, const std::vector<Ptr<Match>>& matches) {
    BoardLevelState& state = boardController.State();
    const Ptr<Match> removingMatch = UpdatePropertyWithMatch(Property(), matches, state.maxDamagePerProperty);
    const TilePropertyType type = Type();
    // SpreadablePlus sets its flag on any update, even one that does not remove it. The other
    // kinds count only when a match removes the tile.
    if (type == TilePropertyType::SpreadablePlus) {
        state.removedSpreadablePlusThisTurn = true;
    } else if (removingMatch && (type == TilePropertyType::Spreadable || type == TilePropertyType::SpreadableSpawner)) {
        state.removedSpreadableThisTurn = true;
    } else if (removingMatch && type == TilePropertyType::Plastic) {
        ++state.plasticsRemovedThisTurn;
    }
    return removingMatch;
}

// Returns the match that removes the tile, or null if it stays. Among several, the shortest delay
// wins and a tie keeps the earlier one: 0.5, 0.2, 0.2 gives the second. A match skipped by the
// damage cap cannot be chosen; a cap of 0 turns the cap off.
Ptr<Match> Tile::UpdatePropertyWithMatch(const Ptr<ITileProperty>& property, const std::vector<Ptr<Match>>& matches,
                                         int maxDamage) {
    Ptr<Match> best;
    for (const Ptr<Match>& match : matches) {
        const SpecialTileType special =
            match->activatingSpecial ? match->activatingSpecial->specialTileType : SpecialTileType::None;
        if (special != SpecialTileType::None && !property->AffectedBySpecialTileType(special)) {
            return nullptr;
        }
        if (maxDamage > 0 && _propertyDamage[property->Type()] == maxDamage) {
            continue;
        }
        const float delay = match->RemovalDelay();
        if (property->UpdateWithMatch(this, match, delay)) {
            ++_propertyDamage[property->Type()];
        }
        if (CanBeRemoved() && (!best || best->RemovalDelay() > delay)) {
            best = match;
        }
    }
    return best;
}

void Tile::UpdatePropertiesWithAdjacentMatch(BoardController& boardController, float delay, const Ptr<Match>& match) {
    // The flag is set before the test below, so it counts even if the tile is not affected by the
    // match.
    if (Type() == TilePropertyType::SpreadablePlus) {
        boardController.State().removedSpreadablePlusThisTurn = true;
    }
    if (AffectedByAdjacentMatch()) {
        Property()->UpdateWithAdjacentMatch(this, match, delay);
    }
}

// Views left in the slot go first, so that the slot does not show two tiles. The new view may
// start away from the slot.
void Tile::SetupTile(Vec3 position, const Ref<Slot>& slot) {
    for (const Ref<TileBehaviour>& oldView : slot->GetComponentsInChildren<TileBehaviour>()) {
        Destroy(oldView->GetGameObject());
    }
    const Ref<GameObject> object = GameObject::Create("Tile", slot->GetTransform());
    object->GetTransform()->SetPosition(position);
    tileBehaviour = object->AddComponent<TileBehaviour>();
    tileBehaviour->tile = this;
    // Only a tile that starts above its slot gets an entrance height, namely the slot's own y.
    if (position.y > slot->WorldPosition().y) {
        tileBehaviour->entranceY = slot->WorldPosition().y;
    }
    // The new object has no children yet, and the ticket overlay hangs on the first child. The
    // property's view must therefore be built before the overlay.
    _property->SetupView(this, nullptr);
    if (Tickets() > 0 && LevelPickups::OfLevel().CollectTickets()) {
        CreateTicketOverlay(object);
    }
    tileBehaviour->ShowHint(false);
}

void Tile::SetColorWithDelay(TileColor color, float delay) {
    _property->SetColorWithDelay(tileBehaviour, color, delay);
}

void Tile::PlaySelectionParticle() {
    // One overlay at a time: a second call does nothing until StopSelectionParticle has cleared
    // the field.
    if (_touchParticle || !tileBehaviour) {
        return;
    }
    PrefabLoader::InstantiateOnObject(tileBehaviour->GetGameObject(),
                                      "puzzle/game_screen/gameboard_squares/SelectedSlotOverlay",
                                      Bind(this, [this](const Ref<GameObject>& overlay) { _touchParticle = overlay; }));
}

void Tile::StopSelectionParticle() {
    // The field is cleared at once, so a new selection can load its own overlay while the old one
    // plays its exit.
    const Ref<GameObject> overlay = std::exchange(_touchParticle, nullptr);
    if (const Ref<Animator> animator = overlay ? overlay->GetComponent<Animator>() : nullptr) {
        animator->SetBool("Exit", true);
    }
}

void Tile::TriggerBadTapAnimation() {
    if (!PuzzleConfig::IsCollapse()) {
        return;
    }
    // A tile without this animator still plays the sound below.
    if (const Ref<Animator> animator = _property->HintAnimator()) {
        animator->SetController(nullptr);
        animator->LoadController("puzzle/game_pieces/blocks/block_pieceanimation_badtap");
        animator->SetEnabled(true);
    }
    PlayBoardSound("sound/sfx/sfx_swap_invalid/sfx_swap_invalid.wav", "swap_invalid");
}

void Tile::CreateTicketOverlay(const Ref<GameObject>& tileObject) {
    // A view without a child has nothing to carry the overlay, so the ticket stays unseen but
    // still counts when the tile is collected.
    if (tileObject->ChildObjects().empty()) {
        return;
    }
    const char* path = PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/normal/TileLimitedTimeCurrencyOverlay"
                                                : "puzzle/game_pieces/normal/TileLimitedTimeCurrencyOverlay";
    PrefabLoader::InstantiateOnObject(tileObject->ChildObjects().front(), path, &DressTicketOverlay);
}

Ptr<TilePropertyMessage> Tile::MessageCopy() const {
    auto message = New<TilePropertyMessage>();
    message->Update(Type(), _property->MessageCopy());
    return message;
}

} // namespace velmora
