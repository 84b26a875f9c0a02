#pragma once

#include "engine/scene/GameObject.h"

#include <set>

// Small operations on scene objects, components and transforms. Those named IfNotNull accept an absent handle; the
// others throw on one. A `host` is a pointer or a handle to an object, or to a component that stands for its object.

namespace velmora {

class Template;

void SetActiveIfNotNull(const Ref<GameObject>& object, bool active);
void SetActiveIfNotNull(const std::vector<Ref<GameObject>>& objects, bool active);
/// The object's own flag, whatever its parents'.
bool GetActiveIfNotNull(const Ref<GameObject>& object);
void SetObjectActiveIfNotNull(const Ref<Component>& component, bool active);
void SetEnabledIfNotNull(const Ref<Component>& behaviour, bool enabled);
/// Every button under the object, inactive ones too.
void SetButtonsEnabled(const Ref<GameObject>& object, bool enabled);

template <class T>
void SetObjectActiveIfNotNull(const std::vector<Ref<T>>& components, bool active) {
    for (const Ref<T>& component : components) {
        SetObjectActiveIfNotNull(component, active);
    }
}

/// For a button or any other control.
template <class Control>
void SetInteractableIfNotNull(const Control& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

template <class T, class Host>
Ref<T> GetComponentIfNotNull(const Host& host) {
    return host ? host->template GetComponent<T>() : nullptr;
}

template <class T, class Host>
bool HasComponent(const Host& host) {
    return static_cast<bool>(host->template GetComponent<T>());
}

template <class T, class Host>
Ref<T> GetOrAddComponent(const Host& host) {
    Ref<T> component = host->template GetComponent<T>();
    return component ? component : host->GetGameObject()->template AddComponent<T>();
}

/// Throws `AbsentError` when there is none.
template <class T, class Host>
Ref<T> GetRequiredComponent(const Host& host) {
    Ref<T> component = host->template GetComponent<T>();
    if (!component) {
        throw AbsentError("Trying to get missing component of type " + TypeName(typeid(T)));
    }
    return component;
}

/// Destroys the component, and answers whether there was one.
template <class T, class Host>
bool RemoveComponent(const Host& host) {
    const Ref<Component> component = host->template GetComponent<T>().template As<Component>();
    Destroy(component);
    return static_cast<bool>(component);
}

/// Throws `AbsentError` when there is none.
template <class T, class Host>
void RemoveRequiredComponent(const Host& host) {
    if (!RemoveComponent<T>(host)) {
        throw AbsentError("Trying to remove missing component of type " + TypeName(typeid(T)));
    }
}

template <class T, class Host>
std::vector<Ref<T>> GetComponentsInImmediateChildren(const Host& host) {
    std::vector<Ref<T>> components;
    for (const Ptr<GameObject>& child : host->GetGameObject()->ChildObjects()) {
        if (Ref<T> component = child->GetComponent<T>()) {
            components.push_back(component);
        }
    }
    return components;
}

void SetLayerByName(const Ref<GameObject>& object, std::string_view layerName);
/// An object whose layer is excluded keeps it; its children are still visited.
void SetLayerRecursively(const Ref<GameObject>& object, int layerNumber, const std::set<int>& excludeLayers = {});
void SetLayerRecursively(const Ref<GameObject>& object, std::string_view layerName = "Default",
                         const std::set<int>& excludeLayers = {});
void SetSortingLayerInChildren(const Ref<GameObject>& object, std::string_view sortingLayerName = "Default");

/// These three search breadth first, beginning with the object itself.
Ref<GameObject> GetChildWithTag(const Ref<GameObject>& object, std::string_view tag);
Ref<GameObject> GetActiveChildWithTag(const Ref<GameObject>& object, std::string_view tag);
std::vector<Ref<GameObject>> GetAllActiveChildrenWithTag(const Ref<GameObject>& object, std::string_view tag);

/// These two search the descendants depth first; the start itself never matches.
Ref<GameObject> FindRecursively(const Ref<GameObject>& self, std::string_view name);
Ref<Transform> FindRecursively(const Ref<Transform>& self, std::string_view name, bool onlyActive = false,
                               bool ignoreCase = false);

/// An active object named like the template or like a copy of it, or else a new copy at the scene's root.
Ref<GameObject> FindOrInstantiate(const Ptr<Template>& source);
/// Names an object made from a template as the template names it, without the copy's "(Clone)", so that it is found
/// by that name as the parts that a template holds are.
void NameAsInTemplate(GameObject& made);

/// Appends the object and then its descendants, each before its own children.
void RecursivelyAddAllChildGameObjects(const Ref<GameObject>& object, std::vector<Ref<GameObject>>& objects);
/// Every descendant, each after its own children.
std::vector<Ref<GameObject>> GetAllChildrenRecursive(const Ref<GameObject>& object);
Ref<GameObject> GetParentObject(const Ref<GameObject>& object);

void DestroyAllChildren(const Ref<GameObject>& object, bool immediate = false);
/// Destroys the object's components but for its transform and its renderers.
void DestroyAllMonobehaviours(const Ref<GameObject>& object);
/// Destroys every active object, those that outlive scenes too, except the main camera's.
void DestroyAllObjectsInScene();

/// The names from the root down, joined by "/".
std::string GetPath(const Ref<Transform>& current);
/// -1 when `child` is not a direct child.
int FindIndexOfChild(const Ref<Transform>& transform, const Ref<Transform>& child);
/// No local rotation, no offset, and a scale of one.
void ResetTransform(const Ref<Transform>& self);

} // namespace velmora
