/*
 * Switches, relabels, finds, lists and destroys scene objects, largely by walking their child
 * lists. The tag searches share one breadth-first walk and the name searches one depth-first
 * recursion, so the two kinds can prefer different objects in the same tree. Nothing is kept
 * between calls: changes land on the objects themselves, and findings go back to the caller as
 * handles or lists.
 */
#include "core/extensions/GameObjectExtensions.h"

#include "core/extensions/ListExtensions.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/templates/Template.h"

namespace velmora {

namespace {

/// What a template's copy adds to the name of the template's root.
constexpr std::string_view kCloneSuffix = "(Clone)";

// The list of reached objects doubles as the queue. For a start with children A and B, where A
// holds C, the order is start, A, B, C, so a match nearer the start comes first.
std::vector<Ref<GameObject>> FindTagged(GameObject& start, std::string_view tag, bool onlyActiveChildren) {
    std::vector<Ref<GameObject>> tagged;
    std::vector<GameObject*> reached{&start};
    // Walks by index because push_back in the body may move the list's storage, which would
    // invalidate iterators.
    for (size_t i = 0; i < reached.size(); ++i) {
        GameObject* object = reached[i];
        if (object->Tag() == tag) {
            tagged.emplace_back(object);
        }
        for (const Ptr<GameObject>& child : object->ChildObjects()) {
            // A child that is turned away is never queued, so its whole branch is skipped with it.
            // The start is not put to this test.
            if (!onlyActiveChildren || child->ActiveInHierarchy()) {
                reached.push_back(child.Get());
            }
        }
    }
    return tagged;
}

// Recurses before it appends: if the object holds B and C, and B holds D, the result is D, B, C.
// The object itself is not added.
void AddDescendantsChildrenFirst(const GameObject& object, std::vector<Ref<GameObject>>& objects) {
    for (const Ptr<GameObject>& child : object.ChildObjects()) {
        AddDescendantsChildrenFirst(*child, objects);
        objects.emplace_back(child);
    }
}

} // namespace

void SetActiveIfNotNull(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetActiveIfNotNull(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        SetActiveIfNotNull(object, active);
    }
}

// An absent object counts as inactive.
bool GetActiveIfNotNull(const Ref<GameObject>& object) {
    return object && object->ActiveSelf();
}

void SetObjectActiveIfNotNull(const Ref<Component>& component, bool active) {
    if (component) {
        component->SetObjectActive(active);
    }
}

void SetEnabledIfNotNull(const Ref<Component>& behaviour, bool enabled) {
    if (behaviour) {
        behaviour->SetEnabled(enabled);
    }
}

void SetButtonsEnabled(const Ref<GameObject>& object, bool enabled) {
    for (const Ref<Button>& button : object->GetComponentsInChildren<Button>(true)) {
        button->SetEnabled(enabled);
    }
}

void SetLayerByName(const Ref<GameObject>& object, std::string_view layerName) {
    object->SetLayer(Layers::FromName(layerName));
}

// The exclusion looks at the layer each object has now. With layer 5 excluded, an object on layer
// 5 stays there, while its child on layer 0 still moves to the new layer.
void SetLayerRecursively(const Ref<GameObject>& object, int layerNumber, const std::set<int>& excludeLayers) {
    if (!excludeLayers.contains(object->Layer())) {
        object->SetLayer(layerNumber);
    }
    for (const Ptr<GameObject>& child : object->ChildObjects()) {
        SetLayerRecursively(child, layerNumber, excludeLayers);
    }
}

// Looks the name up once and passes the number down the tree.
void SetLayerRecursively(const Ref<GameObject>& object, std::string_view layerName,
                         const std::set<int>& excludeLayers) {
    SetLayerRecursively(object, Layers::FromName(layerName), excludeLayers);
}

void SetSortingLayerInChildren(const Ref<GameObject>& object, std::string_view sortingLayerName) {
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(true)) {
        renderer->SetSortingLayerName(sortingLayerName);
    }
}

// Gives an absent handle when nothing matches. The whole tree is walked even when the object
// itself has the tag.
Ref<GameObject> GetChildWithTag(const Ref<GameObject>& object, std::string_view tag) {
    return GetFirst(FindTagged(*object, tag, false));
}

Ref<GameObject> GetActiveChildWithTag(const Ref<GameObject>& object, std::string_view tag) {
    return GetFirst(FindTagged(*object, tag, true));
}

// FindTagged does not ask whether its start is active, so that is settled here first.
std::vector<Ref<GameObject>> GetAllActiveChildrenWithTag(const Ref<GameObject>& object, std::string_view tag) {
    return object->ActiveInHierarchy() ? FindTagged(*object, tag, true) : std::vector<Ref<GameObject>>();
}

// Matches the exact case and accepts inactive objects, as the defaults of the other overload say.
Ref<GameObject> FindRecursively(const Ref<GameObject>& self, std::string_view name) {
    const Ref<Transform> found = FindRecursively(self->GetTransform(), name);
    return found ? found->GetGameObject() : nullptr;
}

// Tests a child, then its whole branch, before the next sibling. A match deep under the first
// child therefore wins over a second child that matches directly.
Ref<Transform> FindRecursively(const Ref<Transform>& self, std::string_view name, bool onlyActive, bool ignoreCase) {
    for (const Ptr<GameObject>& child : self->GetGameObject()->ChildObjects()) {
        const bool named = ignoreCase ? EqualsIgnoreCase(child->Name(), name) : child->Name() == name;
        if (named && (!onlyActive || child->ActiveInHierarchy())) {
            return child->GetTransform();
        }
        if (Ref<Transform> found = FindRecursively(child->GetTransform(), name, onlyActive, ignoreCase)) {
            return found;
        }
    }
    return nullptr;
}

// Tries the template's plain name before the name with the suffix, so for "Door" an object named
// "Door" is preferred to one named "Door(Clone)".
Ref<GameObject> FindOrInstantiate(const Ptr<Template>& source) {
    for (const std::string& name : {source->Name(), source->Name() + std::string(kCloneSuffix)}) {
        if (Ref<GameObject> found = GameObject::Find(name)) {
            return found;
        }
    }
    return Instantiate(source);
}

// Cuts one suffix at most: "Door(Clone)" has 11 characters, less 7 leaves "Door". A name without
// the suffix stays as it is.
void NameAsInTemplate(GameObject& made) {
    if (const std::string& name = made.Name(); name.ends_with(kCloneSuffix)) {
        made.SetName(name.substr(0, name.size() - kCloneSuffix.size()));
    }
}

// Appends without clearing, so the caller's list may already hold other objects.
void RecursivelyAddAllChildGameObjects(const Ref<GameObject>& object, std::vector<Ref<GameObject>>& objects) {
    objects.push_back(object);
    for (const Ptr<GameObject>& child : object->ChildObjects()) {
        RecursivelyAddAllChildGameObjects(child, objects);
    }
}

std::vector<Ref<GameObject>> GetAllChildrenRecursive(const Ref<GameObject>& object) {
    std::vector<Ref<GameObject>> descendants;
    AddDescendantsChildrenFirst(*object, descendants);
    return descendants;
}

Ref<GameObject> GetParentObject(const Ref<GameObject>& object) {
    return object->ParentObject();
}

void DestroyAllChildren(const Ref<GameObject>& object, bool immediate) {
    // A separate list in reverse order, so that the loop does not depend on the child list while
    // children are being destroyed.
    const std::vector<Ref<GameObject>> lastFirst(object->ChildObjects().rbegin(), object->ChildObjects().rend());
    for (const Ref<GameObject>& child : lastFirst) {
        if (immediate) {
            DestroyImmediate(child);
        } else {
            Destroy(child);
        }
    }
}

void DestroyAllMonobehaviours(const Ref<GameObject>& object) {
    for (const Ptr<Component>& component : object->Components()) {
        if (!component.Is<Transform>() && !component.Is<Renderer>()) {
            Destroy(component);
        }
    }
}

// Only the camera's own object is spared, not its children, which have transforms of their own.
// Without a main camera nothing is spared.
void DestroyAllObjectsInScene() {
    const Ref<Camera> camera = Camera::Main();
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        if (!camera || transform != camera->GetTransform()) {
            Destroy(transform->GetGameObject());
        }
    }
}

// Recurses up to the root and adds names on the way back, giving for example
// "Canvas/Panel/Button". A root gives just its own name.
std::string GetPath(const Ref<Transform>& current) {
    const Ref<Transform> parent = current->Parent();
    return parent ? GetPath(parent) + "/" + current->ObjectName() : current->ObjectName();
}

int FindIndexOfChild(const Ref<Transform>& transform, const Ref<Transform>& child) {
    return IndexOf(transform->Children(), child);
}

void ResetTransform(const Ref<Transform>& self) {
    self->SetLocalRotation(Quat(1, 0, 0, 0));
    self->SetLocalPosition(Vec3(0));
    self->SetLocalScale(Vec3(1));
}

} // namespace velmora
