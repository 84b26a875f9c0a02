#pragma once

#include "engine/scene/GameObject.h"

/// Makes objects from templates by path. It picks a template's portrait variant when that fits, reuses a pooled copy
/// when there is one, and can take the template from an asset bundle.
namespace velmora::PrefabLoader {

using Callback = Action<Ref<GameObject>>;

/// The path of the portrait variant, when portrait layouts are in use and "app/PortraitPrefabs" lists one; otherwise
/// the path itself.
std::string PortraitMapping(const std::string& landscapePrefab);

/// Absent without a parent or a path, and, with an error, when there is no such template.
Ref<GameObject> InstantiateOnObject(const Ref<GameObject>& onObject, const std::string& prefabName);
void InstantiateOnObject(const Ref<GameObject>& onObject, const std::string& prefabName, const Callback& callback,
                         const Action<>& failedCallback = {});

/// Takes the template from a bundle, or with no bundle name at all from the resources. Neither callback is called when
/// the parent has gone by the time the bundle arrives.
void InstantiateOnObject(const Ref<GameObject>& onObject, const std::optional<std::string>& bundleName,
                         const std::string& prefabName, Callback callback, Action<> bundleLoadFailedCallback = {},
                         bool queueLoad = false);

} // namespace velmora::PrefabLoader
