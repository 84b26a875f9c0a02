/*
 * Starts the tap zones of a room and hands out their materials. In the new style Awake finds the
 * subjects below the root and initialises them; legacy subjects do this from their own Start. Both
 * paths stop while the shared switch is off, so turning it on after Awake starts nothing by
 * itself. Materials are loaded on first request and kept by the controller.
 */
#include "render/techart/TapZoneController.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "render/techart/TapZoneSubject.h"

namespace velmora {

namespace {

constexpr std::string_view kNewMaterial = "home/TapZone/tapZone_new_mat";
constexpr std::string_view kLegacyMaterial = "home/TapZone/tapZone_dotted_mat";
constexpr std::string_view kBorderCornerMaterial = "home/TapZone/tapZone_border_corner_mat";
constexpr std::string_view kBorderEdgeMaterial = "home/TapZone/tapZone_border_edge_mat";

} // namespace

bool TapZoneController::tapZonesEnabled = false;

void TapZoneController::Awake() {
    if (tapZonesEnabled && !isLegacy) {
        InitializeSubjects();
    }
}

void TapZoneController::InitializeSubjects() {
    if (!tapZonesEnabled) {
        return;
    }
    for (const Ref<TapZoneSubject>& subject :
         GetTransform()->Root()->GetGameObject()->GetComponentsInChildren<TapZoneSubject>(false)) {
        subject->Initialize();
    }
}

// The loaded mark is set before the lookup, so a missing asset is searched for once and then stays
// null; callers must be ready for a null material. The reference points into the controller and
// lasts no longer than it.
const Ptr<Material>& TapZoneController::Cached(CachedMaterial& cache, std::string_view path) {
    if (!std::exchange(cache.loaded, true) && Assets::Exists<Material>(path)) {
        cache.material = Assets::Load<Material>(path);
    }
    return cache.material;
}

const Ptr<Material>& TapZoneController::NewMaterial() {
    return Cached(_newMaterial, kNewMaterial);
}

const Ptr<Material>& TapZoneController::LegacyMaterial() {
    return Cached(_legacyMaterial, kLegacyMaterial);
}

const Ptr<Material>& TapZoneController::BorderCornerMaterial() {
    return Cached(_borderCornerMaterial, kBorderCornerMaterial);
}

const Ptr<Material>& TapZoneController::BorderEdgeMaterial() {
    return Cached(_borderEdgeMaterial, kBorderEdgeMaterial);
}

DESCRIBE(TapZoneController) {
    FIELD(isLegacy);
    FIELD(controllerCornerRoundness);
    FIELD(controllerCornerVertexCount);
    OPTIONAL_FIELD(legacyMeshQuad);
    OPTIONAL_FIELD(legacyMeshElbow);
    OPTIONAL_FIELD(cornerObject);
    FIELD(cornerScale);
    OPTIONAL_FIELD(borderObject);
    FIELD(borderScale);
}

} // namespace velmora
