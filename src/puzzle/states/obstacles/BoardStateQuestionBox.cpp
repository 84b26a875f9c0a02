/*
 * Opens the question boxes that are due and puts new tiles in their slots, by one of two routes.
 * Garden, Arctic and Collapse levels destroy the box at once and create a random entry from its
 * own list. Other levels draw a weighted option from a table, fix a colour, and leave the swap to
 * the callbacks of a blocking jump animation, while a one-slot match is queued for the Removing
 * state. Slot properties such as traps can only be added once the replacement has been created, so
 * they travel with the option into the callback.
 */
#include "puzzle/states/obstacles/BoardStateQuestionBox.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/arctic/BoardAnimationArcticQuestionBox.h"
#include "puzzle/animations/generic/BoardAnimationJump.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/picker/ColorPicker.h"
#include "puzzle/slots/SlotPropertyFactory.h"
#include "puzzle/tiles/pieces/TilePropertyQuestionBox.h"

namespace velmora {

namespace {

using enum TilePropertyType;
using SpecialTileType::Bomb, SpecialTileType::ColumnBlaster, SpecialTileType::DiagonalBlaster,
    SpecialTileType::RowBlaster, SpecialTileType::TypeDestroyer;

// Count for a jumbo piece of a recipe colour; a jumbo of another colour gets 0.
constexpr int kJumboCount = 6;

/// One thing that a box can hold.
struct Option {
    // A share of the table's total, not a percentage, so adding a row makes the other rows of that
    // table rarer.
    int weight;
    TilePropertyType propertyType;
    SpecialTileType specialType = SpecialTileType::None;
    /// The layers of a breakable.
    int level = 0;
    // When false, the replacement is created with TileColor::None, whatever colour the box has.
    bool colored = false;
    // Adds a breakable trap to the slot, on top of the special tile that the row creates.
    bool breakableTrap = false;
    // Only a wish: when the puzzle refuses a jumbo of the drawn colour, a plain coloured piece
    // comes out.
    bool jumbo = false;
    SpecialSlotType specialSlotType = SpecialSlotType::None;
};

// The weights add up to 27, so a row of weight 5 comes up in 5 of 27 draws. This is also the table
// for rulesets that are neither Candy nor Mocha.
constexpr Option cookieOptions[] = {
    {.weight = 5, .propertyType = Colored, .colored = true},
    {.weight = 1, .propertyType = Plastic},
    {.weight = 2, .propertyType = Breakable, .level = 5},
    {.weight = 6, .propertyType = Breakable, .level = 1, .colored = true},
    {.weight = 5, .propertyType = Special, .specialType = RowBlaster, .colored = true},
    {.weight = 5, .propertyType = Special, .specialType = ColumnBlaster, .colored = true},
    {.weight = 1, .propertyType = Special, .specialType = DiagonalBlaster, .colored = true},
    {.weight = 1, .propertyType = Special, .specialType = Bomb, .colored = true},
    {.weight = 1, .propertyType = Special, .specialType = TypeDestroyer},
};

// The weights add up to 94. Spreadable alone holds 29 of them, and the four trapped specials
// together 17.
constexpr Option mochaOptions[] = {
    {.weight = 10, .propertyType = Special, .specialType = RowBlaster, .colored = true},
    {.weight = 9, .propertyType = Special, .specialType = ColumnBlaster, .colored = true},
    {.weight = 8, .propertyType = Special, .specialType = Bomb, .colored = true},
    {.weight = 6, .propertyType = Special, .specialType = TypeDestroyer},
    {.weight = 5, .propertyType = Special, .specialType = RowBlaster, .colored = true, .breakableTrap = true},
    {.weight = 5, .propertyType = Special, .specialType = ColumnBlaster, .colored = true, .breakableTrap = true},
    {.weight = 4, .propertyType = Special, .specialType = Bomb, .colored = true, .breakableTrap = true},
    {.weight = 3, .propertyType = Special, .specialType = TypeDestroyer, .breakableTrap = true},
    {.weight = 29, .propertyType = Spreadable},
    {.weight = 3, .propertyType = Breakable, .level = 1},
    {.weight = 2, .propertyType = Breakable, .level = 2},
    {.weight = 3, .propertyType = Breakable, .level = 3},
    {.weight = 2, .propertyType = Breakable, .level = 4},
    {.weight = 2, .propertyType = Breakable, .level = 5},
    {.weight = 3, .propertyType = Plastic},
};

// The weights add up to 24. The last three rows give a plain coloured piece and turn its slot into
// a special one.
constexpr Option superCandyOptions[] = {
    {.weight = 5, .propertyType = Colored, .colored = true},
    {.weight = 1, .propertyType = Plastic},
    {.weight = 5, .propertyType = Breakable, .level = 3},
    {.weight = 5, .propertyType = Breakable, .level = 1, .colored = true},
    {.weight = 5, .propertyType = Colored, .colored = true, .jumbo = true},
    {.weight = 1, .propertyType = Colored, .colored = true, .specialSlotType = SpecialSlotType::Rainbow},
    {.weight = 1, .propertyType = Colored, .colored = true, .specialSlotType = SpecialSlotType::Plus},
    {.weight = 1, .propertyType = Colored, .colored = true, .specialSlotType = SpecialSlotType::Cross},
};

// Walks the table, subtracting weights from the roll until it drops below zero. With
// cookieOptions, a roll of 7 goes to 2, 1 and then -1, which picks the third row, the breakable of
// level 5. The result is dereferenced unchecked, so the table must not be empty and the roll must
// stay below the total. The returned reference points into the table itself.
const Option& Draw(std::span<const Option> options) {
    int remaining = Random::Shared().Next(Sum(options, &Option::weight));
    return *std::ranges::find_if(options, [&](const Option& option) { return (remaining -= option.weight) < 0; });
}

const Option& DrawOption() {
    if (PuzzleConfig::IsCandy()) {
        return Draw(superCandyOptions);
    }
    return PuzzleConfig::IsMocha() ? Draw(mochaOptions) : Draw(cookieOptions);
}

/// The tile factory gives a plain piece its count.
Ptr<TileMessage> ColoredReplacement(const Option& option, TileColor color, const PuzzleMessage& puzzle) {
    const Ptr<TileMessage> tile = TileMessage::Colored(color);
    // The permission depends on the colour, so the colour has to be settled before this call.
    if (option.jumbo && puzzle.CanCreateJumbo(color)) {
        tile->property->colored->jumbo = true;
        tile->property->colored->count = puzzle.IsRecipeColor(color) ? kJumboCount : 0;
    }
    return tile;
}

// Builds only the message; the tile is created from it when the animation calls back. Property
// types without a case of their own end up as a coloured piece.
Ptr<TileMessage> FindReplacement(const Option& option, TileColor color, const PuzzleMessage& puzzle) {
    switch (option.propertyType) {
    case Special: return TileMessage::Special(option.specialType, color);
    case Spreadable: return TileMessage::Of(Spreadable, New<TilePropertySpreadableMessage>());
    case Breakable: {
        const auto breakable = New<TilePropertyBreakableMessage>();
        breakable->count = option.level;
        // TileColor::None for the rows without colored, which makes an uncoloured breakable.
        breakable->color = color;
        return TileMessage::Of(Breakable, breakable);
    }
    case Plastic: {
        const auto plastic = New<TilePropertyPlasticMessage>();
        plastic->hitpoints = 1;
        return TileMessage::Of(Plastic, plastic);
    }
    default: return ColoredReplacement(option, color, puzzle);
    }
}

void AddSlotProperties(const Option& option, Slot& slot) {
    const auto add = [&](SlotPropertyType type, const Ptr<ProtobufMessage>& settings) {
        // A trapped slot takes no further property, and a property that is already there is kept,
        // not doubled.
        if (!slot.IsTrapped() && !slot.HasProperty(type)) {
            slot.AddProperty(type, SlotPropertyFactory::SlotPropertyForProtobufMessage(type, settings));
        }
    };
    if (option.breakableTrap) {
        add(SlotPropertyType::BreakableTrap, New<SlotPropertyBreakableTrapMessage>());
    }
    if (option.specialSlotType != SpecialSlotType::None) {
        const auto special = New<SlotPropertySpecialMessage>();
        special->specialType = option.specialSlotType;
        add(SlotPropertyType::Special, special);
    }
}

// The box jumps on the spot: start and destination are the same slot. Both callbacks run later, so
// they hold copies of what they need and check that the slot still exists.
void ApplyAnimation(const Ref<Slot>& slot, const Ptr<TileMessage>& replacement, const Option& option) {
    // Destroys whatever tile the slot holds at that moment. Run after openBox, it would take away
    // the replacement.
    const auto breakBox = [slot](const Ref<GameObject>&) {
        if (slot) {
            slot->DestroyTile(0, true, false, LevelBoardController());
        }
    };
    const auto openBox = [slot, replacement, option](const Ref<GameObject>&) {
        if (slot) {
            LevelBoard().GetTileFactory().Create(replacement, slot);
            AddSlotProperties(option, *slot);
        }
    };
    LevelAnimations::OfLevel().AddBlockingAnimation(
        BoardAnimationJump::Create(slot->WorldPosition(), slot, "", false, false, 0, breakBox, openBox, 0, nullptr));
    PlayBoardSound("sound/sfx/sfx_splitter_hit/sfx_splitter_hit.wav", "splitter_hit");
}

} // namespace

// Opens every box that is due in a single visit. The route is chosen once, as it depends on the
// ruleset and not on the box.
void BoardStateQuestionBox::EnterState() {
    const bool boxesHaveLists = PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic() || PuzzleConfig::IsCollapse();
    bool opened = false;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto box = slot->TileProperty<TilePropertyQuestionBox>(); box && box->IsOpening()) {
            boxesHaveLists ? ReplaceBoxCollapse(slot) : ReplaceBox(slot);
            opened = true;
        }
    }
    // Boxes with lists queue no match of their own, yet they go through Removing too. With nothing
    // queued, its loop is skipped and the turn moves on to the removal animations.
    TransitionToState(opened ? BoardStateName::Removing : BoardStateName::Falling);
}

void BoardStateQuestionBox::ReplaceBox(const Ref<Slot>& slot) {
    const auto box = slot->TileProperty<TilePropertyQuestionBox>();
    const Option& option = DrawOption();
    // Only Candy and Mocha pass the colour of the box on. Elsewhere, or when the box has no
    // colour, the picker supplies one. For an option without colored, both steps are skipped and
    // the colour stays None.
    const bool keepsBoxColor = option.colored && (PuzzleConfig::IsCandy() || PuzzleConfig::IsMocha());
    TileColor color = keepsBoxColor ? slot->GetTile()->GetColor() : TileColor::None;
    if (option.colored && color == TileColor::None) {
        color = Board().TilePicker().FindFallingColor();
    }
    ApplyAnimation(slot, FindReplacement(option, color, *Board().Puzzle()), option);

    // Removing works through State().matches, so the slot needs a match there, even though nothing
    // was matched on the board.
    const auto match = New<Match>();
    match->Slots.insert(slot);
    State().matches.push_back(match);
    box->MarkForRemoval();
}

void BoardStateQuestionBox::ReplaceBoxCollapse(const Ref<Slot>& slot) {
    // Fetched before the tile is destroyed, because afterwards the slot no longer leads to the
    // box, whose list is still needed.
    const auto box = slot->TileProperty<TilePropertyQuestionBox>();
    // The recipe item is credited even if the list turns out to be empty. Without a goal this step
    // is skipped.
    if (const Ptr<Goal> goal = LevelGame().GetGoal()) {
        LevelGoals::OfLevel().AddFlyingRecipeAmount(*goal, box->RecipeItem(), slot->WorldPosition(), 0);
    }
    slot->DestroyTile(0, true, false, Controller());
    // A box without a list simply leaves its slot empty, with no sound.
    if (box->Tiles().empty()) {
        return;
    }
    // A copy goes to the factory, so the entry in the box's list is not shared with the new tile.
    const Ptr<Tile> tile = Board().GetTileFactory().Create(RandomElement(box->Tiles())->Copy(), slot);
    if (tile && PuzzleConfig::IsArctic()) {
        LevelAnimations::OfLevel().AddNonblockingAnimation(BoardAnimationArcticQuestionBox::Create(slot, tile));
    }
    PlayBoardSound("sound/sfx/sfx_mystery_box/sfx_mystery_box.wav", "mystery_box");
}

REGISTER_BOARD_STATE(QuestionBox);

} // namespace velmora
