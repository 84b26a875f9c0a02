#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/scene/GameObject.h"

namespace velmora {

class Camera;

/// Finds the well-known objects of the loaded room scenes for the tech-art components, and measures objects. What it
/// finds it keeps while the object lives.
namespace TechArtHelper {

/// Below this width to height, the screen is a tablet's.
inline constexpr float kTabletRatio = 13.f / 9.f;

/// The first object of that name: a root, or below a root other than "Main Camera", "UI" and "PlantySystem".
Ref<GameObject> Find(std::string_view searchString);
/// Depth first below the object, children in order.
Ref<GameObject> FindRecursive(const Ref<GameObject>& object, std::string_view searchString);

Ref<GameObject> LightingObject();
Ref<GameObject> BloomSpotPosition();
Ref<Camera> iPhoneCamera();
Ref<Camera> iPadCamera();
float ScreenRatio();
/// The room camera for the screen's shape: the tablet's below 13:9, else the phone's. While baking, the tablet's when
/// it is active, and none unless both are there.
Ref<Camera> HomeCamera();
Ref<Transform> HomeCameraTransform();

/// Into -180..180 for angles within two turns.
float StandardizeEulerAngle(float angle);
Vec3 StandardizeEulerAngles(Vec3 angles);
/// Around every mesh renderer below, inactive ones too, that is not render-only ("no_collide" in its name); a unit
/// box at the origin when there is none.
Bounds GetObjectBoundsSize(const Transform& transform);
/// 0 for an active child whose name starts "New", 1 to 3 for "1" to "3", the first one met; -1 when none.
int GetActiveCellOptionInt(const Transform& transform);

} // namespace TechArtHelper

/// Questions about the open room scene, and the tech-art log, silent unless `writeLogs` is set.
namespace TechArtUtility {

/// Name fragments of effect and helper objects, for authoring tools.
extern const std::array<std::string_view, 15> EffectStrings;
/// Room scenes are packed under this path.
inline constexpr std::string_view roomAssetsFolderPath = "rooms/";

Ref<Scene> activeScene();
bool roomIsOpen();
/// The active scene's first root.
Ref<GameObject> SceneRootObject();

/// "null" for no transform; the names from the root down, "/" between them, without the root unless asked.
std::string GetHierarchyPath(const Transform* transform, bool includeRoot);
/// The cell number in the object's path: from its second part when the first is a group ("grp"), else the first.
int GetCellNumber(const Transform& transform, bool trim);
/// The digits of the name's first part (up to "_" or " "), the last two of them with `trimForCellNumber`; -1 when there
/// are none or they do not fit.
int GetIntFromString(std::string_view name, bool trimForCellNumber);
/// Around every renderer below, inactive ones too; no size at the origin when there is none.
Bounds GetBounds(const Transform& transform);
/// The edit distance in UTF-16 units.
int ComputeLevenshtein(std::string_view first, std::string_view second);

bool& roomSceneIsOpen();
bool& writeLogs();
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::string_view message, const std::exception& exception);

} // namespace TechArtUtility

} // namespace velmora
