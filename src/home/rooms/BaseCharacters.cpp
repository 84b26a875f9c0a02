/*
 * Loads one shared set of sprites from an asset bundle and finds them by lower-cased name.
 * LoadInstance starts the bundle load, suspends on a waiter until a callback or the timeout, then
 * stores the first fitting asset in the file-wide loader. Instance, IsLoaded and IsLoading read
 * that same loader, so they answer at once and never wait.
 */
#include "home/rooms/BaseCharacters.h"

#include "config/game/AppConfig.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/routines/CallbackAdapter.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "services/assets/AssetBundleManager.h"
#include "services/telemetry/TelemetrySpan.h"

namespace velmora {

namespace {

constexpr int kLoadTimeout = 10;

struct Loader {
    Ptr<BaseCharacters> instance;
    bool isLoading = false;
};

Global<Loader> loader;

Ptr<BaseCharacters> FirstIn(const Ptr<AssetBundle>& bundle) {
    for (const std::string& path : Assets::List(DataAsset::kKind, bundle)) {
        if (const Ptr<BaseCharacters> characters = Assets::Load<BaseCharacters>(path, bundle)) {
            return characters;
        }
    }
    return nullptr;
}

} // namespace

Routine BaseCharacters::LoadInstance() {
    if (IsLoaded() || IsLoading()) {
        co_return;
    }
    const auto span = TelemetrySpan::StartSpan("BaseCharacters.LoadInstance", TelemetrySpan::kAppStart);
    const auto waiter = New<CallbackAdapter>(kLoadTimeout);
    // The box is shared because the callback fills it while this routine is suspended.
    const auto bundle = New<Ptr<AssetBundle>>();
    const std::string bundleName = AppConfig::BaseCharacterAssetBundleName();
    // Set before the routine suspends, so that a second call during the wait leaves at the check
    // above.
    loader->isLoading = true;
    AssetBundleManager::Instance().Load(
        bundleName,
        [waiter, bundle](Ptr<AssetBundle> loaded) {
            *bundle = loaded;
            waiter->OnSuccess();
        },
        [waiter] { waiter->OnFailure(); });
    co_yield waiter;

    // The waiter is not asked how it ended: a failure or a timeout shows as a box still empty.
    if (!*bundle) {
        Log::Error("Unable to load {0} asset bundle", bundleName);
    } else if (loader->instance = FirstIn(*bundle); !IsLoaded()) {
        Log::Error("Unable to load BaseCharacters from {0} asset bundle", bundleName);
    }
    span->EndSpan(IsLoaded() ? SpanErrorCode::None : SpanErrorCode::Failure);
    // Cleared after a failure too, so that a later call gets past the first check.
    loader->isLoading = false;
}

Ptr<BaseCharacters> BaseCharacters::Instance() {
    return loader->instance;
}

bool BaseCharacters::IsLoading() {
    return loader->isLoading;
}

Ptr<Sprite> BaseCharacters::GetCharacter(std::string_view name) const {
    return GetValueOrDefault(_cachedIndex, ToLower(name));
}

void BaseCharacters::OnLoaded() {
    for (const Ptr<Sprite>& sprite : CharacterSprites) {
        // Names that differ only in case share one key, and the later sprite wins.
        _cachedIndex[ToLower(sprite->Name())] = sprite;
    }
}

DESCRIBE(BaseCharacters) {
    FIELD(CharacterSprites);
}

} // namespace velmora
