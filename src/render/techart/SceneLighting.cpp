/*
 * Scene components that change shader globals or mesh normals. One switches a global keyword while
 * any of its objects is active, and another picks the global light map colour from whichever
 * option child is active. SpherizeNormals treats its own transform as a sphere: on a change it
 * restores the recorded meshes, records them again and gives its targets copies with normals
 * pointing away from the centre. The remaining types only have their fields listed here.
 */
#include "render/techart/SceneLighting.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

// Closer to the centre than this, a vertex has no usable direction, and dividing by its distance
// could divide by zero.
constexpr float kCentreReach = 1e-5f;

} // namespace

// When the list is empty or its first entry is missing, shouldEnable keeps its previous value.
// Missing entries further on merely count as inactive.
void ImpactPositionController::ActiveCheck() {
    if (impactGizmos.empty() || !impactGizmos.front()) {
        return;
    }
    shouldEnable = std::ranges::any_of(
        impactGizmos, [](const Ref<GameObject>& gizmo) { return gizmo && gizmo->ActiveInHierarchy(); });
}

void ImpactPositionController::SetGlobalKeywords(bool enable) {
    if (enable) {
        Shader::EnableKeyword(kKeyword);
    } else {
        Shader::DisableKeyword(kKeyword);
    }
}

void ImpactPositionController::Update() {
    ActiveCheck();
    // The keyword is global, so it is touched only when the state flips, not on every frame.
    if (shouldEnable != lastEnable) {
        lastEnable = shouldEnable;
        SetGlobalKeywords(shouldEnable);
    }
}

// Has to run before UpdateColor, which overwrites the same global: run afterwards, it would take
// an option's colour for the old one. If the global is absent or not a Vec4, ColorOld stays as it
// is.
void WindowLightOverride::SetUpVariables() {
    if (const Vec4* color = std::get_if<Vec4>(Shader::Globals().Find(kLightMapColor))) {
        ColorOld = Color::FromVec4(*color);
    }
    for (const Ptr<GameObject>& child : GetGameObject()->ChildObjects()) {
        const std::string& name = child->Name();
        Ref<Transform>* option = name == "Old" ? &OptionOld
                                 : name == "1" ? &OptionOne
                                 : name == "2" ? &OptionTwo
                                 : name == "3" ? &OptionThree
                                               : nullptr;
        if (option) {
            *option = child->GetTransform();
        }
    }
}

void WindowLightOverride::UpdateColor() {
    Color color = ColorOld;
    const std::pair<const Ref<Transform>*, Color> options[] = {
        {&OptionOld, ColorOld}, {&OptionOne, ColorOne}, {&OptionTwo, ColorTwo}, {&OptionThree, ColorThree}};
    // There is no early exit, so the last active option wins: with "1" and "3" both active the
    // result is ColorThree. With none active it is ColorOld.
    for (const auto& [option, optionColor] : options) {
        if (*option && (*option)->GetGameObject()->ActiveInHierarchy()) {
            color = optionColor;
        }
    }
    Shader::Globals().SetColor(kLightMapColor, color);
}

// Slot 0 is the parent's renderer and the extras follow without gaps; the same index links a
// renderer to its recorded mesh. Without a parent or its renderer the target list stays empty, and
// Update then bends nothing.
void SpherizeNormals::RecordOriginalMeshInformation() {
    originalMeshFilterMeshes.clear();
    targetTransform = GetTransform()->Parent();
    targetMeshFilters.clear();
    if (!targetTransform) {
        return;
    }
    spherizeCenterWorldSpace = GetTransform()->Position();
    const Ref<MeshRenderer> own = targetTransform->GetGameObject()->GetComponent<MeshRenderer>();
    if (!own) {
        Log::Warning("Spherize Normals on {0} not initiated properly: {1}", targetTransform->GetGameObject()->Name(),
                     "its parent has no mesh");
        return;
    }
    targetMeshFilters.push_back(own);
    for (const Ref<MeshRenderer>& extra : additionalTargets) {
        if (extra) {
            targetMeshFilters.push_back(extra);
        }
    }
    for (size_t i = 0; i < targetMeshFilters.size(); ++i) {
        originalMeshFilterMeshes[i] = targetMeshFilters[i]->SharedMesh();
    }
}

// The originals must go back before recording, or a bent copy would be recorded as the original.
void SpherizeNormals::Reset() {
    for (const auto& [index, mesh] : originalMeshFilterMeshes) {
        if (index < targetMeshFilters.size() && targetMeshFilters[index]) {
            targetMeshFilters[index]->SetSharedMesh(mesh);
        }
    }
    RecordOriginalMeshInformation();
}

void SpherizeNormals::OnDisable() {
    Reset();
}

// The source may be shared with other renderers, so the bending works on a copy.
Ptr<Mesh> SpherizeNormals::CopyMesh(const Mesh& mesh) {
    Ptr<Mesh> copy = New<Mesh>();
    copy->SetVertices(mesh.Vertices());
    copy->SetTriangles(mesh.Triangles());
    copy->SetNormals(mesh.Normals());
    copy->SetUvs(mesh.Uvs());
    copy->SetColors(mesh.Colors());
    return copy;
}

void SpherizeNormals::SetMeshNormals(size_t target) {
    const Ptr<Mesh>& source = originalMeshFilterMeshes[target];
    if (!source) {
        return;
    }
    Ptr<Mesh> bent = CopyMesh(*source);
    bent->RecalculateNormals();
    std::vector<Vec3> normals = bent->Normals();
    const Mat4 toWorld = targetTransform->LocalToWorld();
    for (size_t i = 0; i < source->Vertices().size(); ++i) {
        const Vec3 world = Vec3(toWorld * Vec4(source->Vertices()[i], 1));
        const Vec3 away = world - spherizeCenterWorldSpace;
        const float distance = glm::length(away);
        // Vertices outside the sphere keep the recalculated normal. With the centre at the origin
        // and a radius of 2, a vertex at (0, 0, 1.5) gets (0, 0, 1), while one at (0, 0, 3) is
        // left alone.
        if (distance > scaledRadius) {
            continue;
        }
        normals[i] = distance > kCentreReach ? away / distance : Vec3();
    }
    bent->SetNormals(std::move(normals));
    targetMeshFilters[target]->SetSharedMesh(bent);
}

// Works only when the transform is flagged as changed. Reset refreshes the centre and targets, and
// the radius is read from the local x scale, before SetMeshNormals uses them.
void SpherizeNormals::Update() {
    if (!GetTransform()->HasChanged()) {
        return;
    }
    GetTransform()->SetHasChanged(false);
    Reset();
    scaledRadius = GetTransform()->LocalScale().x;
    for (size_t i = 0; i < targetMeshFilters.size(); ++i) {
        SetMeshNormals(i);
    }
}

DESCRIBE(ImpactPositionController) {
    OPTIONAL_FIELD(impactGizmos);
}

// ColorOld is not listed because SetUpVariables reads it from the shader globals.
DESCRIBE(WindowLightOverride) {
    OPTIONAL_FIELD(ColorOne);
    OPTIONAL_FIELD(ColorTwo);
    OPTIONAL_FIELD(ColorThree);
}

// The centre, radius and target list are not listed, as they are derived again from the transforms
// on each change.
DESCRIBE(SpherizeNormals) {
    OPTIONAL_FIELD(additionalTargets);
    OPTIONAL_FIELD(drawGizmos);
}

DESCRIBE(SpherizeNormals2) {
    OPTIONAL_FIELD(strength);
    OPTIONAL_FIELD(targetMeshes);
}

DESCRIBE(SetupBRDFRecolor) {
    OPTIONAL_FIELD(mulProperty);
    OPTIONAL_FIELD(addProperty);
    OPTIONAL_FIELD(mulBRDFPath);
    OPTIONAL_FIELD(addBRDFPath);
}

DESCRIBE(lightDistanceGizmo) {
    OPTIONAL_FIELD(drawLightGizmos);
    OPTIONAL_FIELD(drawCCGizmo);
    OPTIONAL_FIELD(drawSolidMesh);
}

} // namespace velmora
