/*
 * Finds the sprite for a picture's name and puts it into an image, trying the shared base
 * characters before anything that belongs to a room. One way in finishes within the call, using
 * the narrative sprites; the other may finish in a callback, once an expansion's bundle has
 * loaded. The loader component at the end is a thin wrapper that takes the first way when its
 * object starts.
 */
#include "home/rooms/UIUtils.h"

#include "config/game/AppConfig.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "home/rooms/BaseCharacters.h"
#include "home/rooms/Room2DAssets.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

std::string NameOrNull(const std::string& text) {
    return text.empty() ? "NULL" : text;
}

// Null both for an unknown character and while there is no BaseCharacters instance, so callers
// simply go on to their next source.
Ptr<Sprite> BaseCharacter(std::string_view name) {
    const Ptr<BaseCharacters> characters = BaseCharacters::Instance();
    return characters ? characters->GetCharacter(name) : nullptr;
}

} // namespace

void UIUtils::LoadNarrativeImage(const Ref<Image>& image, const std::string& imagePath) {
    // Logged ahead of the check, so that calls without an image or a path leave a trace too.
    Breadcrumbs::LogDetail(
        "LoadNarrativeImage",
        {{"image", image ? image->GetGameObject()->Name() : "NULL"}, {"imagePath", NameOrNull(imagePath)}}, false);
    if (!image || imagePath.empty()) {
        return;
    }
    if (const Ptr<Sprite> character = BaseCharacter(imagePath)) {
        image->SetSprite(character);
        return;
    }
    const Ptr<Sprite> sprite = Room2DAssets::GetNarrativeSprite(imagePath);
    image->SetSprite(sprite);
    image->SetEnabled(static_cast<bool>(sprite));
}

// Its log entries go under the name AsyncLoadNarrativeImage, which is the text to search for.
void UIUtils::AsyncLoadUiCharacterImage(const Ref<Image>& image, const std::string& imagePath,
                                        const Ptr<ExpansionMessage>& expansion) {
    if (imagePath.empty() || !image) {
        return;
    }
    Breadcrumbs::LogDetail("AsyncLoadNarrativeImage",
                           {{"image", image->GetGameObject()->Name()},
                            {"imagePath", imagePath},
                            {"expansionId", expansion ? Concat(expansion->id) : "NULL"}},
                           false);
    // Characters are looked up by bare file name here, so "people/anna.png" asks for "anna";
    // LoadNarrativeImage passes its path whole.
    if (const Ptr<Sprite> character = BaseCharacter(std::filesystem::path(imagePath).stem().string())) {
        image->SetSprite(character);
        return;
    }
    const std::string bundleName = expansion ? expansion->UiBundleName() : std::string();
    if (bundleName.empty()) {
        Log::Info("AsyncLoadNarrativeImage: bundleName is null: {0}", imagePath);
        if (image->Enabled()) {
            image->SetEnabled(false);
        }
        return;
    }
    // The bundle comes through the configured management either way; the image may have gone by then.
    AssetBundleManager::Instance().Load(bundleName, [image, imagePath](Ptr<AssetBundle> bundle) {
        if (!image) {
            Log::Info("AsyncLoadNarrativeImage: image is null: {0}", imagePath);
            return;
        }
        // A bundle that failed to load clears the sprite rather than leaving the previous picture
        // up.
        image->SetSprite(bundle ? Assets::Load<Sprite>(imagePath, bundle) : nullptr);
    });
}

void NarrativeImageLoader::Start() {
    if (!EditorOnly) {
        LoadImage();
    }
}

// Called directly, it loads even when EditorOnly is set, as only Start looks at that flag. An
// object without an Image is ignored further down.
void NarrativeImageLoader::LoadImage() {
    UIUtils::LoadNarrativeImage(GetComponent<Image>(), Name);
}

DESCRIBE(NarrativeImageLoader) {
    FIELD(Name);
    FIELD(EditorOnly);
}

} // namespace velmora
