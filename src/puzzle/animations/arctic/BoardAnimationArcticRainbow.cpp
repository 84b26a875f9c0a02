/*
 * Shows an Arctic rainbow shooting at the tiles of one or two colours, and queues what happens to
 * each. ZapColor picks targets one by one, and ZapTarget puts a timed hit for each into the
 * level's queue, which either destroys the tile or turns it into the special that the rainbow
 * carries. Run then waits for that queue to empty, through HandleImpacts for a plain rainbow or
 * SetOffSpecials for a carrying one. _destinationSlots gathers the slots along the way, and _holds
 * keeps them from changing until their turn has come.
 */
#include "puzzle/animations/arctic/BoardAnimationArcticRainbow.h"

#include "core/extensions/ListExtensions.h"
#include "core/pools/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/arctic/ComboLook.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/Bombs.h"
#include "puzzle/specials/SpecialSteps.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioNode.h"

namespace velmora {

namespace {

using enum SpecialTileType;

/// Seconds before the first shot, between two shots, and of one shot's flight.
constexpr float kZapStart = 0.4f;
constexpr float kZapSpacing = 1.f / 12;
// As long as the spacing, so one shot lands about when the next one leaves.
constexpr float kZapFlight = 1.f / 12;
/// How long a tile that was hit glows before it bursts.
constexpr float kTileGlow = 0.75f;
constexpr float kOriginDestroyDelay = 0.75f;
constexpr float kAfterglowDuration = 2;
constexpr int kTrailPoolLimit = 10;
constexpr const char* kLoopSound = "sound/sfx/sfx_arctic_rainbow_cube_loop/sfx_arctic_rainbow_cube_loop.wav";

DelayedMatchTileList& MatchQueue() {
    return LevelState().DelayedMatchTiles;
}

// The queue belongs to the level and not to one rainbow, so hits queued by another rainbow prolong
// this wait too.
Wait WaitForEmptyQueue() {
    return WaitUntil([] { return MatchQueue().IsEmpty(); });
}

std::string ControllerPath(IntVector2 swapDirection, bool reverseSwap) {
    const std::string word = DirectionWord(swapDirection);
    // A swap direction without a word means that there was no swap, and reverseSwap then makes no
    // difference.
    return word.empty()
               ? "puzzle/game_pieces/arctic/rainbow/rainbow_no_merge"
               : Format("puzzle/game_pieces/arctic/rainbow/rainbow_{0}_{1}", reverseSwap ? "reverse" : "merge", word);
}

} // namespace

Ref<BoardAnimationArcticRainbow> BoardAnimationArcticRainbow::Create(const Ref<Slot>& originSlot,
                                                                     SpecialTileType carriedSpecialTileType,
                                                                     TileColor color, TileColor color2,
                                                                     IntVector2 swapDirection, bool reverseSwap) {
    const bool isSuper = LevelSuperRainbowActive();
    const char* path = isSuper ? "puzzle/game_pieces/arctic/super_rainbow/super_rainbow_combo"
                               : "puzzle/game_pieces/arctic/rainbow/arctic_rainbow_combo";
    const auto rainbow = InstantiateAt(path, originSlot->WorldPosition())->GetComponent<Self>();
    rainbow->_originSlot = originSlot;
    rainbow->_carriedSpecialTileType = carriedSpecialTileType;
    rainbow->_targetColor = color;
    rainbow->_targetColor2 = color2;
    rainbow->_isSuper = isSuper;
    // Held from creation and not from Run, so the slot cannot refill before the animation is
    // started.
    rainbow->_holds.HoldRefill(originSlot);
    rainbow->_animator->LoadController(ControllerPath(swapDirection, reverseSwap));
    rainbow->ShowCarried(carriedSpecialTileType);
    return rainbow;
}

std::set<TileColor> BoardAnimationArcticRainbow::ActiveTargetColors() {
    std::set<TileColor> colors;
    for (const Ptr<Self>& rainbow : LevelAnimations::OfLevel().GetAnimationsOfType<Self>()) {
        colors.insert({rainbow->_targetColor, rainbow->_targetColor2});
    }
    // A rainbow with a single colour has None as its second, which is no target.
    colors.erase(TileColor::None);
    return colors;
}

Routine BoardAnimationArcticRainbow::Run() {
    // Taken once, before the first wait. These tiles stay excluded for the whole run, even if they
    // are uncovered while the rainbow shoots.
    _disallowedTiles = TilesCoveredFromRainbow();
    // A super rainbow shoots when its cue arrives, an ordinary one after 0.4 seconds.
    co_yield _isSuper ? Wait(WaitForCue()) : WaitForSeconds(kZapStart);

    ShowCarried(None);
    PlayBoardSound("sound/sfx/sfx_arctic_rainbow_cube_launch/sfx_arctic_rainbow_cube_launch.wav",
                   "arctic_rainbow_cube_launch");
    _loopSound = AudioController::Instance().PlaySFX(kLoopSound, kBoardSoundVolume);
    // The rainbow's own slot goes in first, so that PickNextTarget passes over it and
    // SetOffSpecials later includes it.
    _destinationSlots = {_originSlot};
    co_yield ZapColor(_targetColor);
    if (_targetColor2 != TileColor::None) {
        _animator->SetTrigger("trigger2");
        // The second colour needs a cue of its own, for super and ordinary rainbows alike.
        co_yield WaitForCue();
        co_yield ZapColor(_targetColor2);
    }

    // The count includes the rainbow's own slot: eight tiles hit make nine.
    CountRainbowUse(1, GetTransform(), static_cast<int>(_destinationSlots.size()));
    // Set before the trigger, so that the controller knows the value when the spin-down begins.
    _animator->SetBool("carrying", IsCarrying());
    _animator->SetTrigger("spindown");
    co_yield IsCarrying() ? SetOffSpecials() : HandleImpacts();

    StopLoopSound();
    PlayBoardSound("sound/sfx/sfx_arctic_rainbow_cube_end/sfx_arctic_rainbow_cube_end.wav", "arctic_rainbow_cube_end");
    co_yield WaitForSeconds(kAfterglowDuration);
    Done = true;
}

void BoardAnimationArcticRainbow::OnDestroy() {
    // Destruction can come at any point of Run, so the slots still held and the looping sound are
    // let go here as well.
    _holds.ReleaseAll();
    StopLoopSound();
    BoardAnimationBasic::OnDestroy();
}

void BoardAnimationArcticRainbow::ShowCarried(SpecialTileType type) const {
    CarriedObjects{_bombObject, _columnBlasterObject, _rowBlasterObject, _rocketObject}.Show(type);
}

Routine BoardAnimationArcticRainbow::WaitForCue() {
    // Reading the flag also clears it, so one cue ends one wait. A cue that came before the wait
    // began is kept and ends it at once.
    co_yield WaitUntil([this] { return std::exchange(_startShooting, false); });
}

void BoardAnimationArcticRainbow::StopLoopSound() {
    // A sound that has ended lends its node to the next one.
    if (const Ref<AudioNode> sound = std::exchange(_loopSound, nullptr); sound && sound->FileName() == kLoopSound) {
        sound->CleanUp();
    }
}

Ref<Slot> BoardAnimationArcticRainbow::PickNextTarget(TileColor color) const {
    // The board is read afresh for each shot, because tiles may fall or change between shots. The
    // shuffle makes the order random, and a null result tells ZapColor that no target is left.
    return GetFirst(Shuffled(LevelBoard().SlotsWithTile().ToList()), [&](const Ref<Slot>& slot) {
        return ColorAt(slot) == color && IsExposedToRainbow(*slot) && !ContainsItem(_destinationSlots, slot) &&
               !ContainsItem(_disallowedTiles, slot->GetTile());
    });
}

Routine BoardAnimationArcticRainbow::ZapColor(TileColor color) {
    float nextShotTime = Time::Now();
    // Ends because ZapTarget records every target, and a recorded slot is not picked again.
    while (const Ref<Slot> target = PickNextTarget(color)) {
        ZapTarget(target, color);
        // Counts from the planned time and not from the current one, so slow frames are made up
        // for. With frames of 0.2 seconds the first fires one shot, and the next two fire two
        // each.
        nextShotTime += kZapSpacing;
        while (Time::Now() < nextShotTime) {
            co_yield NextFrame();
        }
    }
}

void BoardAnimationArcticRainbow::ZapTarget(const Ref<Slot>& slot, TileColor color) {
    // The hit is due when the shot arrives, 1 / 12 of a second from now.
    DelayedMatchTile hit{.tile = slot->GetTile(), .Timestamp = Time::Now() + kZapFlight};
    std::string effect = "puzzle/game_pieces/arctic/rainbow/RainbowCubeHitSpecial";
    // A carrying rainbow makes a special only of a tile that allows it; the others fall through to
    // plain destruction.
    if (IsCarrying() && slot->TileCanBeUpdatedAfterMatch(New<Match>())) {
        hit.SpecialToCreate = New<SpecialTileDescriptor>();
        hit.SpecialToCreate->slot = slot;
        hit.SpecialToCreate->specialTileType = MadeByCarryingRainbow(_carriedSpecialTileType);
        hit.SpecialToCreate->createdBySpecial = true;
    } else {
        hit.ActivatingSpecialType = TypeDestroyer;
        // A tile to be destroyed glows first, so it is due 1 / 12 + 0.75, about 0.83 seconds,
        // after the shot leaves.
        hit.Timestamp += kTileGlow;
        effect = Format("puzzle/game_pieces/arctic/rainbow/RainbowCubeHit{0}", ColorNumber(color));
    }
    MatchQueue().Add(hit);
    _destinationSlots.push_back(slot);
    // The tile must stay in its slot until the queued hit has dealt with it. HandleImpacts or
    // SetOffSpecials releases it.
    _holds.HoldTile(slot);
    StartCoroutine(ShowZap(slot, IsCarrying() ? TileColor::None : color, effect));
}

// Slot and effect are taken by value, as this routine runs on long after ZapTarget has returned.
Routine BoardAnimationArcticRainbow::ShowZap(Ref<Slot> slot, TileColor trailColor, std::string effect) {
    const std::string path = Format("puzzle/game_pieces/arctic/rainbow/RainbowTrail{0}", ColorNumber(trailColor));
    const Ref<GameObject> trail = PrefabLoader::InstantiateOnObject(GetGameObject(), path);
    co_yield Glide(trail->GetTransform(), GetTransform()->Position(), slot->WorldPosition(), kZapFlight);
    slot->PlaySpecificEffect(effect);
    // The trail needs its own fading time after arrival; pooled at once, its tail would vanish in
    // mid-air.
    co_yield WaitForSeconds(trail->GetComponentInChildren<TrailRenderer>()->time);
    ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(trail, path, kTrailPoolLimit);
}

/// The rainbow counts as one more of what it makes, through a tile in its slot.
Ptr<Tile> BoardAnimationArcticRainbow::PlaceStandIn(const Ptr<TileMessage>& message) {
    const Ptr<Tile> tile = LevelBoard().GetTileFactory().Create(message, _originSlot);
    tile->suppressRemovalParticles = true;
    _holds.HoldTile(_originSlot);
    return tile;
}

Routine BoardAnimationArcticRainbow::HandleImpacts() {
    const Ptr<Tile> standIn = PlaceStandIn(TileMessage::Colored(_targetColor));
    // Hidden, since this tile is there to be counted and destroyed, not to be seen.
    standIn->tileBehaviour->SetObjectActive(false);
    // Goes through the same queue as the targets, so the wait below covers it too.
    MatchQueue().Add(
        {.tile = standIn, .Timestamp = Time::Now() + kOriginDestroyDelay, .ActivatingSpecialType = TypeDestroyer});
    co_yield WaitForEmptyQueue();
    // Released together and only now, so no slot refills while other targets are still glowing.
    _holds.ReleaseAll();
}

Routine BoardAnimationArcticRainbow::SetOffSpecials() {
    const Ptr<Tile> standIn = PlaceStandIn(TileMessage::Special(MadeByCarryingRainbow(_carriedSpecialTileType)));
    // Marks it like the specials that ZapTarget asks for, which carry the same flag in their
    // descriptors.
    SpecialAt(_originSlot)->CreatedBySpecial = true;
    // The specials exist only after the queue has worked off the hits, so nothing can be set off
    // before this.
    co_yield WaitForEmptyQueue();

    // Bombs go off together in one joint blast, where other specials are set off one after another
    // below.
    if (_carriedSpecialTileType == Bomb) {
        _holds.ReleaseAll();
        // A second bomb that is never placed in a slot; it serves the blast as a source beside the
        // tile in the rainbow's slot.
        const auto secondSource = New<Tile>();
        secondSource->SetProperty(TilePropertySpecial::Create(Bomb));
        SpecialTileBomb::ApplyNonOverlappingArcticBlast(_destinationSlots, _isSuper, standIn, secondSource);
        co_return;
    }
    // Orders by row first, then by column: (3, 0), then (0, 1), then (1, 1), whatever order they
    // were shot in.
    std::ranges::sort(_destinationSlots, {}, [](const Ref<Slot>& slot) { return std::pair(slot->Y, slot->X); });
    float nextTriggerTime = Time::Now();
    for (const Ref<Slot>& slot : _destinationSlots) {
        // Released just before its own turn, so that the specials still waiting stay in place.
        _holds.Release(slot);
        // A slot may have no special, because its tile was destroyed instead or an earlier special
        // has set it off. It then costs no time in the sequence.
        if (SpecialAt(slot)) {
            MatchQueue().Add({.tile = slot->GetTile(), .Timestamp = Time::Now()});
            // Adds to the planned time, as in ZapColor, so a slow frame can set off several.
            nextTriggerTime += kZapSpacing;
        }
        while (Time::Now() < nextTriggerTime) {
            co_yield NextFrame();
        }
    }
}

void BoardAnimationArcticRainbow::ChangeColor() {
    // A colour without an entry gives no material, and the mesh then keeps the one it has.
    Ptr<Material> material = GetValueOrDefault(_colorMaterials, static_cast<int>(_targetColor));
    if (IsCarrying()) {
        // What is carried decides over the colour. Any type other than a bomb or a rocket gets the
        // blaster material.
        material = _carriedSpecialTileType == Bomb     ? _bombMaterial
                   : _carriedSpecialTileType == Rocket ? _rocketMaterial
                                                       : _blasterMaterial;
    }
    // A super rainbow keeps the material of its own template.
    if (material && !_isSuper) {
        _meshRenderer->SetSharedMaterial(material);
    }
}

void BoardAnimationArcticRainbow::PlayParticle(const std::string& path) {
    // The effect belongs to the rainbow's object, not to the slot.
    PrefabLoader::InstantiateOnObject(GetGameObject(), path);
}

DESCRIBE(BoardAnimationArcticRainbow) {
    FIELD(_animator);
    FIELD(_meshRenderer);
    FIELD(_colorMaterials);
    FIELD(_bombMaterial);
    FIELD(_blasterMaterial);
    FIELD(_rocketMaterial);
    FIELD(_bombObject);
    FIELD(_columnBlasterObject);
    FIELD(_rowBlasterObject);
    FIELD(_rocketObject);
    HANDLER(ChangeColor);
    HANDLER(StartShooting);
    HANDLER(PlayParticle);
}

} // namespace velmora
