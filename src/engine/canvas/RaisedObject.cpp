/*
 * Keeps an object tied to a parent that it no longer sits under. RaisedObject remembers its place
 * in the home's space and moves back to it in LateUpdate, while RaisedObjectsHome, on that parent,
 * passes on hiding, showing and destruction.
 */
#include "engine/canvas/RaisedObject.h"

#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

/// Below this, a parent's move is layout's rounding, not a move.
constexpr float kFollowTolerance = 0.01f;

} // namespace

void RaisedObject::Leave(const Ref<Transform>& home, int homeIndex) {
    _home = home;
    _homeIndex = homeIndex;
    Settle();
}

// Without a home, the world position itself is kept.
void RaisedObject::Settle() {
    const Vec3 world = GetTransform()->Position();
    _placement = _home ? _home->InverseTransformPoint(world) : world;
}

void RaisedObject::LateUpdate() {
    if (!_home) {
        return;
    }
    const Vec3 wanted = _home->TransformPoint(_placement);
    // The placement stays as it was when a small move is skipped, so such moves add up: three of
    // 0.004 make 0.012 and are then followed.
    if (glm::distance(wanted, GetTransform()->Position()) > kFollowTolerance) {
        GetTransform()->SetPosition(wanted);
    }
}

void RaisedObjectsHome::Add(const Ref<GameObject>& object) {
    if (std::ranges::find(_away, object) == _away.end()) {
        _away.push_back(object);
    }
}

bool RaisedObjectsHome::Remove(const Ref<GameObject>& object) {
    std::erase(_away, object);
    return std::erase(_hidden, object) > 0;
}

void RaisedObjectsHome::OnEnable() {
    // The list is emptied before any object is activated, so code that runs on activation can
    // change it without upsetting this loop.
    for (const Ref<GameObject>& object : std::exchange(_hidden, {})) {
        if (object) {
            object->SetActive(true);
        }
    }
}

void RaisedObjectsHome::OnDisable() {
    // Dead references go first, because the loop below uses each one unchecked.
    std::erase_if(_away, [](const Ref<GameObject>& object) { return !object; });
    for (const Ref<GameObject>& object : _away) {
        // An object that was already inactive is not recorded, so it stays hidden when the home
        // shows again.
        if (object->ActiveSelf()) {
            object->SetActive(false);
            _hidden.push_back(object);
        }
    }
}

void RaisedObjectsHome::OnDestroy() {
    for (const Ref<GameObject>& object : _away) {
        if (object) {
            Destroy(object);
        }
    }
}

DESCRIBE(RaisedObject) {}

DESCRIBE(RaisedObjectsHome) {}

} // namespace velmora
