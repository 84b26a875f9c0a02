/*
 * Chooses cells for the pre-game boosts and puts their specials on them. InitializeTargets sorts
 * the candidates into a preferred and an ordinary tier, orders them, and marks the cells it takes
 * so that they are reserved. Images calls it when no choice was made yet, and so does
 * AttemptToUse, which then places on the same cells in the same order. Subclasses decide the
 * count, the ordering, the picture and what is placed. Depending on boost and ruleset, that is a
 * new tile, a property on the slot, or a change to the tile already there.
 */
#include "puzzle/boosts/RandomBoosts.h"

#include "core/extensions/ListExtensions.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/SlotPropertiesMessage.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyFactory.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

using enum SpecialTileType;

constexpr int kJumboRecipeCount = 4;
constexpr int kGardenRecipeCount = 4;

/// The suggested move, when it would make a special.
Ptr<Match> SuggestedSpecialMatch() {
    // A match that makes no special counts as no suggestion, so it holds no cell back in
    // IsPreferred.
    const Ptr<Match>& match = GameController::Instance().State().suggestedMatch;
    return match && match->specialToCreate ? match : nullptr;
}

bool IsRecipePiece(const Ref<Slot>& slot) {
    return slot->GetTile() &&
           GameController::Instance().GetBoardController().IsRecipeType(slot->GetTile()->RecipeItem());
}

// The rules are tried in order, and the first that applies decides alone. Each ruleset flag counts
// only while that ruleset is being played, so a boost can set several at once. When none applies
// the cell is ordinary.
bool IsPreferred(const Ref<Slot>& slot, bool gardenRecipe, bool arctic, bool avalanche, bool recipePieces,
                 const Ptr<Match>& suggested) {
    if (recipePieces) {
        return IsRecipePiece(slot);
    }
    if (gardenRecipe && PuzzleConfig::IsGarden()) {
        return IsRecipePiece(slot);
    }
    if (arctic && PuzzleConfig::IsArctic()) {
        // Keeps the boost from spoiling the suggested special. With a match over A, B and C made
        // by swapping C and D, all four are ordinary and any other cell is preferred. With no
        // suggestion every cell is preferred.
        return !suggested ||
               !(suggested->Slots.contains(slot) || suggested->slot1ToSwap == slot || suggested->slot2ToSwap == slot);
    }
    if (avalanche && PuzzleConfig::IsAvalanche()) {
        // Unlike the arctic rule, this spares only the matched cells; the two cells to swap are
        // not looked at.
        return !suggested || !suggested->Slots.contains(slot);
    }
    return false;
}

int SeedOfLevel() {
    return GameController::Instance().Game().GetLevelSeed();
}

/// Removes the cell's tile and puts a new special in its place.
void PlaceSpecialTile(const Ref<Slot>& slot, SpecialTileType type, TileColor color, int count,
                      BoardController& boardController) {
    // The old tile has to go before the new one is created in the same cell. Callers that need its
    // colour must read it before calling.
    slot->DestroyTile(0, false, false, boardController);
    const Ptr<Tile> tile =
        boardController.Board().GetTileFactory().Create(TileMessage::Special(type, color, count), slot);
    // When the factory gives no tile the cell stays without its special, and nothing is added to
    // the progress counts.
    if (!tile) {
        return;
    }
    if (const auto special = tile->PropertyForType<TilePropertySpecial>()) {
        special->TriggerPreGameEnterAnimation();
    }
    BoardProgress::SpecialTileCreated(type);
}

// Adds a property to the slot and leaves the tile lying on it untouched.
void PlaceSpecialSlot(const Ref<Slot>& slot, SpecialSlotType type) {
    const auto message = New<SlotPropertySpecialMessage>();
    message->specialType = type;
    slot->AddProperty(SlotPropertyType::Special,
                      SlotPropertyFactory::SlotPropertyForProtobufMessage(SlotPropertyType::Special, message));
    BoardProgress::SpecialSlotCreated(type);
}

/// In Garden a blaster or bomb takes the colour of the piece it replaces, and shows a count when that colour is needed.
void PlaceGardenColoredSpecial(const Ref<Slot>& slot, SpecialTileType type, BoardController& boardController) {
    if (!PuzzleConfig::IsGarden()) {
        return PlaceSpecialTile(slot, type, TileColor::None, 0, boardController);
    }
    // Read before PlaceSpecialTile destroys the piece. A cell without a tile uses colour 1.
    const TileColor color = slot->GetTile() ? slot->GetTile()->GetColor() : static_cast<TileColor>(1);
    const int count = boardController.Board().Puzzle()->IsRecipeColor(color) ? kGardenRecipeCount : 0;
    PlaceSpecialTile(slot, type, color, count, boardController);
}

// Lifts the reservation made in InitializeTargets, once the special is in place.
void ClearMark(const Ref<Slot>& slot) {
    slot->SetNoRandomBoost(false);
}

} // namespace

bool RandomBoost::InitializeTargets() {
    // An empty list, unlike an absent one, records that a choice was made. If it fails below,
    // later calls do not try again by themselves.
    _targetSlots = SlotList();
    const PuzzleBoard& board = GameController::Instance().Board();
    const Tiers tiers = TierRules();
    const Ptr<Match> suggested = SuggestedSpecialMatch();
    SlotList preferred;
    SlotList ordinary;
    for (const Ref<Slot>& slot : board.SlotsWithTile(false)) {
        if (!slot->AffectedByBoost(TestType())) {
            continue;
        }
        const bool isPreferred =
            IsPreferred(slot, tiers.gardenRecipe, tiers.arctic, tiers.avalanche, tiers.recipePieces, suggested);
        if (isPreferred) {
            preferred.push_back(slot);
        }
        // With recipePieces a recipe cell goes into both tiers, so the ordinary tier is complete;
        // otherwise each cell stands in exactly one.
        if (!isPreferred || tiers.recipePieces) {
            ordinary.push_back(slot);
        }
    }

    SlotList ordered;
    switch (Order()) {
    case Ordering::TieredSeeded:
        Shuffle(preferred, SeedOfLevel());
        Shuffle(ordinary, SeedOfLevel());
        // Ordinary cells are used only when the preferred ones run out. With Count 2, one
        // preferred cell A and ordinary cells B and C, the result is A and whichever of B and C
        // the shuffle puts first.
        ordered = preferred;
        ordered.insert(ordered.end(), ordinary.begin(), ordinary.end());
        break;
    case Ordering::SingleSeeded:
        // This ordering and the two picks below read the ordinary tier alone. The boosts that use
        // them set no tier rules, so every candidate is in it.
        ordered = ordinary;
        Shuffle(ordered, SeedOfLevel());
        break;
    case Ordering::ReseededPick:
        if (!ordinary.empty()) {
            // Yields one cell at most, so a boost with this ordering must keep Count at 1.
            ordered = {RandomElement(ordinary, SeedOfLevel())};
        }
        break;
    case Ordering::UnseededPick:
        if (!ordinary.empty()) {
            // No level seed goes in here, so the cell may differ between two plays of the same
            // level.
            ordered = {RandomElement(ordinary)};
        }
        break;
    }
    // A cell may stand in both tiers; it is taken once.
    SlotList distinct;
    // Keeps the first place of each cell. For jumbos with one recipe cell A, the order A, C, A, B
    // becomes A, C, B, and A and C are taken.
    for (const Ref<Slot>& slot : ordered) {
        if (std::ranges::count(distinct, slot) == 0) {
            distinct.push_back(slot);
        }
    }
    // All or nothing: with two cells left for a boost that wants three, none is taken and none is
    // marked.
    if (std::ssize(distinct) < Count()) {
        return false;
    }
    for (int i = 0; i < Count(); ++i) {
        _targetSlots->push_back(distinct[i]);
        distinct[i]->SetNoRandomBoost(true);
        // Called once per cell in target order, so a subclass can keep a list that runs parallel
        // to the targets.
        OnTargetTaken();
    }
    return true;
}

// Returns false, and spends nothing, when the player has none of the boost, there is no board
// controller, or a boost that needs cells got none. The slot argument is ignored because the cells
// were chosen beforehand.
bool RandomBoost::AttemptToUse(const Ref<Slot>&, BoardController* boardController) {
    if (BoostController::Instance().QuantityOfBoost(this) <= 0 || !boardController) {
        return false;
    }
    if (!_targetSlots) {
        // The result is not needed: a failed choice leaves the list empty, which the next test
        // catches.
        InitializeTargets();
    }
    if (NeedsTargets() && _targetSlots->empty()) {
        return false;
    }
    // Runs even when there are no targets, for a boost whose effect is not tied to a cell.
    BeforePlacing();
    // The index is passed along because some boosts keep data per target, as the blasters do with
    // their direction.
    for (size_t i = 0; i < _targetSlots->size(); ++i) {
        if (const Ref<Slot> slot = (*_targetSlots)[i]) {
            Place(i, slot, *boardController);
        }
    }
    // The item is reported and removed only after the placing, and once per use however many cells
    // were filled.
    LevelFlow::Current().UseBoost(Item->id);
    BoostController::Instance().RemoveSingleBoost(this);
    return true;
}

std::vector<Ptr<Sprite>> RandomBoost::Images() {
    if (!_targetSlots) {
        // Asking for the pictures can therefore choose and reserve the cells, not merely read
        // them.
        InitializeTargets();
    }
    std::vector<Ptr<Sprite>> images;
    for (size_t i = 0; i < _targetSlots->size(); ++i) {
        images.push_back(BoostSteps::LoadImage(ImageFor(i)));
    }
    return images;
}

// Gives one point per target in the order of Images, so picture i belongs to point i. It chooses
// nothing itself and is empty until targets exist.
std::vector<Vec3> RandomBoost::TargetScreenPoints() {
    const Ref<Camera> camera = GameController::Instance().MainCamera();
    std::vector<Vec3> points;
    for (const Ref<Slot>& slot : _targetSlots.value_or(SlotList())) {
        // A missing camera or cell gives a zero point instead of being skipped, which keeps the
        // two lists the same length.
        points.push_back(camera && slot ? camera->WorldToScreenPoint(slot->WorldPosition()) : Vec3(0));
    }
    return points;
}

int BoostRandomBlasters::Count() const {
    return PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche() ? 1 : 2;
}

bool BoostRandomBlasters::InitializeTargets() {
    // Directions are added one per target, so old ones must go before a new choice or they would
    // be paired with the wrong cells.
    _blasterTypes.clear();
    return RandomBoost::InitializeTargets();
}

void BoostRandomBlasters::OnTargetTaken() {
    if (PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche()) {
        // The direction is settled when the cell is taken, not when the blaster is placed, so that
        // the picture and the placed tile agree. It is drawn from the shared generator, not from
        // the level's seed.
        _blasterTypes.push_back(Random::Shared().Range(0, 2) == 0 ? RowBlaster : ColumnBlaster);
    } else {
        // With two targets this gives a row blaster first and a column blaster second.
        _blasterTypes.push_back(_blasterTypes.empty() ? RowBlaster : ColumnBlaster);
    }
}

std::string BoostRandomBlasters::ImageFor(size_t target) const {
    // A target without a stored direction counts as a row, the same fallback as in Place.
    const bool row = target >= _blasterTypes.size() || _blasterTypes[target] == RowBlaster;
    if (PuzzleConfig::IsArctic()) {
        return row ? "boosts/boost_blaster_row" : "boosts/boost_blaster_column";
    }
    if (PuzzleConfig::IsAvalanche()) {
        return row ? "puzzle/game_pieces/avalanche/boosts/boost_random_blaster_row"
                   : "puzzle/game_pieces/avalanche/boosts/boost_random_blaster_column";
    }
    // One picture serves both directions here, so both targets show the same image.
    return "boosts/boost_random_blasters";
}

void BoostRandomBlasters::Place(size_t target, const Ref<Slot>& slot, BoardController& boardController) {
    PlaceGardenColoredSpecial(slot, target < _blasterTypes.size() ? _blasterTypes[target] : RowBlaster,
                              boardController);
    ClearMark(slot);
}

int BoostRandomBombs::Count() const {
    const int id = Item->id;
    // The listed items give one bomb in every ruleset; other items give two, except in Arctic and
    // Avalanche.
    return id == 1077 || id == 1142 || id == 1610 || PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche() ? 1 : 2;
}

std::string BoostRandomBombs::ImageFor(size_t) const {
    if (PuzzleConfig::IsAvalanche()) {
        return "puzzle/game_pieces/avalanche/boosts/boost_random_bomb";
    }
    if (PuzzleConfig::IsArctic()) {
        return "boosts/boost_bomb";
    }
    return PuzzleConfig::IsGarden() ? "boosts/boost_random_bomb" : "puzzle/game_pieces/blocks/block0_bomb_texture";
}

void BoostRandomBombs::Place(size_t, const Ref<Slot>& slot, BoardController& boardController) {
    PlaceGardenColoredSpecial(slot, Bomb, boardController);
    ClearMark(slot);
}

int BoostRandomTypeDestroyer::Count() const {
    return Item->id == 1075 ? 2 : 1;
}

std::string BoostRandomTypeDestroyer::ImageFor(size_t) const {
    if (PuzzleConfig::IsAvalanche()) {
        return "puzzle/game_pieces/avalanche/boosts/boost_random_rainbow";
    }
    return PuzzleConfig::IsArctic() ? "boosts/boost_rainbow_new" : "boosts/boost_rainbow";
}

void BoostRandomTypeDestroyer::Place(size_t, const Ref<Slot>& slot, BoardController& boardController) {
    if (PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic()) {
        PlaceSpecialTile(slot, TypeDestroyer, TileColor::None, 0, boardController);
        ClearMark(slot);
    } else if (PuzzleConfig::IsAvalanche()) {
        // A rainbow keeps the colour of the piece it replaces unless the super rainbow is active.
        // The colour is passed by value, so it is read before the piece is destroyed.
        const bool colorless = GameController::Instance().IsSuperRainbowActive() || !slot->GetTile();
        PlaceSpecialTile(slot, TypeDestroyer, colorless ? TileColor::None : slot->GetTile()->GetColor(), 0,
                         boardController);
        ClearMark(slot);
    } else {
        // In the remaining rulesets the rainbow belongs to the slot, and the piece on it stays.
        PlaceSpecialSlot(slot, SpecialSlotType::Rainbow);
    }
}

std::string BoostRandomRocket::ImageFor(size_t) const {
    return PuzzleConfig::IsArctic() ? "boosts/boost_rocket" : "puzzle/slots/special_slot/special_rocket_with_blast";
}

void BoostRandomRocket::Place(size_t, const Ref<Slot>& slot, BoardController& boardController) {
    if (PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic()) {
        PlaceSpecialTile(slot, Rocket, TileColor::None, 0, boardController);
        ClearMark(slot);
    } else {
        PlaceSpecialSlot(slot, SpecialSlotType::Rocket);
    }
}

int BoostRandomJumbos::Count() const {
    return Item->id == 1501 ? 1 : 2;
}

std::string BoostRandomJumbos::ImageFor(size_t target) const {
    // Reads the target list directly, so the cells must have been chosen; Images sees to that.
    const Ref<Slot> slot = target < _targetSlots->size() ? (*_targetSlots)[target] : nullptr;
    const int color = slot && slot->GetTile() ? static_cast<int>(slot->GetTile()->GetColor()) : 1;
    // A piece whose colour value is 3 shows "type3_fat_texture"; a cell without a piece falls back
    // to 1.
    return Format("puzzle/game_pieces/normal/type{0}_fat_texture", color);
}

// Enlarges the piece that is already there instead of replacing it, so its colour stays. A piece
// without the coloured property is left unchanged and not counted as a special.
void BoostRandomJumbos::Place(size_t, const Ref<Slot>& slot, BoardController& boardController) {
    const Ptr<Tile> tile = slot->GetTile();
    const auto colored = tile ? tile->PropertyForType<TilePropertyColored>() : nullptr;
    if (colored) {
        colored->SetJumbo(true);
        if (boardController.IsRecipeType(tile->RecipeItem())) {
            // Only a piece the recipe asks for gets the count, here 4.
            colored->SetCount(kJumboRecipeCount);
        }
        BoardProgress::SpecialTileCreated(Jumbo);
    }
    ClearMark(slot);
}

int BoostRandomCrossBlasters::Count() const {
    return Item->id == 1502 || Item->id == 1074 ? 1 : 2;
}

void BoostRandomCrossBlasters::Place(size_t, const Ref<Slot>& slot, BoardController&) {
    PlaceSpecialSlot(slot, SpecialSlotType::Cross);
    ClearMark(slot);
}

int BoostRandomSmallBombs::Count() const {
    // Three cells are needed for most items; with fewer candidates the boost places nothing.
    return Item->id == 1141 ? 2 : 3;
}

void BoostRandomSmallBombs::Place(size_t, const Ref<Slot>& slot, BoardController& boardController) {
    PlaceSpecialTile(slot, SquareBomb, TileColor::None, 0, boardController);
    ClearMark(slot);
}

void BoostRandomLargeBomb::Place(size_t, const Ref<Slot>& slot, BoardController& boardController) {
    PlaceSpecialTile(slot, LargeBomb, TileColor::None, 0, boardController);
    ClearMark(slot);
}

std::string BoostDoubleShotRockets::ImageFor(size_t) const {
    return PuzzleConfig::IsGarden() ? "boosts/boost_random_butterflies"
                                    : "puzzle/slots/special_slot/special_doubleshot_rocket";
}

void BoostDoubleShotRockets::BeforePlacing() {
    // Set before any rocket is placed, and also when no cell was found.
    GameController::Instance().State().doubleShotRockets = true;
}

void BoostDoubleShotRockets::Place(size_t, const Ref<Slot>& slot, BoardController& boardController) {
    if (PuzzleConfig::IsGarden()) {
        // In Garden the rocket replaces the piece; elsewhere it is added to the slot beneath it.
        PlaceSpecialTile(slot, Rocket, TileColor::None, 0, boardController);
    } else {
        PlaceSpecialSlot(slot, SpecialSlotType::Rocket);
    }
    ClearMark(slot);
}

} // namespace velmora
