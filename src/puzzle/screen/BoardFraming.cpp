#include "puzzle/screen/BoardFraming.h"

#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BackgroundController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleGame.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {
namespace {

/// A board narrower or lower than this many cells is not magnified any further.
constexpr float kFewestCells = 7;
/// In cells, both sides together.
constexpr float kBorderWidth = 0.4f;

} // namespace

void BoardFraming::LateUpdate() {
    if (!GameController::IsInstantiated() || !GameController::Instance().IsActiveAndEnabled()) {
        return;
    }
    GameController& game = GameController::Instance();
    const Ref<Camera> camera = game.MainCamera();
    const Ref<ViewManager> views = ViewManager::Main();
    const Vec2 low = ViewManagerExtensions::ScreenRectMin(views, &RectTransform::Of(*this));
    Vec2 high = ViewManagerExtensions::ScreenRectMax(views, &RectTransform::Of(*this));
    if (const float height = RectTransform::Of(*this).Height(); _keepTopClear && _topClearance > 0 && height > 0) {
        high.y -= std::min(_topClearance * (high.y - low.y) / height, (high.y - low.y) / 2);
    }

    const PuzzleBoard& board = game.Board();
    const Vec2 cells(board.Width(), board.MaxBoardHeight());
    const Vec2 framed = glm::max(cells, kFewestCells) + kBorderWidth;
    const Vec2 room = (high - low) / framed;
    const float pixelsPerCell = std::min(room.x, room.y);
    if (!camera || pixelsPerCell <= 0) {
        return;
    }
    // A board that its width bounds leaves height to spare: in a level that teaches, the board keeps the lesson's box
    // room above it out of that spare height, at the same size.
    if (const float height = RectTransform::Of(*this).Height();
        _tutorialClearance > 0 && height > 0 && game.Game().IsTutorialLevel()) {
        const float spare = (high.y - low.y) - pixelsPerCell * framed.y;
        high.y -= std::clamp(_tutorialClearance * (high.y - low.y) / height, 0.f, spare);
    }

    const Vec2 topLeft = board.WorldPositionFromGamePosition(0, board.TopVisibleRow());
    const Vec2 middle = topLeft + Vec2(cells.x - 1, 1 - cells.y) / 2.f;
    const Vec3 eye(middle - (low + high - Screen::Size()) / (2 * pixelsPerCell), game.MainCameraDefaultPosition.z);
    const float halfHeight = Screen::Size().y / (2 * pixelsPerCell);
    // Otherwise the camera is left alone, since a shake may be moving it.
    if (eye != game.MainCameraDefaultPosition || halfHeight != camera->orthographicSize) {
        camera->orthographicSize = halfHeight;
        camera->GetTransform()->SetPosition(eye);
        game.MainCameraDefaultPosition = eye;
        game.GetBackgroundController()->FitBackground();
    }
}

DESCRIBE(BoardFraming) {
    FIELD(_topClearance);
    FIELD(_tutorialClearance);
}

} // namespace velmora
