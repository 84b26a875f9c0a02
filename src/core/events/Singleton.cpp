/*
 * Keeps each component it is handed on a named object of its own under one shared root, made when
 * first needed, and clears them all by destroying that root's children.
 */
#include "core/events/Singleton.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Log.h"

namespace velmora {

namespace {

Global<Ref<GameObject>> parentSingleton;

} // namespace

void detail::AddSingletonComponent(const std::type_info& type, const Ptr<Component>& component) {
    Ref<GameObject>& root = *parentSingleton;
    if (!root) {
        root = GameObject::Create("Singletons");
        KeepAcrossScenes(root);
    }
    GameObject::Create("(singleton) " + TypeName(type), root->GetTransform())->AddComponent(component);
}

void detail::ReportDuplicateSingleton(const std::type_info& type) {
    Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! {0} "
               "Reopening the scene might fix it.",
               TypeName(type));
}

void detail::DestroyAllSingletons() {
    if (*parentSingleton) {
        // The root itself stays, so singletons made later can hang under it again.
        DestroyAllChildren(*parentSingleton);
    }
}

} // namespace velmora
