/*
 * Plays a rainbow that shoots at the tiles of one or two colours, one after another, and then ends
 * in one of two ways. Run waits for the clip to call StartShooting, and ZapColor then picks
 * targets and puts their hits in the level's delayed match queue. Without a carried special,
 * HandleImpacts has the tiles destroyed; with one, SetOffSpecials triggers the specials they have
 * become. Both endings wait for TriggerEndPfx and for an empty queue. Slots stay held from the
 * shot on, so Run and OnDestroy both release them.
 */
#include "puzzle/animations/avalanche/BoardAnimationAvalancheRainbow.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialSteps.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioNode.h"
#include "services/haptics/HapticsManager.h"

namespace velmora {

namespace {

constexpr float kTicksPerSecond = 60;
constexpr float kSpinSoundDelay = 0.3f;
constexpr float kSecondLoopDelay = 0.55f;
/// Keeps the unseen tile that stands for the rainbow in place until it is matched.
constexpr float kStandInHold = 0.2f;
constexpr float kAfterglowDuration = 2;
// Multiplies the animator's speed.
constexpr float kHurriedSpindownSpeed = 2;

std::string ColoredPath(TileColor color, const char* part) {
    return Format("puzzle/game_pieces/avalanche/blocks/block{0}_rainbow_{1}", ColorNumber(color), part);
}

// One queue serves the whole level, so waiting for it to empty also waits for the hits of other
// running rainbows.
DelayedMatchTileList& MatchQueue() {
    return LevelState().DelayedMatchTiles;
}

Ref<AudioNode> PlaySound(const std::string& path, bool loop, float period = AudioController::kDefaultPeriod) {
    return AudioController::Instance().PlaySFX(path, kBoardSoundVolume, 0, period, loop);
}

/// Waits for the next beat of a steady rhythm; not at all while slow frames have left it behind.
Routine WaitUntilTime(float time) {
    while (Time::Now() < time) {
        co_yield NextFrame();
    }
}

} // namespace

Ref<BoardAnimationAvalancheRainbow> BoardAnimationAvalancheRainbow::Create(const Ref<Slot>& originSlot,
                                                                           SpecialTileType carriedSpecialTileType,
                                                                           TileColor color, TileColor color2) {
    const bool isSuper = LevelSuperRainbowActive();
    const char* path = isSuper ? "puzzle/game_pieces/avalanche/blocks/block_super_rainbow"
                               : "puzzle/game_pieces/avalanche/blocks/block_rainbow";
    // The component is added if the template does not bring it.
    const auto rainbow = GetOrAddComponent<Self>(InstantiateAt(path, originSlot->WorldPosition()));
    rainbow->_originSlot = originSlot;
    rainbow->_carriedSpecialTileType = carriedSpecialTileType;
    rainbow->_targetColor = color;
    rainbow->_targetColor2 = color2;
    rainbow->_isSuper = isSuper;
    // Reads the colour and the super flag, so it must follow the assignments above.
    rainbow->Dress();

    // Keeps new tiles out of the rainbow's own slot until Run or OnDestroy lets go.
    rainbow->_holds.HoldRefill(originSlot);
    return rainbow;
}

std::set<TileColor> BoardAnimationAvalancheRainbow::ActiveTargetColors() {
    std::set<TileColor> colors;
    for (const Ptr<Self>& rainbow : LevelAnimations::OfLevel().GetAnimationsOfType<Self>()) {
        colors.insert({rainbow->_targetColor, rainbow->_targetColor2});
    }
    // A missing second colour would otherwise be reported as a target.
    colors.erase(TileColor::None);
    return colors;
}

void BoardAnimationAvalancheRainbow::Dress() {
    const Ref<GameObject> object = GetGameObject();
    _animator = GetOrAddComponent<Animator>(object);
    _animator->LoadController("puzzle/game_pieces/avalanche/blocks/block_rainbow_trigger");
    _animator->SetEnabled(true);
    SetSortingLayerInChildren(object, "Particles");
    // A super rainbow keeps the materials of its template; an ordinary one is tinted to its first
    // colour.
    if (!_isSuper) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(object, ColoredPath(_targetColor, "uv_material"),
                                                         GetComponentInChildren<MeshRenderer>());
        MaterialLoader::LoadMaterialOnChild(object, "Tile_blur", ColoredPath(_targetColor, "blur_material"), true);
    }
    // Kept so that TriggerEndPfx can remove it before the explosion.
    _spinParticle = PrefabLoader::InstantiateOnObject(
        object,
        _isSuper ? "puzzle/game_pieces/avalanche/blocks/block_super_rainbow_star" : ColoredPath(_targetColor, "star"));
}

Routine BoardAnimationAvalancheRainbow::Run() {
    // Noted before the first shot, so a tile that is covered now stays out of reach even if it is
    // uncovered during the shooting.
    _disallowedTiles = TilesCoveredFromRainbow();
    PlayBoardSound(SoundPath("trigger_create"));
    RunAfterDelay(this, kSpinSoundDelay, [this] { _spin = PlaySound(SoundPath("spin"), false); });
    co_yield WaitUntil([this] { return _startShooting; });

    StartLoops();
    // With the origin in the list, it is never picked as a target, and it counts as one piece in
    // the total below.
    _destinationSlots = {_originSlot};
    co_yield ZapColor(_targetColor);
    // Starts when the first colour has run out, and ends at once if there is no second colour.
    co_yield ZapColor(_targetColor2);

    CountRainbowUse(1, GetTransform(), static_cast<int>(_destinationSlots.size()));
    _animator->SetTrigger("spindown");
    co_yield _carriedSpecialTileType == SpecialTileType::None ? HandleImpacts() : SetOffSpecials();
    // The targets have been handled by now, so their slots may refill.
    _holds.ReleaseAll();

    StopLoops();
    PlayBoardSound(SoundPath("boom"));
    co_yield WaitForSeconds(kAfterglowDuration);
    Done = true;
}

// Covers a rainbow that is cut short. After a full run both calls find nothing left to do.
void BoardAnimationAvalancheRainbow::OnDestroy() {
    _holds.ReleaseAll();
    StopLoops();
    BoardAnimationBasic::OnDestroy();
}

std::string BoardAnimationAvalancheRainbow::SoundPath(const char* ending) const {
    // An ordinary rainbow's "arp" gives
    // "sound/sfx/sfx_rainbow_creation/rainbow_creation_trigger_arp.wav".
    return Format("sound/sfx/sfx_{0}_creation/{0}_creation_trigger_{1}.wav", _isSuper ? "superrainbow" : "rainbow",
                  ending);
}

void BoardAnimationAvalancheRainbow::StartLoops() {
    AddIfNotNull(_loops, PlaySound(SoundPath("arp"), true));
    if (!_isSuper && !_loops.empty()) {
        RunAfterDelay(this, kSecondLoopDelay, [this] {
            // StopLoops may have run during the delay. A loop started after it would play on until
            // this object is destroyed.
            if (!_loops.empty()) {
                AddIfNotNull(_loops, PlaySound(SoundPath("arp"), true, 0));
            }
        });
    }
    HapticsManager::PlayHaptics("rainbow_cube_launch");
}

void BoardAnimationAvalancheRainbow::StopLoops() {
    // A sound that has ended lends its node to the next one.
    if (const Ref<AudioNode> spin = std::exchange(_spin, nullptr);
        spin && spin->FileName().find("_spin") != std::string::npos) {
        spin->CleanUp();
    }
    // Emptying the member first makes a second call harmless and tells the delayed start above to
    // give up.
    for (const Ref<AudioNode>& loop : std::exchange(_loops, {})) {
        if (loop) {
            loop->CleanUp();
        }
    }
}

Ref<Slot> BoardAnimationAvalancheRainbow::PickNextTarget(TileColor color) const {
    if (color == TileColor::None) {
        return nullptr;
    }
    SlotList candidates;
    for (const Ref<Slot>& slot : LevelBoard().SlotsWithTile()) {
        // Leaves out slots already shot at, whose tiles may still show their colour because their
        // hits are pending.
        if (slot->GetTile()->GetColor() == color && !ContainsItem(_destinationSlots, slot) &&
            IsExposedToRainbow(*slot) && !ContainsItem(_disallowedTiles, slot->GetTile())) {
            candidates.push_back(slot);
        }
    }
    // A random choice among the candidates. The loop in ZapColor ends when this gives null.
    return GetFirst(Shuffled(candidates));
}

Routine BoardAnimationAvalancheRainbow::ZapColor(TileColor color) {
    float nextShotTime = Time::Now();
    // The board is searched again for each shot, so tiles that arrive or change colour meanwhile
    // are found too.
    while (const Ref<Slot> target = PickNextTarget(color)) {
        ZapTarget(target, color);
        // Counts from the planned time, not the actual one, so delays do not add up. With a
        // spacing of 0.1, a shot that comes 0.03 late is still followed by one at 0.2.
        nextShotTime += kZapSpacing;
        co_yield WaitUntilTime(nextShotTime);
    }
}

void BoardAnimationAvalancheRainbow::ZapTarget(const Ref<Slot>& slot, TileColor color) {
    _destinationSlots.push_back(slot);
    // Due when the trail arrives, as ShowZap glides for the same kZapFlight.
    DelayedMatchTile hit{.tile = slot->GetTile(), .Timestamp = Time::Now() + kZapFlight};
    // A tile that cannot be changed by a match is destroyed instead, even when the rainbow carries
    // a special.
    if (_carriedSpecialTileType != SpecialTileType::None && slot->TileCanBeUpdatedAfterMatch(New<Match>())) {
        hit.SpecialToCreate = New<SpecialTileDescriptor>();
        hit.SpecialToCreate->slot = slot;
        hit.SpecialToCreate->specialTileType = MadeByCarryingRainbow(_carriedSpecialTileType);
        hit.SpecialToCreate->createdBySpecial = true;
    } else {
        hit.ActivatingSpecialType = SpecialTileType::TypeDestroyer;
        // A delay of 30 ticks adds half a second after the trail has arrived.
        hit.Timestamp += static_cast<float>(_destructionDelayTicks) / kTicksPerSecond;
    }
    MatchQueue().Add(hit);

    // The tile must stay where the trail is heading until its hit is due.
    _holds.HoldTile(slot);
    // Runs on its own, so the next shot need not wait for this trail.
    StartCoroutine(ShowZap(slot, color));
}

// Takes the slot by value, since the coroutine outlives the call that started it.
Routine BoardAnimationAvalancheRainbow::ShowZap(Ref<Slot> slot, TileColor color) {
    const std::string trailPath = ColoredPath(color, "trail");
    const Ref<GameObject> trail = PrefabLoader::InstantiateOnObject(slot->GetGameObject(), trailPath);
    co_yield Glide(trail->GetTransform(), GetTransform()->Position(), slot->WorldPosition(), kZapFlight);
    slot->PlaySpecificEffect(ColoredPath(color, "piece_glow"));
    // Lets the trail fade for its own lifetime before the object goes back to the pool.
    co_yield WaitForSeconds(trail->GetComponentInChildren<TrailRenderer>()->time);
    ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(trail, trailPath, OneShotParticle::kDefaultLimit);
}

// Called by the clip at the end of the spindown. Both endings wait for the flag set here.
void BoardAnimationAvalancheRainbow::TriggerEndPfx() {
    velmora::Destroy(std::exchange(_spinParticle, nullptr));
    // On the slot, since the clip has shrunk this object to nothing.
    _originSlot->PlaySpecificEffect(_isSuper ? "puzzle/game_pieces/avalanche/blocks/block_super_rainbow_explode"
                                             : ColoredPath(_targetColor, "explode"));
    _spindownCompleted = true;
}

Routine BoardAnimationAvalancheRainbow::HandleImpacts() {
    co_yield WaitUntil([this] { return _spindownCompleted; });

    // The rainbow counts as one more piece of its colour.
    const Ptr<Tile> standIn = LevelBoard().GetTileFactory().Create(TileMessage::Colored(_targetColor), _originSlot);
    standIn->PreventFallUntil(Time::Now() + kStandInHold);
    standIn->suppressRemovalParticles = true;
    // Hidden because the player has just seen the rainbow itself in this place.
    standIn->tileBehaviour->SetObjectActive(false);
    // Due at once, and of the same type as the shots that destroy tiles.
    MatchQueue().Add(
        {.tile = standIn, .Timestamp = Time::Now(), .ActivatingSpecialType = SpecialTileType::TypeDestroyer});
    co_yield WaitForQueueAndSpindown();
}

Routine BoardAnimationAvalancheRainbow::SetOffSpecials() {
    _animator->SetSpeed(_animator->Speed() * kHurriedSpindownSpeed);
    // The tiles turn into specials as the queue is worked off, so none can be set off before it is
    // empty.
    co_yield WaitForQueueAndSpindown();

    const Ptr<Tile> own = LevelBoard().GetTileFactory().Create(
        TileMessage::Special(MadeByCarryingRainbow(_carriedSpecialTileType)), _originSlot);
    // The hold from Create kept refills out but could not cover this tile, which did not exist
    // yet.
    own->PreventFallUntil(Time::Now() + kHoldUntilReleased);
    own->PropertyForType<TilePropertySpecial>()->specialTile->CreatedBySpecial = true;

    // Replaces the order of the shots by rows from the top, each from left to right: (3, 1), (5,
    // 1), then (0, 2). The origin loses its first place and goes off in its turn.
    std::ranges::sort(_destinationSlots, {}, [](const Ref<Slot>& slot) { return std::pair(slot->Y, slot->X); });
    float nextTriggerTime = Time::Now();
    for (const Ref<Slot>& slot : _destinationSlots) {
        // The others may fall and match again from here on. The origin stays held until Run
        // releases everything.
        if (slot != _originSlot) {
            _holds.Release(slot);
        }
        // A special may already be gone, for instance through the blast of an earlier one. Such a
        // slot is passed over without using up a beat.
        if (slot->HasTileWithProperty(TilePropertyType::Special)) {
            MatchQueue().Add({.tile = slot->GetTile(), .Timestamp = Time::Now()});
            nextTriggerTime += kZapSpacing;
            co_yield WaitUntilTime(nextTriggerTime);
        }
    }
    // Keeps the remaining holds until the last special has gone off.
    co_yield WaitForQueueAndSpindown();
}

Routine BoardAnimationAvalancheRainbow::WaitForQueueAndSpindown() {
    // The queue can be empty before the clip is done, or the other way round, so both are needed.
    co_yield WaitUntil([this] { return _spindownCompleted && MatchQueue().IsEmpty(); });
}

// The clip has to call both handlers: without StartShooting no shot is fired, and without
// TriggerEndPfx neither ending completes.
DESCRIBE(BoardAnimationAvalancheRainbow) {
    FIELD(_destructionDelayTicks);
    HANDLER(StartShooting);
    HANDLER(TriggerEndPfx);
}

} // namespace velmora
