#include "puzzle/tutorial/TutorialDialogPlacement.h"

#include <tuple>

namespace velmora {

namespace {

/// Of the size it was made for.
constexpr float kShrinkSteps[] = {1.f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f};
/// Heights are tried at steps of the dialog's own height divided by this.
constexpr int kRowsToTry = 24;
/// A sliver this thin, in pixels, is the edge of a cell touching the dialog's shadow, not a cell hidden.
constexpr float kTouching = 2;

float Clamped(float centre, float halfSize, float low, float high) {
    if (high - low < 2 * halfSize) {
        return (low + high) / 2;
    }
    return std::clamp(centre, low + halfSize, high - halfSize);
}

Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

bool Hides(const Rect& dialog, const Rect& cell) {
    const Rect covered = dialog.Intersection(cell);
    return covered.width > kTouching && covered.height > kTouching;
}

float HiddenArea(const Rect& dialog, const std::vector<Rect>& cells) {
    float area = 0;
    for (const Rect& cell : cells) {
        if (Hides(dialog, cell)) {
            const Rect covered = dialog.Intersection(cell);
            area += covered.width * covered.height;
        }
    }
    return area;
}

int HiddenCount(const Rect& dialog, const std::vector<Rect>& cells) {
    return static_cast<int>(std::ranges::count_if(cells, [&](const Rect& cell) { return Hides(dialog, cell); }));
}

/// Below this the dialog shrinks only to leave a taught cell in sight, never just to spare one that is greyed out.
constexpr float kComfortableScale = 0.7f;

// Lower is better: taught area hidden, smaller than comfortable, goal's cells hidden, other cells hidden, shrinking,
// distance from where the level put it.
using Cost = std::tuple<float, float, int, int, float, float>;

} // namespace

Rect RoomClearOf(Rect room, const std::vector<Rect>& obstacles) {
    for (const Rect& obstacle : obstacles) {
        if (!room.Overlaps(obstacle)) {
            continue;
        }
        const Rect sides[] = {
            Rect::FromMinMax(room.Min(), Vec2(room.XMax(), obstacle.y)),
            Rect::FromMinMax(Vec2(room.x, obstacle.YMax()), room.Max()),
            Rect::FromMinMax(room.Min(), Vec2(obstacle.x, room.YMax())),
            Rect::FromMinMax(Vec2(obstacle.XMax(), room.y), room.Max()),
        };
        room = *std::ranges::max_element(
            sides, {}, [](const Rect& side) { return std::max(0.f, side.width) * std::max(0.f, side.height); });
    }
    return room;
}

TutorialDialogPlace PlaceTutorialDialog(Vec2 preferred, Vec2 size, float scale, const TutorialDialogRoom& room) {
    const Rect& bounds = room.bounds;
    std::optional<Cost> best;
    TutorialDialogPlace chosen{preferred, scale};
    for (const float shrink : kShrinkSteps) {
        if (shrink < 1 && scale * shrink < room.smallestScale) {
            continue;
        }
        const Vec2 shown = size * shrink;
        const float left = bounds.x + shown.x / 2;
        const float right = bounds.XMax() - shown.x / 2;
        const float xs[] = {Clamped(preferred.x, shown.x / 2, bounds.x, bounds.XMax()), (left + right) / 2,
                            std::min(left, right), std::max(left, right)};
        std::vector<float> ys{Clamped(preferred.y, shown.y / 2, bounds.y, bounds.YMax())};
        const float low = bounds.y + shown.y / 2;
        const float high = bounds.YMax() - shown.y / 2;
        const float step = shown.y / kRowsToTry;
        for (float y = low; step > 0 && y <= high; y += step) {
            ys.push_back(y);
        }
        if (high > low) {
            ys.push_back(high);
        }
        for (const float x : xs) {
            for (const float y : ys) {
                const Vec2 centre(x, y);
                const Rect dialog = Around(centre, shown);
                const Vec2 away = centre - preferred;
                const Cost cost{HiddenArea(dialog, room.taught),
                                std::max(0.f, kComfortableScale - scale * shrink),
                                HiddenCount(dialog, room.goals),
                                HiddenCount(dialog, room.cells),
                                1 - shrink,
                                glm::dot(away, away)};
                if (!best || cost < *best) {
                    best = cost;
                    chosen = {centre, scale * shrink};
                }
            }
        }
    }
    return chosen;
}

} // namespace velmora
