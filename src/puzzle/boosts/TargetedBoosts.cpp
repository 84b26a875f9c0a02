/*
 * Turns the use of a boost into its effect and takes one unit from the player's inventory. A boost
 * whose check fails answers false without recording a use or removing a unit; otherwise the use is
 * recorded with the level and the unit removed, and true tells the caller so. Strikes on a cell
 * run as board animations, the reshuffle sets a flag on the game controller, and the moves and
 * rainbow boosts act on the move counter and the puzzle screen. The boosts that can also precede a
 * level supply a picture and a screen point as well.
 */
#include "puzzle/boosts/TargetedBoosts.h"

#include "puzzle/animations/boosts/BoardAnimationBoostStrike.h"
#include "puzzle/animations/boosts/BoardAnimationBoostTileRemover.h"
#include "puzzle/board/Slot.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {

namespace {

bool HasUnit(Boost& boost) {
    return BoostController::Instance().QuantityOfBoost(&boost) > 0;
}

// Shared by the boosts that put their effect in place first and settle the unit last.
void Spend(Boost& boost) {
    LevelFlow::Current().UseBoost(boost.Item->id);
    BoostController::Instance().RemoveSingleBoost(&boost);
}

Ptr<PuzzleViewController> Screen() {
    return GameController::Instance().GetPuzzleViewController();
}

} // namespace

template <class Strike>
bool BoostBlaster<Strike>::AttemptToUse(const Ref<Slot>& slot, BoardController*) {
    // Any non-null slot passes: unlike the type destroyer and the hammer, a blaster does not ask
    // the cell whether it is affected.
    if (!HasUnit(*this) || !slot) {
        return false;
    }
    LevelFlow::Current().UseBoost(Item->id);
    GameController::Instance().Animations().AddBlockingAnimation(Strike::Create(slot));
    BoostController::Instance().RemoveSingleBoost(this);
    return true;
}

// The template's body is visible in this source alone, so a strike used elsewhere needs its
// instantiation here, or the program will not link.
template class BoostBlaster<BoardAnimationBoostRowBlaster>;
template class BoostBlaster<BoardAnimationBoostColumnBlaster>;
template class BoostBlaster<BoardAnimationBoostCrossBlaster>;

bool BoostTypeDestroyer::AttemptToUse(const Ref<Slot>& slot, BoardController*) {
    // The null test must stand before AffectedByBoost, which is called on the slot itself.
    if (!HasUnit(*this) || !slot || !slot->AffectedByBoost(BonusType::TypeDestroyer)) {
        return false;
    }
    LevelFlow::Current().UseBoost(Item->id);
    GameController::Instance().Animations().AddBlockingAnimation(BoardAnimationBoostTypeDestroyer::Create(slot));
    BoostController::Instance().RemoveSingleBoost(this);
    return true;
}

bool BoostTileRemover::AttemptToUse(const Ref<Slot>& slot, BoardController*) {
    if (!HasUnit(*this) || !slot || !slot->AffectedByBoost(BonusType::TileRemover)) {
        return false;
    }
    LevelFlow::Current().UseBoost(Item->id);
    BoardAnimationBoostTileRemover::CreateAndRegister(slot);
    BoostController::Instance().RemoveSingleBoost(this);
    return true;
}

bool BoostReshuffle::AttemptToUse(const Ref<Slot>&, BoardController*) {
    if (!HasUnit(*this)) {
        return false;
    }
    // Merely a request: nothing on the board moves during this call, and the unit is gone before
    // the shuffle starts.
    GameController::Instance().ReshuffleRequested = true;
    Spend(*this);
    return true;
}

bool BoostExtraMoves::AttemptToUse(const Ref<Slot>&, BoardController*) {
    GameController& game = GameController::Instance();
    // The moves left must be read before any are added. With 0 left and a bonus of 5, the level is
    // told false here; after the addition it would be told true.
    LevelFlow::Current().AddExtraMoves(game.Moves().MovesLeft() > 0, Item->id);
    game.Moves().AddMovesToGame(Item->bonusAmount);
    BoostController::Instance().RemoveSingleBoost(this);
    return true;
}

std::vector<Ptr<Sprite>> BoostExtraMoves::Images() {
    switch (Item->bonusAmount) {
    case 5: return {BoostSteps::LoadImage("boosts/boost_5moves")};
    case 2: return {BoostSteps::LoadImage("boosts/boost_2moves")};
    // An amount without a picture of its own gives an empty list, not a list holding a null
    // sprite.
    default: return {};
    }
}

std::vector<Vec3> BoostExtraMoves::TargetScreenPoints() {
    const Ptr<PuzzleViewController> screen = Screen();
    const Ref<PuzzleView> view = screen ? screen->GetPuzzleView() : nullptr;
    // The list has one point even without a screen or view; it is then the origin.
    return {view ? BoostSteps::UIScreenPoint(view->MovesTextPosition()) : Vec3(0)};
}

bool BoostChargeRainbowCharger::AttemptToUse(const Ref<Slot>&, BoardController*) {
    const Ptr<PuzzleViewController> screen = Screen();
    // The charge is tried before the unit is spent, so a refusal by the screen costs the player
    // nothing.
    if (!screen || !screen->FullyChargeRainbow(true)) {
        return false;
    }
    Spend(*this);
    return true;
}

bool BoostPreChargeRainbowCharger::AttemptToUse(const Ref<Slot>&, BoardController*) {
    if (!HasUnit(*this)) {
        return false;
    }
    if (const Ptr<PuzzleViewController> screen = Screen()) {
        screen->FullyChargeRainbow(false);
    }
    Spend(*this);
    return true;
}

std::vector<Ptr<Sprite>> BoostPreChargeRainbowCharger::Images() {
    return {BoostSteps::LoadImage("puzzle/game_screen/charger_rainbow/charger_rainbow_fireworks")};
}

std::vector<Vec3> BoostPreChargeRainbowCharger::TargetScreenPoints() {
    const Ptr<PuzzleViewController> screen = Screen();
    return {screen ? BoostSteps::UIScreenPoint(screen->ChargingRainbowViewPosition()) : Vec3(0)};
}

} // namespace velmora
