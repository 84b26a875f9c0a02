/*
 * Sets a tall board to its first top row, waits, sets up the border anew, and waits again for a
 * time that grows with the number of rows. The last top row is set after that, and then the action
 * runs. Run itself sets the board's row only at these two ends.
 */
#include "puzzle/animations/generic/BoardAnimationScroll.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/RunningLevel.h"

namespace velmora {

namespace {

constexpr float kSecondsPerRow = 0.4f;
/// Rows beyond the first few pass faster.
constexpr int kSlowRows = 3;
constexpr float kSecondsPerFastRow = kSecondsPerRow / 5;

// One row takes 0.4 seconds and three take 1.2; ten take 3 * 0.4 + 7 * 0.08 = 1.76. The count must
// not be negative.
float ScrollDuration(int rows) {
    const int slowRows = std::min(rows, kSlowRows);
    return static_cast<float>(slowRows) * kSecondsPerRow + static_cast<float>(rows - slowRows) * kSecondsPerFastRow;
}

} // namespace

Ref<BoardAnimationScroll> BoardAnimationScroll::Create(int initialTopVisibleRow, int finalTopVisibleRow, float delay,
                                                       const Action<>& action) {
    const auto scroll = CreateCarrier<BoardAnimationScroll>("BoardAnimationScroll");
    scroll->_initialTopVisibleRow = initialTopVisibleRow;
    scroll->_finalTopVisibleRow = finalTopVisibleRow;
    scroll->_delay = delay;
    scroll->_action = action;
    return scroll;
}

Routine BoardAnimationScroll::Run() {
    BoardController& controller = LevelBoardController();
    const Ref<PuzzleBoard> board = &controller.Board();
    const Ref<BorderController> border = controller.GetBorderController();

    board->SetTopVisibleRow(_initialTopVisibleRow);
    co_yield WaitForSeconds(_delay);
    if (border) {
        border->SetupForLevel(board->Puzzle(), *board, false);
        // A board taller than the visible height gives a negative y, which lowers the border by
        // the excess.
        border->GetTransform()->SetPosition({0, PuzzleBoard::UserVisibleHeight - board->Height(), 0});
    }
    // The direction of the scroll does not change its length. Equal rows skip this wait, yet the
    // action still runs.
    if (const int rows = std::abs(_finalTopVisibleRow - _initialTopVisibleRow); rows > 0) {
        co_yield WaitForSeconds(ScrollDuration(rows));
    }
    board->SetTopVisibleRow(_finalTopVisibleRow);
    _action.InvokeIfSet();
    Done = true;
}

} // namespace velmora
