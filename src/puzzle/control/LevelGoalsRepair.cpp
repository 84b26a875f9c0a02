/*
 * Compares what the goal still needs with what the visible board can yield, and may credit the
 * difference so that a level does not hang on items that can't come. GameStatePlaying asks for
 * this on idle updates once play can't go on, before it reads the goal. Items that may still
 * arrive are dropped first; FindShortfalls then adds up a yield function over the slots, and
 * Credit passes the result to the goal. The collapse beta ruleset takes the same path with a
 * narrower choice of items.
 */
#include "puzzle/control/LevelGoals.h"

#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/picker/ColorPicker.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/active/TilePropertyBurrow.h"
#include "puzzle/tiles/blocks/TilePropertyHugeBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyPlastic.h"
#include "puzzle/tiles/pieces/TilePropertyQuestionBox.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

constexpr const char* kCreditText = "FixBadRecipe: Adding {0} to {1}";
/// The plastic that keeps being scattered onto the board.
constexpr int kScatteredPlasticVariant = 4;

using Item = Ptr<RecipeItemMessage>;

/// More of these keep arriving, so the board says nothing about whether the goal can be met.
bool IsEndless(const Item& item) {
    using enum TilePropertyType;
    const TilePropertyType type = item->tilePropertyType;
    return type == Colored || type == Spider || type == Box ||
           (type == Plastic && item->artVariant == kScatteredPlasticVariant) ||
           item->dropIngredientType != DropIngredientType::None;
}

/// Specials are made by matching, and the picker may still drop the kinds of its table: neither has run out.
bool CanStillArrive(const PuzzleBoard& board, const Item& item) {
    if (item->tilePropertyType == TilePropertyType::Special) {
        // Answering true takes the item out of the reckoning, so it is never credited.
        return true;
    }
    // A kind that is not known can't fall, so the item stays in the reckoning and the board alone
    // decides.
    if (!TileKinds::Find(item->tilePropertyType)) {
        return false;
    }
    for (const TileTable::Entry& entry : board.TilePicker().FallingProbabilities().Entries()) {
        // An entry without weight is never picked. The type is compared here to avoid building a
        // tile for each entry of the table.
        if (entry.weight <= 0 || !entry.tile->property || entry.tile->property->type != item->tilePropertyType) {
            continue;
        }
        // The table holds messages only, so a tile has to be built to learn which recipe item it
        // would give.
        const Ptr<Tile> tile = board.GetTileFactory().TileForTileMessage(entry.tile);
        if (tile && MessagesEqual(tile->RecipeItem(), item)) {
            return true;
        }
    }
    return false;
}

bool CanStillBePainted(const Slot& slot) {
    using enum TilePropertyType;
    // A slot that is painted already, or that holds one of these three kinds, adds nothing to the
    // paint still to be had.
    return slot.Type() == SlotType::Normal && !slot.HasProperty(SlotPropertyType::Paint) &&
           !slot.HasTileWithProperty(Pinata) && !slot.HasTileWithProperty(Cannon) &&
           !slot.HasTileWithProperty(ChargeableCannon);
}

int YieldOfProperties(const Slot& slot, const Item& item) {
    int count = 0;
    for (const auto& [type, property] : slot.Properties()) {
        const auto glass = property.As<SlotPropertyGlass>();
        // A breakable reward counts for whichever item is asked about, which keeps the yield high
        // and the credit low. Glass counts at its anchor alone, so a pane over 2 by 2 slots adds 1
        // and not 4.
        if (type == SlotPropertyType::BreakableReward ||
            (MessagesEqual(property->RecipeItem(), item) && (!glass || glass->message->isAnchor))) {
            ++count;
        }
    }
    return count;
}

int FragmentsInside(const Slot& slot, const Item&) {
    const auto block = slot.TileProperty<TilePropertyHugeBreakable>();
    // A huge block covers several slots; counting at the anchor alone keeps its fragments from
    // being added once for each slot.
    return block && block->IsAnchor() ? block->Count() : 0;
}

/// What the tile can still turn into or give up, apart from itself.
int YieldInside(const Slot& slot, const Item& item) {
    switch (item->tilePropertyType) {
    case TilePropertyType::Burrow: {
        const auto burrow = slot.TileProperty<TilePropertyBurrow>();
        // A burrow of which the state is not Available still has one to give.
        return burrow && burrow->State() != BurrowState::Available ? 1 : 0;
    }
    // Dereferences the tile, so the slot must have one; YieldOfSlot returns earlier for an empty
    // slot.
    case TilePropertyType::Splitter: return TilePropertySplitter::PotentialPiecesOf(*slot.GetTile());
    case TilePropertyType::HugeBreakable:
    case TilePropertyType::HugeBreakableFragment: return FragmentsInside(slot, item);
    default: {
        const auto box = slot.TileProperty<TilePropertyQuestionBox>();
        const auto isItem = [&](const Ptr<TileMessage>& tile) {
            // Compares the kind alone and not the whole message, so a variant of the same kind in
            // the box counts too.
            return tile->property->type == item->tilePropertyType;
        };
        return box ? static_cast<int>(std::ranges::count_if(box->Tiles(), isItem)) : 0;
    }
    }
}

int YieldOfSlot(const Slot& slot, const Item& item) {
    if (item->slotPropertyType == SlotPropertyType::Paint) {
        // Paint depends on the slot itself, so an empty slot can count and the tile's own yield is
        // left out.
        return CanStillBePainted(slot) ? 1 : 0;
    }
    int count = YieldOfProperties(slot, item);
    if (!slot.HasTile()) {
        return count;
    }
    if (MessagesEqual(slot.GetTile()->RecipeItem(), item)) {
        const auto plastic = slot.TileProperty<TilePropertyPlastic>();
        // Plastic that gives up fragments is worth one for each hitpoint: with 3 hitpoints it adds
        // 3, where any other matching tile adds 1.
        count += plastic && plastic->CollectFragments() ? plastic->Hitpoints() : 1;
    }
    return count + YieldInside(slot, item);
}

/// Reports each of the items of which the goal needs more than the board can yield, and answers by how many.
RecipeAmountMap FindShortfalls(const GameController& game, const std::vector<Item>& items,
                               int (*yieldOf)(const Slot&, const Item&)) {
    RecipeAmountMap shortfalls;
    for (const Item& item : items) {
        int yield = 0;
        for (const Ref<Slot>& slot : game.Board().VisibleSlots()) {
            yield += yieldOf(*slot, item);
        }
        const int remaining = game.Goals().RecipeCount(item);
        // With 7 needed and a yield of 4 the shortfall is 3; with 3 needed and a yield of 4 there
        // is no entry. The map therefore holds amounts above 0 only.
        if (remaining > yield) {
            // Reported here and not in Credit, so that a shortfall is also recorded in rulesets
            // where nothing is credited.
            Tracker::Instance().AddClientEvent("fixBadRecipe", AppConfig::VERSION(), nullptr,
                                               game.Puzzle()->PuzzleScheduleId(), game.Puzzle()->id, item, remaining,
                                               yield, game.Moves().MovesLeft());
            shortfalls[item] = remaining - yield;
        }
    }
    return shortfalls;
}

void Credit(Goal& goal, const RecipeAmountMap& shortfalls, void (*report)(std::string)) {
    for (const auto& [item, shortfall] : shortfalls) {
        report(Format(kCreditText, shortfall, item));
        goal.UpdateForItem(item, shortfall);
    }
    if (!shortfalls.empty()) {
        // One update after the whole loop, so listeners see the goal with every credit in it.
        GameController::TriggerPuzzleGameUpdated();
    }
}

} // namespace

void LevelGoals::FixBadRecipes() {
    if (PuzzleConfig::IsCollapseBeta()) {
        FixBadCollapseBetaRecipes();
        return;
    }
    const Ptr<Goal> goal = Owner().Game().GetGoal();
    // Nothing is reckoned while an animation runs, because it may still change what the slots
    // hold. A later idle update asks again.
    if (!goal || !PuzzleConfig::IsCandy() || PuzzleConfig::IsGarden() || Owner().Animations().HasBlockingAnimations() ||
        Owner().Animations().BoardAnimating()) {
        return;
    }
    std::vector<Item> items = goal->RemainingItems();
    // What remains are the items that the board alone can supply, for which a sum over its slots
    // is a full answer.
    std::erase_if(items, [this](const Item& item) { return IsEndless(item) || CanStillArrive(Owner().Board(), item); });
    const RecipeAmountMap shortfalls = FindShortfalls(Owner(), items, YieldOfSlot);
    // In the other rulesets that get this far the search has served for its reports alone, and the
    // goal stays as it is.
    if (PuzzleConfig::IsArctic()) {
        Credit(*goal, shortfalls, Breadcrumbs::ReportError);
    }
}

void LevelGoals::FixBadCollapseBetaRecipes() {
    const Ptr<Goal> goal = Owner().Game().GetGoal();
    if (!goal) {
        return;
    }
    std::vector<Item> items = goal->RemainingItems();
    // FragmentsInside ignores which item it is asked about, so anything other than fragments has
    // to be removed first or it would be measured by the wrong yield.
    std::erase_if(items,
                  [](const Item& item) { return item->tilePropertyType != TilePropertyType::HugeBreakableFragment; });
    // Credits without looking at running animations, and logs as information where FixBadRecipes
    // reports an error.
    Credit(*goal, FindShortfalls(Owner(), items, FragmentsInside), [](std::string text) { Log::Info(text); });
}

} // namespace velmora
