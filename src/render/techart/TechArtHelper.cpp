/*
 * Searches the open scenes by name, picks the camera for the current screen, and derives bounds,
 * angles and cell numbers from objects and their names. Lookups go through Find; their results sit
 * with the log flags in one shared record. A lookup that fails is not remembered and walks the
 * scenes again on the next call. Scene events are logged only after activeScene has run once, and
 * only while writeLogs is set.
 */
#include "render/techart/TechArtHelper.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace velmora {

namespace {

constexpr std::string_view kUnsearchedRoots[] = {"Main Camera", "UI", "PlantySystem"};
constexpr std::string_view kMessagePrefix = "<b>TechArt Tools: </b>";

struct Found {
    Ref<GameObject> lighting;
    Ref<GameObject> bloomSpot;
    Ref<Camera> iPhoneCamera;
    Ref<Camera> iPadCamera;
    Ref<Camera> homeCamera;
    bool writeLogs = false;
    bool roomSceneIsOpen = false;
    bool watching = false;
};

Global<Found> found;

// Takes the cache by reference so that the result lands straight in the caller's field of the
// shared record. Only the first object of that name is asked for a Camera.
Ref<Camera> CameraNamed(Ref<Camera>& cache, std::string_view name) {
    if (!cache) {
        const Ref<GameObject> object = TechArtHelper::Find(name);
        cache = object ? object->GetComponent<Camera>() : nullptr;
    }
    return cache;
}

bool IsLive(const Ref<Camera>& camera) {
    return camera && camera->GetGameObject()->ActiveInHierarchy();
}

/// The text as UTF-16 units, as the names were compared where they were written.
std::u16string Utf16(std::string_view text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence, and the mask keeps its payload bits: for
        // "é", bytes C3 A9, the length is 2, C3 & 1F is 3, and appending the low six bits of A9
        // gives E9.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // Code points beyond 16 bits become a surrogate pair: 1F600 less 10000 is F600, which
        // yields D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return units;
}

// Subscribes once; a second subscription would log each event twice. The handlers call Log, which
// tests writeLogs at that moment, so logging can be switched on later.
void WatchScenes() {
    if (std::exchange(found->watching, true)) {
        return;
    }
    Scenes::OnLoaded() += [](const Ref<Scene>& scene, LoadSceneMode mode) {
        TechArtUtility::Log(Format("{0} scene loaded in {1} mode (TAU)", scene ? scene->Name() : "", mode));
    };
    Scenes::OnUnloaded() += [](const std::string& name) { TechArtUtility::Log(name + " scene unloaded (TAU)"); };
    Scenes::OnActiveChanged() += [](const Ref<Scene>& previous, const Ref<Scene>& next) {
        TechArtUtility::Log(
            Concat(previous ? previous->Name() : "", " changed to ", next ? next->Name() : "", " (TAU)"));
    };
}

} // namespace

// The object itself is not tested, only what lies below it. A child's whole subtree is searched
// before its next sibling, so a deep match under the first child wins over a direct second child.
// A null object yields null.
Ref<GameObject> TechArtHelper::FindRecursive(const Ref<GameObject>& object, std::string_view searchString) {
    for (const Ref<Transform>& child : object ? object->GetTransform()->Children() : std::vector<Ref<Transform>>()) {
        if (child->ObjectName() == searchString) {
            return child->GetGameObject();
        }
        if (Ref<GameObject> deeper = FindRecursive(child->GetGameObject(), searchString)) {
            return deeper;
        }
    }
    return nullptr;
}

Ref<GameObject> TechArtHelper::Find(std::string_view searchString) {
    for (const Ref<Scene>& scene : Scenes::Open()) {
        for (const Ref<GameObject>& root : scene->Roots()) {
            // The root's own name is tested before the exclusion below, so Find("UI") still
            // returns that root although nothing under it is searched.
            if (root->Name() == searchString) {
                return root;
            }
            if (std::ranges::find(kUnsearchedRoots, root->Name()) != std::end(kUnsearchedRoots)) {
                continue;
            }
            if (Ref<GameObject> hit = FindRecursive(root, searchString)) {
                return hit;
            }
        }
    }
    return nullptr;
}

Ref<GameObject> TechArtHelper::LightingObject() {
    if (!found->lighting) {
        found->lighting = Find("LIGHTING");
    }
    return found->lighting;
}

Ref<GameObject> TechArtHelper::BloomSpotPosition() {
    if (!found->bloomSpot) {
        found->bloomSpot = Find("BloomSpotPosition");
    }
    return found->bloomSpot;
}

Ref<Camera> TechArtHelper::iPhoneCamera() {
    return CameraNamed(found->iPhoneCamera, "iPhoneCamera");
}

Ref<Camera> TechArtHelper::iPadCamera() {
    return CameraNamed(found->iPadCamera, "iPadCamera");
}

float TechArtHelper::ScreenRatio() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
}

Ref<Camera> TechArtHelper::HomeCamera() {
    // The cached choice stands while its camera is live, so a change of screen shape alone does
    // not switch cameras.
    if (IsLive(found->homeCamera)) {
        return found->homeCamera;
    }
    // With 13:9 being about 1.44, a 1024 by 768 screen at 1.33 takes the tablet camera and a 1920
    // by 1080 one at 1.78 the phone camera.
    if (Application::IsPlaying()) {
        found->homeCamera = ScreenRatio() < kTabletRatio ? iPadCamera() : iPhoneCamera();
    } else if (iPadCamera() && iPhoneCamera()) {
        found->homeCamera = iPadCamera()->GetGameObject()->ActiveSelf() ? iPadCamera() : iPhoneCamera();
    } else {
        found->homeCamera = nullptr;
    }
    return found->homeCamera;
}

Ref<Transform> TechArtHelper::HomeCameraTransform() {
    const Ref<Camera> camera = HomeCamera();
    return camera ? Ref<Transform>(camera->GetTransform()) : nullptr;
}

// The first step removes one full turn beyond 360 either way, the second folds the rest into the
// half turn: 700 becomes 340 and then -20. The limits stay as they are, so 180 and -180 are both
// possible results.
float TechArtHelper::StandardizeEulerAngle(float angle) {
    if (angle < -360) {
        angle += 360;
    } else if (angle > 360) {
        angle -= 360;
    }
    if (angle < -180) {
        angle += 360;
    } else if (angle > 180) {
        angle -= 360;
    }
    return angle;
}

Vec3 TechArtHelper::StandardizeEulerAngles(Vec3 angles) {
    return {StandardizeEulerAngle(angles.x), StandardizeEulerAngle(angles.y), StandardizeEulerAngle(angles.z)};
}

Bounds TechArtHelper::GetObjectBoundsSize(const Transform& transform) {
    // Left empty until the first renderer, because starting from a default box would stretch the
    // result to take in the origin.
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer>& renderer : transform.GetComponentsInChildren<MeshRenderer>(true)) {
        if (ToLower(renderer->ObjectName()).find("no_collide") != std::string::npos) {
            continue;
        }
        bounds = bounds ? bounds->Enclosing(renderer->WorldBounds()) : renderer->WorldBounds();
    }
    return bounds.value_or(Bounds{Vec3(0), Vec3(0.5f)});
}

int TechArtHelper::GetActiveCellOptionInt(const Transform& transform) {
    constexpr std::pair<std::string_view, int> kOptions[] = {{"New", 0}, {"1", 1}, {"2", 2}, {"3", 3}};
    for (const Ref<Transform>& child : transform.Children()) {
        if (!child->GetGameObject()->ActiveSelf()) {
            continue;
        }
        for (const auto& [prefix, option] : kOptions) {
            if (child->ObjectName().starts_with(prefix)) {
                return option;
            }
        }
    }
    return -1;
}

const std::array<std::string_view, 15> TechArtUtility::EffectStrings{
    "tapzone", "quad", "cutout",  "lightshape", "glow",  "lightbox", "blueprint", "Sphere",
    "Plane",   "Cube", "collide", "_rig_",      "_rig.", "blob",     "shadow"};

Ref<Scene> TechArtUtility::activeScene() {
    WatchScenes();
    return Scenes::Active();
}

bool TechArtUtility::roomIsOpen() {
    return Assets::Key(activeScene()->Path()).starts_with(roomAssetsFolderPath);
}

Ref<GameObject> TechArtUtility::SceneRootObject() {
    // Rooms here keep no separate carrier of 2D assets among their roots, so the first root is the room.
    const std::vector<Ref<GameObject>> roots = activeScene()->Roots();
    return roots.empty() ? nullptr : roots.front();
}

// Walks up from the object and puts each parent's name in front. Under the root "Room", the object
// "07_sofa" in "grp_a" gives "grp_a/07_sofa". A root returns its own name even when includeRoot is
// false.
std::string TechArtUtility::GetHierarchyPath(const Transform* transform, bool includeRoot) {
    if (!transform) {
        return "null";
    }
    std::string path = transform->ObjectName();
    for (const Transform* at = transform; at->Parent(); at = at->Parent().Get()) {
        if (!includeRoot && !at->Parent()->Parent()) {
            break;
        }
        path = Concat(at->Parent()->ObjectName(), "/", path);
    }
    return path;
}

// The path "grp_walls/12_door/handle" is grouped and gives 12; "07_sofa/leg" is not and gives 7. A
// group with nothing below it in the path is read by its own name.
int TechArtUtility::GetCellNumber(const Transform& transform, bool trim) {
    const std::vector<std::string> parts = Split(GetHierarchyPath(&transform, false), '/');
    const bool grouped = parts.size() >= 2 && parts[0].find("grp") != std::string::npos;
    return GetIntFromString(grouped ? parts[1] : parts[0], trim);
}

int TechArtUtility::GetIntFromString(std::string_view name, bool trimForCellNumber) {
    if (Trim(name).empty()) {
        return -1;
    }
    const std::string_view first = name.substr(0, name.find_first_of("_ "));
    std::string digits;
    // Digits are collected even when letters stand between them: "a1b2_c" gives 12. With trimming,
    // "cell105_b" gives 105, then its last two digits "05", and so 5.
    for (char c : first) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    if (digits.empty()) {
        return -1;
    }
    if (trimForCellNumber && digits.size() > 2) {
        digits = digits.substr(digits.size() - 2);
    }
    // A run of digits too long for a number names no cell.
    if (digits.size() > 9) {
        // Nine digits fit a 32-bit int, while ten may exceed it and make std::stoi throw.
        return -1;
    }
    return std::stoi(digits);
}

Bounds TechArtUtility::GetBounds(const Transform& transform) {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : transform.GetComponentsInChildren<Renderer>(true)) {
        bounds = bounds ? bounds->Enclosing(renderer->WorldBounds()) : renderer->WorldBounds();
    }
    return bounds.value_or(Bounds{});
}

// Keeps two rows of the usual table: previous[j] is the distance from the first i - 1 units of a
// to the first j of b. "cat" and "cart" give 1. Case matters, and a character stored as a
// surrogate pair counts as two units.
int TechArtUtility::ComputeLevenshtein(std::string_view first, std::string_view second) {
    const std::u16string a = Utf16(first);
    const std::u16string b = Utf16(second);
    std::vector<int> previous(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        std::vector<int> current(b.size() + 1);
        current[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        previous = std::move(current);
    }
    return previous[b.size()];
}

bool& TechArtUtility::roomSceneIsOpen() {
    return found->roomSceneIsOpen;
}

bool& TechArtUtility::writeLogs() {
    return found->writeLogs;
}

void TechArtUtility::Log(std::string_view message) {
    if (found->writeLogs) {
        // Before "::" the name Log is looked up as a type or namespace only, so this reaches the
        // engine's log and not the enclosing function.
        Log::Info("{0}{1}", kMessagePrefix, message);
    }
}

void TechArtUtility::LogWarning(std::string_view message) {
    if (found->writeLogs) {
        Log::Warning("{0}{1}", kMessagePrefix, message);
    }
}

void TechArtUtility::LogError(std::string_view message) {
    if (found->writeLogs) {
        Log::Error("{0}{1}", kMessagePrefix, message);
    }
}

void TechArtUtility::LogException(std::string_view message, const std::exception& exception) {
    // LogWarning tests the flag again; testing it here saves building the text while the log is
    // silent.
    if (found->writeLogs) {
        LogWarning(Concat(message, ": ", exception.what()));
    }
}

} // namespace velmora
