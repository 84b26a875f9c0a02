/*
 * Applies the hits of matches to a board slot and takes away what they finish off, both the slot's
 * own properties and the tile it holds. UpdateWithMatches is the entry: it damages the properties,
 * removes the spent ones, then hands the tile the matches that got through and removes it if the
 * tile names one of them as the cause. Removal has two steps: the slot's records change at once,
 * while views and particles wait in a coroutine for the given delay. Damage counts last across
 * calls until ResetDamageCount clears them. Refill holds and the spreading of paint are handled
 * here too.
 */
#include "puzzle/board/Slot.h"

#include "core/extensions/ListExtensions.h"
#include "core/pools/OneShotParticle.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelPickups.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyFactory.h"
#include "puzzle/slots/SlotPropertyPaint.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/blocks/TilePropertyHugeBreakable.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr int kEffectPoolLimit = 20;

// The arguments come by value because the coroutine outlives the call that started it. By the time
// the wait ends, RemoveProperty has long taken the property out of the map, so what is left to end
// here is its look.
Routine DestroyPropertyAfterDelay(Ref<SlotProperty> property, Ref<GameObject> slotObject, float delay, bool isRecipe) {
    co_yield WaitForSeconds(delay);
    property->PlayRemovalParticles(slotObject);
    property->DestroyView(isRecipe);
}

// A null special is allowed and does nothing. One that activates itself is passed over too, so a
// match does not set it off from here.
void ApplyUnlessHeldBack(Ptr<SpecialTile> special, const Ref<Slot>& slot, BoardController& controller,
                         const Ptr<Match>& match) {
    if (special && !special->shouldNotApply && !special->AutoActivate()) {
        special->Apply(slot, controller, match);
    }
}

} // namespace

// The counts feed the damage cap in ApplyMatchToProperties, and the tile keeps its own for the
// same purpose. With a cap of 1, a property that took damage once ignores further matches until
// this runs.
void Slot::ResetDamageCount() {
    _propertyDamage.clear();
    if (_tileObject) {
        _tileObject->ResetDamageCount();
    }
}

void Slot::UpdateWithMatches(BoardController& boardController, const std::vector<Ptr<Match>>& matches) {
    std::map<SlotPropertyType, float> removalDelays;
    std::vector<Ptr<Match>> matchesThatAffectTile;
    const Ptr<Match> firstMatch = GetFirst(matches);
    // A copy, since a hit may add to the very list that was passed.
    for (const Ptr<Match>& match : std::vector(matches)) {
        if (ApplyMatchToProperties(match, boardController.State().maxDamagePerProperty, removalDelays)) {
            matchesThatAffectTile.push_back(match);
        }
    }
    // The controller hears of the slot once, however many matches hit it, and does so while the
    // spent properties are still in the map.
    if (firstMatch) {
        boardController.UpdateGameWithMatchAtSlot(this, firstMatch);
    }
    RemoveProperties(boardController, removalDelays);

    const Ptr<Tile> tile = _tileObject;
    if (!tile || matchesThatAffectTile.empty()) {
        return;
    }
    if (const Ptr<Match> triggeringMatch = tile->UpdateWithMatches(boardController, matchesThatAffectTile)) {
        RemoveMatchedTile(boardController, tile, triggeringMatch);
    }
}

/// Answers whether the match goes on to the tile.
bool Slot::ApplyMatchToProperties(const Ptr<Match>& match, int maxDamage,
                                  std::map<SlotPropertyType, float>& removalDelays) {
    // In these two rulesets a breakable cover is hit even if the tile would shield the slot.
    // Otherwise a tile that does not pass matches down leaves the slot properties untouched, and
    // the match goes straight to the tile check.
    const bool coverTakesEveryHit = HasBreakableCover() && (PuzzleConfig::IsCandy() || PuzzleConfig::IsEspresso());
    if (_tileObject && !_tileObject->Property()->AffectUnderlyingSlotOnMatch() && !coverTakesEveryHit) {
        return TileCanBeUpdatedAfterMatch(match);
    }

    AffectedProperties targets;
    // A match may carry its own list of what it touches in this slot. Without such an entry, the
    // tile and all properties of the slot are targets.
    if (const auto limit = match->affectedProperties.find(this); limit != match->affectedProperties.end()) {
        targets = limit->second;
    } else {
        targets.tileProperty = _tileObject ? _tileObject->Property() : nullptr;
        for (const auto& [type, property] : _properties) {
            targets.AddSlotProperty(property);
        }
    }

    for (const Ref<SlotProperty>& property : targets.slotProperties) {
        if (!property) {
            continue;
        }
        const SlotPropertyType type = property->PropertyType();
        // A cap below 1 means no cap. With a cap of 1, the first match that does damage raises the
        // count to 1, and the second skips this property, including the chance to set its removal
        // delay.
        if (maxDamage >= 1 && _propertyDamage[type] == maxDamage) {
            continue;
        }
        if (property->UpdateWithMatch(this, match)) {
            ++_propertyDamage[type];
        }
        if (property->ShouldBeRemoved()) {
            // If several matches find the property spent, the last of them sets the delay, since
            // the entry is overwritten.
            removalDelays[type] = match->RemovalDelay();
        }
    }
    // The first test fails on an empty slot, which keeps the second from reading a null tile. The
    // second holds back a match whose own target list leaves this tile out.
    return TileCanBeUpdatedAfterMatch(match) && targets.tileProperty == _tileObject->Property();
}

// What needs the tile in its slot must happen before DestroyTile, which empties the slot at once.
// The early return leaves a staged special in place, though the game has already been told of the
// hit.
void Slot::RemoveMatchedTile(BoardController& boardController, const Ptr<Tile>& tile, const Ptr<Match>& match) {
    boardController.State().DelayedMatchTiles.RemoveTile(tile);
    boardController.UpdateGameWithTileRemovalAtSlot(this, match);
    if (!FireSpecialTile(boardController, tile, match)) {
        return;
    }
    FireSideEffects(boardController, tile, match);

    // This must be set before DestroyTile, which fetches the particle names when it is called and
    // not when the delay ends.
    if (match->specialToCreate && ContainsItem(match->specialToCreate->sourceSlots, this)) {
        tile->suppressRemovalParticles = true;
    }
    if (tile->HasDropIngredientPropertyType()) {
        boardController.State().dropIngredientCollectionSlots.insert(this);
    }
    CollectPickups(*tile, match->RemovalDelay());
    if (const auto colored = tile->PropertyForType<TilePropertyColored>()) {
        // A stacked tile counts in full, and a count of 0 still makes one tile: 3 gives 3, 0 gives
        // 1.
        BoardProgress::ColoredTilesCollected(colored->GetColor(), std::max(colored->Count(), 1));
    }
    HoldRefillAfterMatch(*tile, *match);
    DestroyTile(match->RemovalDelay(), true, boardController.IsRecipeType(tile->RecipeItem()), boardController);
}

/// Answers whether the tile leaves the board: a staged special stays for one more hit.
bool Slot::FireSpecialTile(BoardController& boardController, const Ptr<Tile>& tile, const Ptr<Match>& match) {
    const auto special = tile->PropertyForType<TilePropertySpecial>();
    if (!special) {
        return true;
    }
    // A staged special fires while its stage is 0. That hit applies it and moves it to 1; the next
    // moves it to 2 without applying it again.
    if (!special->HasStages() || special->Stage() == 0) {
        ApplyUnlessHeldBack(special->specialTile, this, boardController, match);
    }
    if (special->HasStages()) {
        special->SetStage(special->Stage() + 1);
    }
    return special->ReadyToBeCollected();
}

void Slot::FireSideEffects(BoardController& boardController, const Ptr<Tile>& tile, const Ptr<Match>& match) {
    // The slots of a huge block are queued as a match of their own. Its activatingSpecial carries
    // over the removal delay of the match that hit this slot, so the rest of the block does not go
    // at a different time.
    if (const auto huge = tile->PropertyForType<TilePropertyHugeBreakable>()) {
        auto wholeBlock = New<Match>();
        wholeBlock->activatingSpecial = New<SpecialTileActivation>();
        wholeBlock->activatingSpecial->removalDelay = match->RemovalDelay();
        huge->AddAllSlotsToRemovingMatch(this, wholeBlock);
        boardController.State().matches.push_back(wholeBlock);
    }
    if (const auto colored = tile->PropertyForType<TilePropertyColored>()) {
        colored->ApplyJumboExplosion(this, match);
    }
    if (const auto specialSlot = Property<SlotPropertySpecial>(SlotPropertyType::Special)) {
        ApplyUnlessHeldBack(specialSlot->specialTile, this, boardController, match);
    }
}

// Tickets on the tile and the pickup that the tile itself stands for are counted apart. A colored
// tile of the wanted color with 2 tickets adds 2 tickets and 1 colored item, if both are being
// collected. The chain by type grants at most one pickup.
void Slot::CollectPickups(const Tile& tile, float delay) const {
    GameController& game = GameController::Instance();
    const Vec3 position = WorldPosition();
    if (game.Pickups().CollectTickets() && tile.Tickets() > 0) {
        game.Pickups().AddCollectionItems(position, delay, tile.Tickets(), true);
    }
    const TilePropertyType type = tile.Type();
    if (type == TilePropertyType::LimitedTimeCurrency && game.Pickups().CollectTickets()) {
        game.Pickups().AddCollectionItems(position, delay, 1, true);
    } else if (type == TilePropertyType::Colored && game.Pickups().CollectColoredTiles() &&
               tile.GetColor() == game.Pickups().CollectColor()) {
        game.Pickups().AddCollectionItems(position, delay, 1, false);
    } else if (type == TilePropertyType::PVPCurrency && game.Pickups().CollectPVPCurrency()) {
        game.Pickups().AddPVPCurrency(position, delay, 1);
    } else if (type == TilePropertyType::GDTCurrency && game.Pickups().CollectGDTCurrency()) {
        game.Pickups().AddGDTCurrency(position, delay, 1);
    } else if (type == TilePropertyType::VIPTicket && game.Pickups().CollectVIPTickets()) {
        game.Pickups().AddVIPTickets(position, delay, 1);
    }
}

void Slot::HoldRefillAfterMatch(const Tile& tile, const Match& match) {
    if (!PuzzleConfig::IsArctic() && !PuzzleConfig::IsAvalanche()) {
        return;
    }
    // SetTileRefillDelay can only lengthen a hold, so an ordinary match drops the old one first.
    // Matches set off by a special, and special tiles, keep a longer hold that is already running.
    if (!match.activatingSpecial && tile.Type() != TilePropertyType::Special) {
        ResetTileRefillDelay();
    }
    const float hold =
        PuzzleConfig::IsArctic() ? PuzzleConfig::kArcticMinimumRefillDelay : PuzzleConfig::kAvalancheMinimumRefillDelay;
    SetTileRefillDelay(Time::Now() + hold);
}

// The property leaves the map at once, so rules stop seeing it, while its view stays until the
// delay ends. The controller may be null; the property then counts as no recipe item.
// RefreshTrapped must follow the removal, or it would still find the old property.
void Slot::RemoveProperty(SlotPropertyType type, BoardController* boardController, float delay) {
    const Ref<SlotProperty> property = _properties.Find(type);
    if (!property) {
        return;
    }
    const bool isRecipe = boardController && boardController->IsRecipeType(property->RecipeItem());
    property->StartCoroutine(DestroyPropertyAfterDelay(property, GetGameObject(), delay, isRecipe));
    _properties.Remove(type);
    RefreshTrapped();
}

void Slot::RemoveProperties(BoardController& boardController, const std::map<SlotPropertyType, float>& removalDelays) {
    for (const auto& [type, property] : SlotPropertyMap(_properties)) {
        if (property->ShouldBeRemoved()) {
            // A property can be spent without a recorded delay from this round of matches. It then
            // goes with a delay of 0.
            RemoveProperty(type, &boardController, removalDelays.contains(type) ? removalDelays.at(type) : 0);
        }
    }
}

// The slot can take a new tile as soon as this returns. The old one stays in
// tilesMarkedForDestruction until its delayed removal is done.
void Slot::DestroyTile(float delay, bool playParticles, bool isRecipe, BoardController& boardController) {
    const Ptr<Tile> tile = _tileObject;
    if (!tile) {
        return;
    }
    BoardLevelState& state = boardController.State();
    StartCoroutine(DestroyTileAfterDelay(
        tile, delay, playParticles ? tile->RemovalParticles() : std::vector<std::string>(), isRecipe, &state));
    state.tilesMarkedForDestruction.insert(tile);
    if (tile->tileBehaviour) {
        tile->tileBehaviour->SetEnabled(false);
    }
    SetTile(nullptr);
}

// The slot may hold another tile when the wait ends, so the one to destroy is passed along and not
// read from _tileObject.
Routine Slot::DestroyTileAfterDelay(Ptr<Tile> tile, float delay, std::vector<std::string> particles, bool isRecipe,
                                    Ptr<BoardLevelState> state) {
    co_yield WaitForSeconds(delay);
    for (const std::string& name : particles) {
        PlaySpecificEffect(name);
    }
    DestroyTileImmediately(tile, isRecipe);
    state->tilesMarkedForDestruction.erase(tile);
}

// Leaves _tileObject alone, so a caller that wants the slot empty must clear it, as DestroyTile
// does.
void Slot::DestroyTileImmediately(const Ptr<Tile>& tile, bool isRecipe) {
    tile->Property()->DestroyView(true, isRecipe);
    if (tile->tileBehaviour) {
        Destroy(tile->tileBehaviour->GetGameObject());
    }
    UpdateColorChanger();
    BoardController& controller = GameController::Instance().GetBoardController();
    if (controller.SelectedSlot() == this) {
        controller.SetSelectedSlot(nullptr);
    }
}

void Slot::PlaySpecificEffect(const std::string& name, const Action<>& onParticleLoaded) {
    if (IsDestroyed()) {
        return;
    }
    // The name is captured by value because the callback may run after the caller's string is
    // gone.
    PrefabLoader::InstantiateOnObject(GetGameObject(), name, [name](const Ref<GameObject>& effect) {
        if (const auto oneShot = effect->GetComponent<OneShotParticle>()) {
            oneShot->prefabName = name;
            oneShot->shouldPool = true;
            oneShot->limit = kEffectPoolLimit;
        }
    });
    onParticleLoaded.InvokeIfSet();
}

void Slot::SetTileRefillDelay(float delayUntilTimestamp) {
    // With 12.0 stored, a request for 10.5 changes nothing, while 13.0 moves the end to 13.0.
    _tileRefillDelayExpirationTime = std::max(_tileRefillDelayExpirationTime, delayUntilTimestamp);
}

bool Slot::IsTileRefillDelayActive() const {
    return Time::Now() < _tileRefillDelayExpirationTime;
}

void Slot::AddPaintWithDelay(float delay, PuzzleBoard& board) {
    if (!HasProperty(SlotPropertyType::Paint)) {
        RunAfterDelay(this, delay, Bind(this, [this, board = Ref(&board)] { AddPaint(*board); }));
    }
}

void Slot::AddPaint(PuzzleBoard& board) {
    // Two matches may have scheduled the same cell, which must count once.
    if (HasProperty(SlotPropertyType::Paint)) {
        return;
    }
    AddProperty(SlotPropertyType::Paint,
                SlotPropertyFactory::SlotPropertyForProtobufMessage(SlotPropertyType::Paint, nullptr));
    if (const Ptr<Goal> goal = GameController::Instance().Game().GetGoal()) {
        goal->UpdateForItem(RecipeItemMessage::ForSlotProperty(SlotPropertyType::Paint), 1);
    }

    // The new paint can change the look of slots up to two steps away, so their codes are worked
    // out again, and the set visits each slot once. With four side neighbours per slot, an inner
    // cell gives 1 + 4 + 8 = 13 slots. The paint must already be in the map here, or this slot
    // would be skipped.
    SlotSet nearby{Ref(this)};
    for (const Ref<Slot>& neighbor : Neighbors) {
        nearby.insert(neighbor);
        nearby.insert(neighbor->Neighbors.begin(), neighbor->Neighbors.end());
    }
    for (const Ref<Slot>& slot : nearby) {
        if (const auto paint = slot->Property<SlotPropertyPaint>(SlotPropertyType::Paint)) {
            paint->UpdatePaintCode(slot, board);
        }
    }
    GameController::TriggerPuzzleGameUpdated();
}

} // namespace velmora
