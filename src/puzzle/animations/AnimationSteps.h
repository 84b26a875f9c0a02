#pragma once

#include "engine/scene/GameObject.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

// The steps that board animations are put together from.

class Animator;
class RectTransform;

/// Seconds for which a slot or a tile is held by an animation that will release it itself.
inline constexpr float kHoldUntilReleased = 60;

/// A new object at a world position, with a T on it.
template <class T>
Ref<T> CreateCarrier(std::string name, Vec3 position = {}) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
}

/// A copy of a template, at the scene's root or under a parent. Throws when there is no such template.
Ref<GameObject> InstantiatePath(const std::string& path, const Ref<Transform>& parent = nullptr);
Ref<GameObject> InstantiateAt(const std::string& path, Vec3 position);

/// Plays an effect at a world position. It belongs to `owner`, and so can outlast the animation that played it.
void PlayEffectAt(const Ref<GameObject>& owner, const std::string& path, Vec3 position);
/// After the delay, plays an effect on the slot in the colour of the tile that stands there now, and hands it over.
void PlayTileEffectAfterDelay(const Ref<Slot>& slot, const std::string& path, float delay,
                              const Action<Ref<GameObject>>& onShown);

/// Ends when the animator has switched itself off, or is gone.
Routine WaitForAnimator(Ref<Animator> animator);
/// Calls `step` each frame with the share of the time that has passed: 0 at first, and 1 at last.
Routine OverTime(float seconds, Action<float> step);
/// Moves in a straight line, and ends exactly at `end`.
Routine Glide(Ref<Transform> transform, Vec3 start, Vec3 end, float seconds);

/// The point of the board's plane that lies behind a view of the canvas, where flights to the screen end.
Vec3 BoardPointBehind(const RectTransform& view);

/// The point of the main canvas that shows a point of the board, where screen-space effects are put. Absent without
/// a main canvas.
std::optional<Vec3> CanvasPointOver(Vec3 boardPoint);
/// A copy of a template on the main canvas, over a point of the board or at a point of the canvas.
Ref<GameObject> InstantiateOnCanvas(const std::string& path, std::optional<Vec3> canvasPoint);

/// -1 or 1, for looks alone.
float RandomSign();

/// Turns a vector anticlockwise in the plane of the board.
inline Vec3 QuarterTurn(Vec3 vector) {
    return {-vector.y, vector.x, vector.z};
}

} // namespace velmora
