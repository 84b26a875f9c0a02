#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks an object that `Canvas::Raise` has lifted out of its parent: where it came from, so that `Canvas::Lower` can
/// put it back, and where it sits in its parent's space, so that it follows the parent while it is away.
class RaisedObject : public Component {
    DESCRIBED(RaisedObject, Component)
public:
    Ref<Transform> Home() const { return _home; }
    int HomeIndex() const { return _homeIndex; }
    void Leave(const Ref<Transform>& home, int homeIndex);
    /// Takes the object's present place as its place in its parent's space.
    void Settle();

private:
    void LateUpdate() override;

    Ref<Transform> _home;
    int _homeIndex = 0;
    Vec3 _placement{0};
};

/// On the parent of raised objects: they show while it does, and are destroyed with it, as if they were still its
/// children.
class RaisedObjectsHome : public Component {
    DESCRIBED(RaisedObjectsHome, Component)
public:
    void Add(const Ref<GameObject>& object);
    /// Whether it had put the object away.
    bool Remove(const Ref<GameObject>& object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<Ref<GameObject>> _away;
    /// Those that it put away when it was hidden, to show again with it.
    std::vector<Ref<GameObject>> _hidden;
};

} // namespace velmora
