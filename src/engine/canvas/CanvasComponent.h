#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

struct PaintState;
class RectTransform;

/// The base of the components that live on a canvas object. It needs a RectTransform.
class CanvasComponent : public Component {
    DESCRIBED(CanvasComponent, Component)

public:
    RectTransform& GetRectTransform() const;
    void SetLayoutDirty();
    void CheckContent() override;

    /// Changes how this object and everything under it is drawn.
    virtual void Restyle(PaintState&) const {}
    /// Whether a pointer at this point of the object's own space lands on the object.
    virtual bool CatchesPointer(Vec2) const { return false; }

protected:
    /// Stores a value that layout depends on.
    template <class T>
    void SetForLayout(T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        SetLayoutDirty();
    }
};

/// A canvas component whose coming and going changes layout. Overrides call these.
class LayoutComponent : public CanvasComponent {
    DESCRIBED(LayoutComponent, CanvasComponent)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Visits the enabled components of one object that are a T, which may be an interface.
template <class T, class Visitor>
void ForEachEnabled(const Transform& transform, Visitor&& visit) {
    const auto& components = transform.GetGameObject()->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (T* found = dynamic_cast<T*>(component); found && component->IsActiveAndEnabled()) {
            visit(*found);
        }
    }
}

template <class T>
T* FindEnabled(const Transform& transform) {
    T* first = nullptr;
    ForEachEnabled<T>(transform, [&](T& found) { first = first ? first : &found; });
    return first;
}

} // namespace velmora
