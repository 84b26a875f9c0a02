/*
 * Turns the furnishings of the current room into weighted screen rectangles and adds up how much
 * of them a given rectangle would cover. An object's renderers are projected through the home
 * camera into one box, which is clipped to the screen and dropped when it is empty or too large;
 * the boxes left are gathered from the cells and from the room's shell. Nothing is kept between
 * calls, so a result holds only for the camera and scene of that moment. Without a home controller
 * or its camera the lists come back empty.
 */
#include "home/decurse/RoomOnScreen.h"

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "render/techart/TapZoneSubject.h"

namespace velmora {

namespace {

constexpr std::string_view kShellName = "Shell";

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

/// Clipped to the screen; none when it is a surface or nothing of it shows.
std::optional<Rect> AsPiece(const GameObject& object) {
    const Rect screen = ScreenRect();
    const Rect box = RoomOnScreen::ScreenBox(object).Intersection(screen);
    const float area = box.width * box.height;
    // On a 1000 by 2000 screen the limit is 600,000 square pixels: a clipped box of 900 by 700 is
    // dropped, one of 800 by 700 stays. The test comes after clipping, so only the part on the
    // screen counts.
    if (area <= 0 || area > RoomOnScreen::kSurfaceShare * screen.width * screen.height) {
        return std::nullopt;
    }
    return box;
}

} // namespace

Rect RoomOnScreen::ScreenBox(const GameObject& object) {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<Camera> camera = home ? home->GetHomeCamera() : Ref<Camera>();
    if (!camera || !object.ActiveInHierarchy()) {
        return {};
    }
    // The bounds start inverted, so the first box replaces both. Without `any`, an object with no
    // visible renderer would return these extreme values.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    bool any = false;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        // The tap zone's outline belongs to the floor around a piece, not to the piece.
        if (!renderer->Enabled() || renderer->GetComponent<TapZoneSubject>()) {
            continue;
        }
        const std::optional<Rect> box = camera->ScreenRectOf(renderer->WorldBounds());
        if (!box) {
            return {};
        }
        low = glm::min(low, box->Min());
        high = glm::max(high, box->Max());
        any = true;
    }
    return any ? Rect::FromMinMax(low, high) : Rect{};
}

std::vector<Rect> RoomOnScreen::PiecesOf(const CellBehaviour& cell) {
    std::vector<Rect> pieces;
    for (const auto* items : {&cell.OldItems(), &cell.BeforeItems(), &cell.NewItems()}) {
        for (const Ref<GameObject>& item : *items) {
            if (item) {
                if (const std::optional<Rect> piece = AsPiece(*item)) {
                    pieces.push_back(*piece);
                }
            }
        }
    }
    return pieces;
}

std::vector<RoomOnScreen::Piece> RoomOnScreen::Pieces(const Ref<CellBehaviour>& offered, float offeredWeight) {
    std::vector<Piece> pieces;
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return pieces;
    }
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        if (!cell) {
            continue;
        }
        // A null `offered` matches nothing, since null cells were skipped above, and every piece
        // then weighs 1.
        const float weight = cell == offered ? offeredWeight : 1;
        for (const Rect& rect : PiecesOf(*cell)) {
            pieces.push_back({rect, weight});
        }
    }
    const Ref<GameObject>& room = home->ActiveExpansionObject();
    const Ref<Transform> shell = room ? room->GetTransform()->Find(kShellName) : Ref<Transform>();
    if (shell) {
        for (const Ref<Transform>& child : shell->Children()) {
            if (const std::optional<Rect> piece = AsPiece(*child->GetGameObject())) {
                pieces.push_back({*piece, 1});
            }
        }
    }
    return pieces;
}

float RoomOnScreen::Hidden(const std::vector<Piece>& pieces, const Rect& rect) {
    float hidden = 0;
    for (const Piece& piece : pieces) {
        const Rect covered = piece.rect.Intersection(rect);
        // Pieces that overlap each other are each counted in full. A covered patch of 100 by 50
        // pixels adds 5,000 at weight 1 and 20,000 at weight 4.
        hidden += covered.width * covered.height * piece.weight;
    }
    return hidden;
}

} // namespace velmora
