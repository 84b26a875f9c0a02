/*
 * Turns a prefab path into an object under a parent. The path first goes through PortraitMapping;
 * the resource route then asks the object pool, and loads and copies the template only when the
 * pool has nothing. The bundle route does not ask the pool and finishes in a callback, after
 * AssetBundleManager delivers the bundle. New copies on either route are made by Copy, so that the
 * prefabInstantiated hook sees them.
 */
#include "services/assets/PrefabLoader.h"

#include "core/components/StringDataAssets.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/pools/ObjectPool.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Strings.h"
#include "engine/templates/Template.h"
#include "services/Hooks.h"
#include "services/assets/AssetBundleManager.h"
#include "services/screen/CameraAspectRatioHelper.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora::PrefabLoader {

namespace {

constexpr std::string_view kPortraitListPath = "app/PortraitPrefabs";
/// The share of the width that some full-screen views leave free on each side of a very wide phone.
constexpr float kWidePhoneMargin = 0.035f;

// The config flag forces portrait whatever the orientation; without it, portrait layouts must be
// enabled and the screen upright at the moment of the call.
bool UsesPortraitPrefabs() {
    return Hooks().config().forcePortraitPrefabs ||
           (Hooks().portraitLayoutsEnabled() && Screen::Orientation() == ScreenOrientation::Portrait);
}

std::string WithoutSuffix(std::string text, std::string_view suffix) {
    if (text.ends_with(suffix)) {
        text.resize(text.size() - suffix.size());
    }
    return text;
}

Ref<GameObject> Copy(const Ptr<Template>& source, const GameObject& parent) {
    const Ref<GameObject> copy = Instantiate(source, parent.GetTransform());
    if (copy) {
        Hooks().prefabInstantiated(*copy);
    }
    return copy;
}

// The first two views are narrowed as a whole, the world map only in its Container child. Any
// other path gives null, which leaves the copy as it is. A portrait variant ends in "_Portrait"
// and so matches none of these.
Ref<GameObject> PartToNarrow(const Ref<GameObject>& copy, std::string_view path) {
    if (path.ends_with("EpisodeView") || path.ends_with("PuzzleRootView-Landscape")) {
        return copy;
    }
    return path.ends_with("WorldMapRootView") ? FindRecursively(copy, "Container") : nullptr;
}

void NarrowOnWidePhone(const Ref<GameObject>& copy, std::string_view path) {
    const Ref<RectTransform> rect = GetComponentIfNotNull<RectTransform>(PartToNarrow(copy, path));
    if (rect && Hooks().config().isReallyWidePhone && !CameraAspectRatioHelper::IsEnforcingAspectRatio()) {
        // The anchors run from 0.035 to 0.965, which spans 93% of the parent's width and its full
        // height.
        rect->SetAnchors({kWidePhoneMargin, 0}, {1 - kWidePhoneMargin, 1});
    }
}

} // namespace

// "rooms/Shop-Landscape" loses "Landscape" and then "-", giving "rooms/Shop"; if the list holds
// "Shop", the result is "rooms/Shop_Portrait". Only the last path segment is looked up. Without
// the list or an entry, the name comes back untouched, suffix included.
std::string PortraitMapping(const std::string& landscapePrefab) {
    if (!UsesPortraitPrefabs()) {
        return landscapePrefab;
    }
    const std::string stem = WithoutSuffix(WithoutSuffix(landscapePrefab, "Landscape"), "-");
    const Ptr<StringScriptableList> list = Assets::Load<StringScriptableList>(kPortraitListPath);
    return list && ContainsItem(list->data, Split(stem, '/').back()) ? stem + "_Portrait" : landscapePrefab;
}

Ref<GameObject> InstantiateOnObject(const Ref<GameObject>& onObject, const std::string& prefabName) {
    if (prefabName.empty() || !onObject) {
        return nullptr;
    }
    const std::string path = PortraitMapping(prefabName);
    if (Ref<GameObject> pooled = ObjectPoolFactory::GetObjectPool()->InstantiateOnObject(onObject, path)) {
        return pooled;
    }
    const Ptr<Template> source = Assets::Load<Template>(path);
    if (!source) {
        Log::Error("InstantiateOnObject failed: " + path);
        Breadcrumbs::ReportError("PrefabLoader: InstantiateOnObject failed " + path);
        return nullptr;
    }
    const Ref<GameObject> copy = Copy(source, *onObject);
    NarrowOnWidePhone(copy, path);
    return copy;
}

// An empty name or a missing parent also counts as a failure here.
void InstantiateOnObject(const Ref<GameObject>& onObject, const std::string& prefabName, const Callback& callback,
                         const Action<>& failedCallback) {
    if (const Ref<GameObject> copy = InstantiateOnObject(onObject, prefabName)) {
        callback.InvokeIfSet(copy);
    } else {
        failedCallback.InvokeIfSet();
    }
}

void InstantiateOnObject(const Ref<GameObject>& onObject, const std::optional<std::string>& bundleName,
                         const std::string& prefabName, Callback callback, Action<> bundleLoadFailedCallback,
                         bool queueLoad) {
    if (!bundleName) {
        InstantiateOnObject(onObject, prefabName, callback, bundleLoadFailedCallback);
        return;
    }
    // Neither callback runs for such input, and no bundle is requested.
    if (prefabName.empty() || !onObject) {
        return;
    }
    // The path is settled when the request is made, so turning the device during the load does not
    // change the variant. The captures are copies because this may run after the call has
    // returned.
    const auto onLoaded = [=, path = PortraitMapping(prefabName)](Ptr<AssetBundle> bundle) {
        if (!onObject) {
            Log::Error("The parent of {0} was destroyed while its bundle loaded; the failure callback is not called",
                       path);
        } else if (const Ptr<Template> source = Assets::Load<Template>(path, bundle)) {
            callback.InvokeIfSet(Copy(source, *onObject));
        } else {
            Log::Error("InstantiateOnObject from bundle failed: " + path);
            Breadcrumbs::ReportError("PrefabLoader: InstantiateOnObject from bundle failed " + path + ", " +
                                     *bundleName);
            bundleLoadFailedCallback.InvokeIfSet();
        }
    };
    const auto onFailed = [=] {
        Log::Error("BundleLoad failed: " + *bundleName);
        bundleLoadFailedCallback.InvokeIfSet();
    };
    AssetBundleManager::Instance().Load(*bundleName, onLoaded, onFailed, queueLoad);
}

} // namespace velmora::PrefabLoader
