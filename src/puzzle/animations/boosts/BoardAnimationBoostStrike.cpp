/*
 * Carries out a line, cross or type-destroying boost on a chosen slot. Create picks between a
 * trail that flies from the boost's button and, for lines in Arctic and Avalanche, a tool with its
 * own clip. Run follows the same choice. A trail strikes once on arrival with a single match,
 * while a tool sends one match per affected slot, in step with its clip. Damage reaches the board
 * through AddMatchToBoardState, and the effects here only accompany it.
 */
#include "puzzle/animations/boosts/BoardAnimationBoostStrike.h"

#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentSearch.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/hits/BoardAnimationPieceAnimation.h"
#include "puzzle/animations/trails/BoardAnimationSpecialPlus.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/PuzzleBoostView.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialSlots.h"
#include "puzzle/specials/SpecialSteps.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"
#include "ui/behaviours/Fades.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

using enum BonusType;

constexpr float kOverlayWait = 0.2f;
constexpr float kTrailFlightTime = 0.4f;
constexpr float kTrailLinger = 1;
constexpr float kLineRemovalDelay = 1.1f;
constexpr float kTypeDestroyerRemovalDelay = 1.4000001f;
constexpr float kFramesPerSecond = 60;
constexpr int kArcticRowAnchorColumn = 3;
constexpr int kArcticColumnAnchorRow = 5;
constexpr int kAvalancheAnchor = 4;

struct TrailLook {
    BonusType type;
    const char* path;
    const char* name;
    // Added to the slot's position to give the point where the trail ends.
    Vec3 offset;
};

constexpr TrailLook kTrails[] = {
    {RowBlaster, "puzzle/particles_new/pfx_prefabs/BoostTrailRow", "BoostRowBlaster", {0.65f, 1.5f, 0}},
    {ColumnBlaster, "puzzle/particles_new/pfx_prefabs/BoostTrailColumn", "BoostColumnBlaster", {0.65f, 1.5f, 0}},
    {CrossBlaster, "puzzle/particles_new/pfx_prefabs/BoostTrailCross", "BoostCrossBlaster", {0.15f, 1, 0}},
    {TypeDestroyer, "puzzle/particles_new/pfx_prefabs/BoostTrailRainbow", "BoostTypeDestroyer", {0.15f, 1, 0}},
};

const TrailLook& LookOf(BonusType type) {
    const auto look = std::ranges::find(kTrails, type, &TrailLook::type);
    // A type without an entry gets the look of the row blaster.
    return look == std::end(kTrails) ? kTrails[0] : *look;
}

PuzzleBoard& Board() {
    return GameController::Instance().Board();
}

Ptr<SpecialTileActivation> Activation(SpecialTileType tileType, SpecialSlotType slotType, BonusType bonusType,
                                      float removalDelay, const Ref<Slot>& origin) {
    const auto activation = New<SpecialTileActivation>();
    activation->specialTileType = tileType;
    activation->specialSlotType = slotType;
    activation->bonusType = bonusType;
    activation->removalDelay = removalDelay;
    activation->origin = origin;
    return activation;
}

/// A slot stays when something in it is hit, or its tile's own kind is.
bool PassesStrikeFilter(const Ref<Slot>& slot, SpecialTileType type) {
    // The properties are asked first, so a slot without a tile can still be hit.
    if (!slot->PropertiesAffectedBySpecialTileType(type).Empty()) {
        return true;
    }
    return slot->GetTile() && slot->GetTile()->AffectedBySpecialTileType(type);
}

void AddFiltered(Match& match, const SlotList& slots, SpecialTileType type) {
    for (const Ref<Slot>& slot : slots) {
        if (PassesStrikeFilter(slot, type)) {
            match.Slots.insert(slot);
        }
    }
}

void CrossHits(const SlotList& slots) {
    for (const Ref<Slot>& slot : slots) {
        // An empty slot still shows a hit, with no colour.
        const TileColor color = slot->GetTile() ? slot->GetTile()->GetColor() : TileColor::None;
        BoardAnimationPieceAnimation::CreateAndRegister(PieceAnimationType::CrossHit, slot->WorldPosition(),
                                                        kLineRemovalDelay, color, false, true);
    }
}

/// The boost's button in the bar, where the trail starts.
Vec3 TrailStart(BonusType type) {
    // The first button that holds a boost of this type wins. Without one, the trail starts at the
    // world's origin.
    for (const Ref<PuzzleBoostView>& button : FindObjectsOfType<PuzzleBoostView>()) {
        if (const Ptr<Boost> boost = button->GetBoost(); boost && boost->GetBonusType() == type) {
            return button->GetTransform()->Position();
        }
    }
    return Vec3(0);
}

void InstallBoostController(const Ref<Slot>& slot, const std::string& effect, const std::string& controller) {
    // Each step may come back empty, and the strike then goes on without the special look.
    if (const Ref<GameObject> object = PrefabLoader::InstantiateOnObject(slot->GetGameObject(), effect)) {
        if (const Ref<Animator> animator = object->GetComponentInChildren<Animator>()) {
            animator->LoadController(controller);
        }
    }
}

void PlayTapeSound(const char* path, float delay) {
    AudioController::Instance().PlaySFX(path, kBoardSoundVolume, delay, AudioController::kDefaultPeriod);
}

/// On the shared runner, so that the tape is heard to the end.
Routine PlayTapeSounds() {
    constexpr const char* kWhoosh = "sound/sfx/sfx_boost_tape_row/boost_tape_row_blaster_whoosh.wav";
    // The two delayed sounds are heard at 0.125 and 0.25 seconds. The waits put the second whoosh
    // at 1 second, and the last one, together with the pull, at 1.375.
    PlayTapeSound(kWhoosh, 0.125f);
    PlayTapeSound("sound/sfx/sfx_boost_tape_row/boost_tape_row_blaster_land.wav", 0.25f);
    co_yield WaitForSeconds(1);
    PlayTapeSound(kWhoosh, 0);
    co_yield WaitForSeconds(0.375f);
    PlayTapeSound(kWhoosh, 0);
    PlayTapeSound("sound/sfx/sfx_boost_tape_row/boost_tape_row_blaster_pull.wav", 0);
}

} // namespace

Ptr<IBoardAnimation> BoardAnimationBoostStrike::Create(BonusType type, const Ref<Slot>& slot) {
    // Only lines have tools. A cross or a type destroyer uses the trail in these rulesets too.
    const bool line = type == RowBlaster || type == ColumnBlaster;
    if (line && PuzzleConfig::IsArctic()) {
        return CreateArctic(type, slot);
    }
    if (line && PuzzleConfig::IsAvalanche()) {
        return CreateAvalanche(type, slot);
    }
    const auto strike = CreateCarrier<BoardAnimationBoostStrike>(LookOf(type).name, slot->WorldPosition());
    strike->Configure(type, slot);
    return strike;
}

/// A line whose anchor cell is missing is anchored at the nearest cell of that line.
Ref<Slot> AnchorOf(BonusType type, const Ref<Slot>& slot, int column, int row) {
    // The search stays in the row or column of the chosen slot, so moving the anchor never changes
    // which line is struck.
    const PuzzleBoard& board = Board();
    const SlotList line = type == RowBlaster ? board.SlotsInRow(slot->Y, true) : board.SlotsInColumn(slot->X, true);
    Ref<Slot> nearest = slot;
    int best = std::numeric_limits<int>::max();
    for (const Ref<Slot>& candidate : line) {
        const int distance = type == RowBlaster ? std::abs(candidate->X - column) : std::abs(candidate->Y - row);
        // On a tie the earlier candidate stays. With a wanted column of 3 and cells in columns 1,
        // 2 and 5, the distances are 2, 1 and 2, so column 2 is taken. An empty line leaves the
        // chosen slot as the anchor.
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

Ref<BoardAnimationBoostStrike> BoardAnimationBoostStrike::CreateArctic(BonusType type, const Ref<Slot>& slot) {
    const Ref<Slot> anchor = AnchorOf(type, slot, kArcticRowAnchorColumn, kArcticColumnAnchorRow);
    const char* path = type == RowBlaster ? "puzzle/game_pieces/arctic/saw/BoostSaw"
                                          : "puzzle/game_pieces/arctic/scraper/BoostScraper";
    const auto tool = InstantiateAt(path, anchor->WorldPosition())->GetComponent<BoardAnimationBoostStrike>();
    // From here on the anchor stands in for the chosen slot, also as the origin of the matches.
    tool->Configure(type, anchor);
    // Run needs this mark to choose the tool's routine over the trail's.
    tool->_isTool = true;
    return tool;
}

Ref<BoardAnimationBoostStrike> BoardAnimationBoostStrike::CreateAvalanche(BonusType type, const Ref<Slot>& slot) {
    const Ref<Slot> anchor = AnchorOf(type, slot, kAvalancheAnchor, kAvalancheAnchor);
    const char* path = type == RowBlaster ? "puzzle/game_pieces/avalanche/boosts/BoostRowBlaster"
                                          : "puzzle/game_pieces/avalanche/boosts/BoostColumnBlaster";
    const auto tool = InstantiateAt(path, anchor->WorldPosition())->GetComponent<BoardAnimationBoostStrike>();
    tool->Configure(type, anchor);
    tool->_isTool = true;
    if (type == ColumnBlaster) {
        AudioController& audio = AudioController::Instance();
        audio.PlaySFX("sound/sfx/sfx_boost_mower_column_blaster/boost_mower_column_blaster_mowerengine.wav",
                      kBoardSoundVolume, 0, AudioController::kDefaultPeriod);
        audio.PlaySFX("sound/sfx/sfx_boost_mower_column_blaster/boost_mower_column_blaster_chimes.wav",
                      kBoardSoundVolume, 0.7f, AudioController::kDefaultPeriod);
    } else {
        CoroutineHelper::StartCoroutine(PlayTapeSounds());
    }
    return tool;
}

void BoardAnimationBoostStrike::Configure(BonusType type, const Ref<Slot>& slot) {
    _type = type;
    _slot = slot;
}

SpecialTileType BoardAnimationBoostStrike::LineType() const {
    // Every type but RowBlaster counts as a column, so this is meant for lines only.
    return _type == RowBlaster ? SpecialTileType::RowBlaster : SpecialTileType::ColumnBlaster;
}

// This is no coroutine itself: it picks one of three and hands it back to be run.
Routine BoardAnimationBoostStrike::Run() {
    if (_isTool && PuzzleConfig::IsArctic()) {
        return RunArctic();
    }
    if (_isTool && PuzzleConfig::IsAvalanche()) {
        return RunAvalanche();
    }
    return RunTrail();
}

Routine BoardAnimationBoostStrike::RunTrail() {
    InstantiatePath("puzzle/game_screen/gameboard_squares/SelectedSlotOverlay", GetTransform());
    co_yield WaitForSeconds(kOverlayWait);
    const TrailLook& look = LookOf(_type);
    const Vec3 start = TrailStart(_type);
    // The trail is kept in a member as well, because it is not a child of this object and
    // OnDestroy has to find it if the routine is cut short.
    const Ref<GameObject> trail = _trail = InstantiatePath(look.path);
    if (const Ref<ViewManager> main = ViewManager::Main()) {
        // The parent is set before the first call of place, which then sets the trail's position.
        trail->GetTransform()->SetParent(main->GetTransform(), false);
    }
    // The trail stays hidden for the first frame and is shown when the loop begins, by which time
    // it is at its start.
    trail->SetActive(false);
    const Vec3 destination = _slot->WorldPosition() + look.offset;
    float elapsed = 0;
    const auto place = [&] {
        // A quarter of the way is covered after 0.1 of the 0.4 seconds. The clamp keeps the trail
        // from passing its end.
        trail->GetTransform()->SetPosition(start +
                                           (destination - start) * std::clamp(elapsed / kTrailFlightTime, 0.f, 1.f));
    };
    place();
    co_yield NextFrame();
    while (true) {
        trail->SetActive(true);
        elapsed += Time::DeltaTime();
        if (elapsed >= kTrailFlightTime) {
            break;
        }
        place();
        co_yield NextFrame();
    }
    // The loop stops without placing the trail a last time, so the exact end is set here.
    trail->GetTransform()->SetPosition(destination);
    if (const Ref<FadeOutAndDeactivate> fade = trail->GetComponentInChildren<FadeOutAndDeactivate>(true)) {
        fade->SetEnabled(true);
    }
    // The strike waits for the arrival, about 0.6 seconds after the start: 0.2 for the overlay and
    // 0.4 for the flight.
    switch (_type) {
    case CrossBlaster: StrikeCross(); break;
    case TypeDestroyer: StrikeTypeDestroyer(); break;
    default: StrikeLine();
    }
    co_yield WaitForSeconds(kTrailLinger);
    velmora::Destroy(trail);
    // Cleared so that OnDestroy does not destroy the trail a second time.
    _trail = {};
    Done = true;
}

void BoardAnimationBoostStrike::OnDestroy() {
    if (_trail && !_trail->IsDestroyed()) {
        velmora::Destroy(_trail);
    }
    BoardAnimationBasic::OnDestroy();
}

void BoardAnimationBoostStrike::StrikeLine() {
    const SpecialTileType type = LineType();
    const auto match = New<Match>();
    // The slots are removed after the same delay that CrossHits passes to its effects. Change the
    // two together.
    match->activatingSpecial = Activation(type, SpecialSlotType::None, _type, kLineRemovalDelay, _slot);
    if (_type == RowBlaster) {
        // The whole row is named as affected, even though only the slots that pass the filter join
        // the match.
        match->activatingSpecial->affectedRows.insert(_slot->Y);
        AddFiltered(*match, Board().SlotsInRow(_slot->Y, true), type);
    } else {
        match->activatingSpecial->affectedColumns.insert(_slot->X);
        AddFiltered(*match, Board().SlotsInColumn(_slot->X, true), type);
    }
    GameController::Instance().AddMatchToBoardState(match);
    PrefabLoader::InstantiateOnObject(_slot->GetGameObject(),
                                      _type == RowBlaster ? "puzzle/particles_new/pfx_prefabs/RowSlotTrigger"
                                                          : "puzzle/particles_new/pfx_prefabs/ColumnSlotTrigger");
    // Hits are shown only on slots that passed the filter, unlike in StrikeCross.
    CrossHits(SlotList(match->Slots.begin(), match->Slots.end()));
}

void BoardAnimationBoostStrike::StrikeCross() {
    const auto match = New<Match>();
    // The cross is described by its slot type and has no tile type, so the filter below is given
    // CrossBlaster explicitly.
    match->activatingSpecial =
        Activation(SpecialTileType::None, SpecialSlotType::Cross, CrossBlaster, kLineRemovalDelay, _slot);
    match->activatingSpecial->affectedRows.insert(_slot->Y);
    match->activatingSpecial->affectedColumns.insert(_slot->X);
    const SlotList row = Board().SlotsInRow(_slot->Y, true);
    const SlotList column = Board().SlotsInColumn(_slot->X, true);
    AddFiltered(*match, row, SpecialTileType::CrossBlaster);
    AddFiltered(*match, column, SpecialTileType::CrossBlaster);
    GameController::Instance().AddMatchToBoardState(match);
    if (PuzzleConfig::IsGarden()) {
        PlayBoardSound("sound/sfx/sfx_piece_crossblaster_activate/sfx_piece_crossblaster_activate",
                       "piece_crossblaster_activate");
    } else {
        InstallBoostController(_slot, "puzzle/slots/special_slot/special_slot_cross",
                               "puzzle/slots/special_slot/special_slot_cross_boost");
    }
    PrefabLoader::InstantiateOnObject(_slot->GetGameObject(), "puzzle/particles_new/pfx_prefabs/CrossTileTrigger");
    // The full lines are used here, so slots that the filter left out show a hit too. A slot in
    // both lines gets one from each call.
    CrossHits(row);
    CrossHits(column);
}

void BoardAnimationBoostStrike::StrikeTypeDestroyer() {
    GameController& game = GameController::Instance();
    const SlotList selected = SpecialSlotRainbow::SelectSlots(Board(), _slot);
    const auto match = New<Match>();
    match->activatingSpecial =
        Activation(SpecialTileType::None, SpecialSlotType::Rainbow, TypeDestroyer, kTypeDestroyerRemovalDelay, _slot);
    PlayBoardSound("sound/sfx/sfx_typedestroyer_activate/sfx_typedestroyer_activate.wav", "typedestroyer_activate");
    PrefabLoader::InstantiateOnObject(_slot->GetGameObject(), "puzzle/particles_new/pfx_prefabs/RainbowTileTrigger");
    if (!PuzzleConfig::IsGarden()) {
        InstallBoostController(_slot, "puzzle/slots/special_slot/special_slot_rainbow",
                               "puzzle/slots/special_slot/special_slot_rainbow_boost");
    }
    for (const Ref<Slot>& slot : selected) {
        if (slot != _slot) {
            // These flights block the board but do nothing on landing. The damage comes from the
            // match, after kTypeDestroyerRemovalDelay.
            game.Animations().AddBlockingAnimation(
                BoardAnimationSpecialPlus::Create(_slot->WorldPosition(), slot, SpecialSlotType::Rainbow, [] {}));
            match->Slots.insert(slot);
        }
    }
    // The origin gets no flight to itself, but joins the match whether or not it was selected.
    match->Slots.insert(_slot);
    if (PuzzleConfig::IsCandy()) {
        // Neighbours must be added before the count below, which reports the size of the finished
        // match.
        Board().AddAdjacentTilesToBlast(match);
    }
    CountRainbowUse(1, _slot->GetTransform(), static_cast<int>(match->Slots.size()));
    game.AddMatchToBoardState(match);
}

Ptr<Tile> BoardAnimationBoostStrike::MakeStrikeSource() const {
    // The tile is made by the factory just to be named as the damage source. Each tool run makes
    // one and shares it among its matches, so that their hits have the same source.
    return Board().GetTileFactory().TileForTileMessage(TileMessage::Special(LineType()));
}

Routine BoardAnimationBoostStrike::RunArctic() {
    // The flag is cleared first, so that only a start signalled during this run lets the strike
    // begin.
    _tileDestroyStarted = false;
    co_yield WaitUntil([this] { return _tileDestroyStarted; });
    const Ptr<Tile> source = MakeStrikeSource();
    SlotList line;
    if (_type == RowBlaster) {
        line = Board().SlotsInRow(_slot->Y, true);
        // The slots are struck in the reverse of the board's order, and a column from its highest
        // Y down. The delays below follow this order.
        std::ranges::reverse(line);
    } else {
        line = Board().SlotsInColumn(_slot->X, true);
        std::ranges::stable_sort(line, std::greater<>(), &Slot::Y);
    }
    float delay = 0;
    for (const Ref<Slot>& slot : line) {
        if (!slot->PropertiesAffectedBySpecialTileType(LineType()).Empty()) {
            // The removal delay belongs to the activation, so each slot needs a match of its own
            // to be removed at its own time.
            const auto match = New<Match>();
            match->Slots.insert(slot);
            match->activatingSpecial = Activation(LineType(), SpecialSlotType::None, _type, delay, _slot);
            match->activatingSpecial->damageSource = source;
            GameController::Instance().AddMatchToBoardState(match);
        }
        // Slots that are skipped add to the delay too, which keeps an even pace along the line.
        // With a spacing of 3, the third slot waits 6/60 = 0.1 seconds.
        delay += static_cast<float>(_tileDestroySpacing) / kFramesPerSecond;
    }
    // The matches are queued in one go, and the object then stays until its clip is over.
    co_yield WaitForAnimator(_animator);
    Done = true;
}

Routine BoardAnimationBoostStrike::RunAvalanche() {
    _destroySingleTileCalled = false;
    _destroyAllTilesCalled = false;
    const Ptr<Tile> source = MakeStrikeSource();
    const SlotList line =
        _type == RowBlaster ? Board().SlotsInRow(_slot->Y, true) : Board().SlotsInColumn(_slot->X, true);
    for (const Ref<Slot>& slot : line) {
        co_yield WaitUntil([this] {
            // The single-tile flag lets one slot through, and the all-tiles flag lets the rest
            // through, since it is not cleared again. A missing or disabled animator also opens
            // the way, so the remaining slots are still struck when no further signal can come.
            return !_animator || !_animator->IsActiveAndEnabled() || _destroySingleTileCalled || _destroyAllTilesCalled;
        });
        if (slot && !slot->PropertiesAffectedBySpecialTileType(LineType()).Empty()) {
            const auto match = New<Match>();
            match->Slots.insert(slot);
            // No delay is needed, because the wait above has already timed this slot.
            match->activatingSpecial = Activation(LineType(), SpecialSlotType::None, _type, 0, _slot);
            match->activatingSpecial->damageSource = source;
            GameController::Instance().AddMatchToBoardState(match);
        }
        // Cleared for skipped slots as well, so each slot in the line uses up one signal, whether
        // or not it has something to hit.
        _destroySingleTileCalled = false;
    }
    co_yield WaitForAnimator(_animator);
    Done = true;
}

DESCRIBE(BoardAnimationBoostStrike) {
    FIELD(_animator);
    FIELD(_tileDestroySpacing);
    HANDLER(StartTileDestroy);
    HANDLER(DestroySingleTile);
    HANDLER(DestroyAllTiles);
}

} // namespace velmora
