/*
 * Finds the objects that a press could reach now, by walking each scene root depth first and
 * testing each active object.
 */
#include "driver/Tappable.h"

#include "driver/Driver.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/Scene.h"

namespace velmora {

bool IsTappable(const GameObject& object) {
    Ref<Selectable> control = object.GetComponent<Selectable>();
    return control && control->Enabled() && control->IsInteractable() && Driver::CanBeTapped(object);
}

std::vector<Ref<GameObject>> TappableObjects() {
    std::vector<Ref<GameObject>> found;
    auto visit = [&](auto& self, GameObject& object) -> void {
        // An inactive object ends the walk here, so its whole subtree is skipped.
        if (!object.ActiveInHierarchy()) {
            return;
        }
        // The parent is added before its children, which keeps hierarchy order.
        if (IsTappable(object)) {
            found.emplace_back(&object);
        }
        for (const Ptr<GameObject>& child : object.ChildObjects()) {
            self(self, *child);
        }
    };
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        visit(visit, *root);
    }
    return found;
}

} // namespace velmora
