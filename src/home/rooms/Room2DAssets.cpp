/*
 * Looks up the pictures of the loaded room. The static calls go through Current, which searches
 * the home's scenes for the component and remembers it for the rest of the frame; with no home or
 * no component, the lookups give null and report nothing. A component that lacks the named sprite
 * is a different case, which ReportMissing records. AddNarrativeSprites extends the same list that
 * GetNarrativeSprite reads.
 */
#include "home/rooms/Room2DAssets.h"

#include "app/backend/Tracker.h"
#include "config/player/PlayerExpansions.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "home/HomeController.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

/// The component found in one frame, which later lookups in that frame reuse.
struct Cached {
    Ref<Room2DAssets> assets;
    int frame = -1;
};

Global<Cached> _cachedCurrent;

// Empty slots are skipped and the first match wins, so of two sprites with one name the earlier
// answers.
Ptr<Sprite> FindByName(const std::vector<Ptr<Sprite>>& sprites, std::string_view name) {
    const auto found = std::ranges::find_if(
        sprites, [&](const Ptr<Sprite>& sprite) { return sprite && EqualsIgnoreCase(sprite->Name(), name); });
    return found == sprites.end() ? nullptr : *found;
}

void ReportMissing(std::string_view pattern, std::string_view lookup, const std::string& name) {
    const int64_t room = UserRooms().ActiveExpansionID();
    Breadcrumbs::ReportError(Format(pattern, name, room));
    Tracker::Instance().TrackClientError("Room2DAssets", std::string(lookup), std::to_string(room), name);
}

} // namespace

Ref<Room2DAssets> Room2DAssets::Current() {
    // Only a find is remembered: after a miss, the next call searches again even in the same
    // frame, so a component that arrives meanwhile is seen.
    if (_cachedCurrent->frame == Time::FrameCount() && _cachedCurrent->assets) {
        return _cachedCurrent->assets;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return nullptr;
    }
    for (const Ref<Scene>& scene : home->CurrentScenes()) {
        if (!scene) {
            continue;
        }
        for (const Ref<GameObject>& root : scene->Roots()) {
            if (const Ref<Room2DAssets> found = root->GetComponentInChildren<Room2DAssets>(true)) {
                *_cachedCurrent = {found, Time::FrameCount()};
                return found;
            }
        }
    }
    return nullptr;
}

Ptr<Texture> Room2DAssets::GetBlueprintTexture() {
    const Ref<Room2DAssets> current = Current();
    return current ? current->BlueprintTexture : nullptr;
}

Ptr<Sprite> Room2DAssets::GetThumbnailSprite(std::string_view prefix, int id) {
    const Ref<Room2DAssets> current = Current();
    if (!current) {
        return nullptr;
    }
    const std::string digits = std::to_string(id);
    // Pads to three digits: 42 gives "042" and 1234 stays as it is. The length is compared first
    // because the subtraction is unsigned and would wrap for four digits.
    const std::string name = Concat(prefix, "_", std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0'), digits);
    if (Ptr<Sprite> sprite = FindByName(current->Thumbnails, name)) {
        return sprite;
    }
    ReportMissing("Room2DAssets: Missing thumbnail {0}, Room {1}", "GetThumbnailSprite", name);
    Log::Warning("Unable to find thumbnail {0}", name);
    return nullptr;
}

Ptr<Sprite> Room2DAssets::GetNarrativeSprite(std::string_view narrativeName) {
    // These names ask for no picture, so they return before the search and do not reach
    // ReportMissing.
    if (narrativeName.empty() || EqualsIgnoreCase(narrativeName, "Blank")) {
        return nullptr;
    }
    const Ref<Room2DAssets> current = Current();
    if (!current) {
        return nullptr;
    }
    if (Ptr<Sprite> sprite = FindByName(current->NarrativeImages, narrativeName)) {
        return sprite;
    }
    ReportMissing("Room2DAssets: Missing narrative image {0}, Room {1}", "GetNarrativeSprite",
                  std::string(narrativeName));
    return nullptr;
}

void Room2DAssets::AddNarrativeSprites(const std::vector<Ptr<Sprite>>& sprites) {
    if (const Ref<Room2DAssets> current = Current()) {
        // Appended, so an image already in the list wins over a new one of the same name. Without
        // a loaded component the sprites are dropped.
        current->NarrativeImages.insert(current->NarrativeImages.end(), sprites.begin(), sprites.end());
    }
}

DESCRIBE(Room2DAssets) {
    OPTIONAL_FIELD(BlueprintTexture);
    OPTIONAL_FIELD(Thumbnails);
    OPTIONAL_FIELD(NarrativeImages);
}

} // namespace velmora
