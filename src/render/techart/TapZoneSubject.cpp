/*
 * Builds the look of one tap zone in the style its room's controller asks for. Initialize finds
 * the controller, fetches or adds the mesh components, then branches. The new style turns
 * roundness, vertex count and scale into arrays held in members, and CreateMesh makes from them
 * one mesh for both drawing and collision. The legacy style keeps the authored mesh and records
 * its vertices in world space, which Start then uses to place corner and edge pieces. No look is
 * built while the shared switch is off or no controller is found.
 */
#include "render/techart/TapZoneSubject.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "render/techart/TapZoneController.h"

#include <cmath>

namespace velmora {

namespace {

// Generated meshes are recognised by this word in their name, so both names below must keep
// containing it.
constexpr std::string_view kProcedural = "Procedural";
constexpr std::string_view kPlaceholderName = "Procedural TapZone";
constexpr std::string_view kMeshName = " Procedural TapZone Mesh";
/// An edge piece's texture repeats this often along a unit of its length.
constexpr float kTilesPerUnit = 10;
/// The elbow's pieces, at its first six vertices: the extra turn of each and whether a corner goes there too.
struct ElbowPiece {
    std::optional<Vec3> extraRotation;
    int scaleAxis;
    // Part of the scale on scaleAxis that the edge spans: half for floor depth and wall height,
    // since the fold splits the shape there.
    float lengthShare;
    bool corner;
};
// The order follows the vertices of the authored elbow mesh, so a mesh with another vertex order
// would get its pieces misplaced.
constexpr std::array<ElbowPiece, 6> kElbowPieces{{
    {Vec3(0, 90, 0), 2, 0.5f, false},
    {Vec3(0, 0, -90), 1, 0.5f, false},
    {Vec3(-90, 0, 0), 0, 1, true},
    {Vec3(0, 0, 90), 1, 0.5f, true},
    {std::nullopt, 0, 1, true},
    {std::nullopt, 2, 0.5f, true},
}};

bool IsProcedural(const Ptr<Mesh>& mesh) {
    return mesh && ContainsText(mesh->Name(), kProcedural);
}

bool NamesAnElbow(std::string_view name) {
    return ContainsText(ToLower(name), "elbow");
}

void Square(TapZoneSubject::MeshData& data, const std::array<Vec3, 4>& quad, bool elbow) {
    data.vertices.assign(quad.begin(), quad.end());
    data.triangles = {0, 1, 2, 2, 3, 0};
    // Vertices 2 and 5 lie on the fold and are shared by floor and wall: the first two triangles
    // are the floor, the last two the wall.
    if (elbow) {
        data.vertices = {{-1, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, 0, 0}};
        data.triangles = {0, 1, 2, 0, 2, 5, 2, 3, 4, 2, 4, 5};
    }
    data.colors.assign(data.vertices.size(), Color::Clear());
}

void Disc(TapZoneSubject::MeshData& data, int n, bool elbow) {
    // A quarter turn takes n + 1 steps. With n = 5 there are 24 rim vertices, 15 degrees apart,
    // around the centre at index 0.
    const int last = 4 * n + 4;
    const float step = glm::radians(360.0f / static_cast<float>(last));
    data.vertices = {{0, 0, 0}, {0, 0, 1}};
    for (int k = 2; k <= last; ++k) {
        const Vec3 previous = data.vertices.back();
        // Turning +z towards +x.
        data.vertices.emplace_back(previous.x * std::cos(step) + previous.z * std::sin(step), 0,
                                   previous.z * std::cos(step) - previous.x * std::sin(step));
    }
    // Repeated turning gathers rounding error, so the quarter points are set exactly; for n = 5
    // they are indices 7, 13 and 19. The fold and the texture coordinates rely on the two side
    // points having a z of exactly 0.
    data.vertices[n + 2] = {1, 0, 0};
    data.vertices[2 * n + 3] = {0, 0, -1};
    data.vertices[3 * n + 4] = {-1, 0, 0};
    data.triangles = {0, 1, 2};
    for (int k = 2; k <= last - 1; ++k) {
        data.triangles.insert(data.triangles.end(), {0u, static_cast<uint32_t>(k), static_cast<uint32_t>(k + 1)});
    }
    data.triangles.insert(data.triangles.end(), {0u, static_cast<uint32_t>(last), 1u});
    // Turns the back half up the wall: (0, 0, -1) becomes (0, 1, 0). The centre and both side
    // points lie on the fold, so no triangle crosses it.
    if (elbow) {
        for (Vec3& vertex : data.vertices) {
            if (vertex.z <= 0) {
                vertex = {vertex.x, -vertex.z, 0};
            }
        }
    }
    data.colors.assign(data.vertices.size(), Color::Clear());
}

// Lays the corners out as arcs in one ring around vertex 0, starting at the corner of -x and +z
// and going on to that of +x and +z. Needs n of at least 2, which MakeMeshData ensures, because
// the angle step divides by n - 1. For n = 5 the ring has 20 vertices, or 24 on an elbow.
void RoundedSquare(TapZoneSubject::MeshData& data, int n, float r, Vec3 scale, bool elbow) {
    const int extra = elbow ? 1 : 0;
    const int perCorner = n + extra;
    const int ring = 4 * n + 4 * extra;
    data.vertices.assign(static_cast<size_t>(ring + 1), Vec3(0));
    data.colors.assign(data.vertices.size(), Color::Clear());
    for (int i = 0; i < n; ++i) {
        const float theta = glm::radians(90.0f * static_cast<float>(i) / static_cast<float>(n - 1));
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        // Insets from the sides, divided by the scale so that scaling cancels out. With r = 0.2,
        // scale 2 gives at most 0.1 and scale 4 at most 0.05; after the halving in MakeMeshData
        // and the object's scaling both are 0.1 long.
        const float a = r / scale.x * (1 - c);
        const float b = r / scale.x * (1 - s);
        const float p = r / scale.z * (1 - s);
        const float q = r / scale.z * (1 - c);
        const float u = r / scale.y * (1 - s);
        const float w = r / scale.y * (1 - c);
        const std::array<Vec3, 4> corners{
            Vec3(-1 + a, 0, 1 - p),
            Vec3(1 - b, 0, 1 - q),
            elbow ? Vec3(1 - a, 1 - u, 0) : Vec3(1 - a, 0, -1 + p),
            elbow ? Vec3(-1 + b, 1 - w, 0) : Vec3(-1 + b, 0, -1 + q),
        };
        // The two ends of an arc are black and the points between them white; the centre and an
        // elbow's extra vertices keep the clear colour.
        const Color color = i > 0 && i < n - 1 ? Color::White() : Color::Black();
        for (int corner = 0; corner < 4; ++corner) {
            const auto index = static_cast<size_t>(corner * perCorner + 1 + i);
            data.vertices[index] = corners[static_cast<size_t>(corner)];
            data.colors[index] = color;
        }
    }
    if (elbow) {
        // Each corner's extra vertex sits on the straight edge or on the fold.
        constexpr std::array<Vec3, 4> kOnTheEdge{Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0)};
        // The extra vertices at (1, 0, 0) and (-1, 0, 0) keep the fan from cutting across the
        // fold. With n = 5 the four sit at indices 6, 12, 18 and 24.
        for (int corner = 0; corner < 4; ++corner) {
            data.vertices[static_cast<size_t>(corner * perCorner + 1 + n)] = kOnTheEdge[static_cast<size_t>(corner)];
        }
    }
    data.triangles.clear();
    for (int k = 0; k < ring; ++k) {
        const auto next = static_cast<uint32_t>(k == ring - 1 ? 1 : k + 2);
        data.triangles.insert(data.triangles.end(), {0u, static_cast<uint32_t>(k + 1), next});
    }
}

} // namespace

TapZoneSubject::MeshData TapZoneSubject::MakeMeshData(int cornerVertexCount, float cornerRoundness, Vec3 scale,
                                                      bool elbow) {
    MeshData data;
    if (cornerVertexCount < 2 || cornerRoundness == 0) {
        Square(data, _baseQuadVertex, elbow);
    } else if (cornerRoundness == 1) {
        Disc(data, cornerVertexCount, elbow);
    } else {
        RoundedSquare(data, cornerVertexCount, cornerRoundness, scale, elbow);
    }
    for (Vec3& vertex : data.vertices) {
        // Taken before the halving, so the coordinates run from -0.75 to 0.75. On an elbow's wall
        // z is 0 and the height takes its place: (1, 1, 0) gives (0.75, 0.75).
        data.uvs.emplace_back(0.75f * vertex.x, 0.75f * (vertex.z != 0 ? vertex.z : vertex.y));
        vertex *= 0.5f;
    }
    return data;
}

std::string TapZoneSubject::GetTapZoneName(const GameObject& zone) {
    const Ref<Transform> parent = zone.GetTransform()->Parent();
    const Ref<Transform> grandparent = parent ? parent->Parent() : Ref<Transform>();
    if (!parent || !grandparent) {
        return std::string(kMeshName.substr(1));
    }
    const std::string& option = parent->GetGameObject()->Name();
    const std::string& cell = grandparent->GetGameObject()->Name();
    if (option.size() != 1 || !ToLower(cell).starts_with("cell")) {
        return std::string(kMeshName.substr(1));
    }
    // At most two characters after "cell" are used, so "cell7" under option "1" starts with "7-1";
    // the prefix test above guarantees the four characters that substr skips.
    return Concat(cell.substr(4, 2), "-", option, kMeshName);
}

bool TapZoneSubject::IsLegacy() const {
    return tapZoneController && tapZoneController->isLegacy;
}

void TapZoneSubject::Start() {
    if (!TapZoneController::tapZonesEnabled) {
        return;
    }
    // Has to run first, because it records the vertex positions the border pieces stand on. The
    // pieces are made here rather than in Initialize, so calling that again adds no second set.
    Initialize();
    if (IsLegacy()) {
        InstantiateBorderGeo();
    }
}

void TapZoneSubject::Initialize() {
    if (!TapZoneController::tapZonesEnabled) {
        return;
    }
    tapZoneController = GetTransform()->Root()->GetGameObject()->GetComponentInChildren<TapZoneController>(true);
    if (!tapZoneController) {
        return;
    }
    GetLocalComponents();
    if (tapZoneController->isLegacy) {
        InitializeLegacy();
    } else {
        InitializeNewStyle();
    }
}

void TapZoneSubject::GetLocalComponents() {
    GetGameObject()->SetLayer(0);
    if (!tapZoneController) {
        return;
    }
    _meshFilter = GetComponent<MeshFilter>();
    if (!_meshFilter) {
        _meshFilter = GetGameObject()->AddComponent<MeshFilter>();
    }
    _meshRenderer = GetComponent<MeshRenderer>();
    if (!_meshRenderer) {
        _meshRenderer = GetGameObject()->AddComponent<MeshRenderer>();
    }
    _meshRenderer->UseFilter(_meshFilter);
    // Generated meshes are passed over, so a repeated call does not take the new style's mesh for
    // the authored one.
    if (_meshFilter->SharedMesh() && !IsProcedural(_meshFilter->SharedMesh())) {
        legacyMesh = _meshFilter->SharedMesh();
    }
    if (const Ptr<Material>& material = tapZoneController->useMaterial()) {
        _meshRenderer->SetSharedMaterial(material);
    }
}

void TapZoneSubject::InitializeLegacy() {
    if (IsProcedural(_meshFilter->SharedMesh())) {
        _meshFilter->SetSharedMesh(NamesAnElbow(GetGameObject()->Name()) ? tapZoneController->legacyMeshElbow
                                                                         : tapZoneController->legacyMeshQuad);
    }
    // Measured once: SetVariables empties both groups, so running it again would lose the
    // references to pieces already placed.
    if (!_initialized && legacyMesh) {
        SetVariables();
        GetVertexInfo();
        _initialized = true;
    }
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>()) {
        DestroyImmediate(Ref<Component>(collider));
    }
}

void TapZoneSubject::SetVariables() {
    _vertCount = legacyMesh->VertexCount();
    // Slots match vertex indices; those without a piece stay null, as two corner slots of an elbow
    // do.
    _cornerGroup.assign(static_cast<size_t>(_vertCount), nullptr);
    _borderGroup.assign(static_cast<size_t>(_vertCount), nullptr);
    _objectScale = GetTransform()->LocalScale();
    _objectRotation = GetTransform()->LocalRotation();
}

void TapZoneSubject::GetVertexInfo() {
    _vertPositions.clear();
    for (const Vec3& vertex : legacyMesh->Vertices()) {
        _vertPositions.push_back(GetTransform()->TransformPoint(vertex));
    }
}

void TapZoneSubject::InitializeNewStyle() {
    _attachedMeshCollider = GetComponent<MeshCollider>();
    if (!_attachedMeshCollider) {
        _attachedMeshCollider = GetGameObject()->AddComponent<MeshCollider>();
    }
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) {
        Destroy(Ref<Component>(box));
    }
    // Read before CreateMesh swaps the mesh, and stored, because the generated mesh's name no
    // longer says elbow on a later call.
    if (orientation == Orientation::Elbow ||
        (_meshFilter->SharedMesh() && NamesAnElbow(_meshFilter->SharedMesh()->Name()))) {
        orientation = Orientation::Elbow;
    }
    if (!_proceduralMesh) {
        _proceduralMesh = New<Mesh>();
        _proceduralMesh->SetName(std::string(kPlaceholderName));
    }
    if (overrideController) {
        cornerRoundness = tapZoneController->controllerCornerRoundness;
        cornerVertexCount = tapZoneController->controllerCornerVertexCount;
    }
    GetMeshData(orientation);
    CreateMesh();
}

// Uses the scale of the moment; a zone scaled afterwards needs Initialize again to keep its
// corners round.
void TapZoneSubject::GetMeshData(Orientation shape) {
    if (!_meshFilter || !_meshRenderer) {
        return;
    }
    MeshData data =
        MakeMeshData(cornerVertexCount, cornerRoundness, GetTransform()->LocalScale(), shape == Orientation::Elbow);
    _vertexArray = std::move(data.vertices);
    _triangleArray = std::move(data.triangles);
    _uvArray = std::move(data.uvs);
    _colorArray = std::move(data.colors);
}

void TapZoneSubject::CreateMesh() {
    if (!_meshFilter || !_meshRenderer) {
        return;
    }
    const Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetName(GetTapZoneName(*GetGameObject()));
    mesh->SetVertices(_vertexArray);
    mesh->SetTriangles(_triangleArray);
    mesh->SetUvs(_uvArray);
    mesh->SetColors(_colorArray);
    mesh->RecalculateNormals();
    _proceduralMesh = mesh;
    _meshFilter->SetSharedMesh(mesh);
    if (_attachedMeshCollider) {
        _attachedMeshCollider->SetSharedMesh(mesh);
    }
}

void TapZoneSubject::InstantiateBorderGeo() {
    if (_vertPositions.empty()) {
        return;
    }
    const auto yaw = [](int i) { return EulerRotation({0, -90.0f * static_cast<float>(i), 0}); };
    const auto tiles = [](float length) { return static_cast<int>(length * kTilesPerUnit); };
    const auto& controller = *tapZoneController;
    if (_vertCount == 4) {
        for (int i = 0; i < 4; ++i) {
            _instanceRotation = _objectRotation * yaw(i);
            // Sides alternate between x and z: a scale of (2, 1, 3) gives lengths 2, 3, 2, 3 and
            // 20 or 30 tiles. Tile counts are cut to whole numbers, so a length of 1.25 gives 12.
            const float length = i % 2 == 0 ? _objectScale.x : _objectScale.z;
            _borderFit = {length, 1, controller.borderScale};
            _cornerGroup[static_cast<size_t>(i)] = PlacePiece(controller.cornerObject, i, _instanceRotation,
                                                              {controller.cornerScale, 1, controller.cornerScale});
            _borderGroup[static_cast<size_t>(i)] =
                PlacePiece(controller.borderObject, i, _instanceRotation, _borderFit);
            SetInstanceRendererProperties(_cornerGroup[static_cast<size_t>(i)], i, true, 0);
            SetInstanceRendererProperties(_borderGroup[static_cast<size_t>(i)], i, false, tiles(length));
        }
        return;
    }
    // Any other vertex count is treated as an elbow; the limit keeps the index within the table
    // and the groups. For a scale of (2, 3, 4) the first three edges are 2, 1.5 and 2 long.
    for (int i = 0; i < std::min<int>(_vertCount, static_cast<int>(kElbowPieces.size())); ++i) {
        const ElbowPiece& piece = kElbowPieces[static_cast<size_t>(i)];
        _instanceRotation = _objectRotation * yaw(i);
        if (piece.extraRotation) {
            _instanceRotation = _instanceRotation * EulerRotation(*piece.extraRotation);
        }
        const float length = _objectScale[piece.scaleAxis] * piece.lengthShare;
        _borderFit = {length, 1, controller.borderScale};
        if (piece.corner) {
            _cornerGroup[static_cast<size_t>(i)] = PlacePiece(controller.cornerObject, i, _instanceRotation,
                                                              {controller.cornerScale, 1, controller.cornerScale});
            SetInstanceRendererProperties(_cornerGroup[static_cast<size_t>(i)], i, true, 0);
        }
        _borderGroup[static_cast<size_t>(i)] = PlacePiece(controller.borderObject, i, _instanceRotation, _borderFit);
        SetInstanceRendererProperties(_borderGroup[static_cast<size_t>(i)], i, false, tiles(length));
    }
}

// Gives null for a missing template, which SetInstanceRendererProperties accepts.
Ref<GameObject> TapZoneSubject::PlacePiece(const Ptr<Template>& piece, int vertex, Quat rotation, Vec3 scale) {
    if (!piece) {
        return nullptr;
    }
    const Ref<GameObject> made = Instantiate(piece);
    made->GetTransform()->SetPosition(_vertPositions[static_cast<size_t>(vertex)]);
    made->GetTransform()->SetRotation(rotation);
    made->GetTransform()->SetLocalScale(scale);
    return made;
}

void TapZoneSubject::SetInstanceRendererProperties(const Ref<GameObject>& instance, int index, bool isCorner,
                                                   int tileCount) {
    if (!instance) {
        return;
    }
    // Parented after PlacePiece has written the placement, since the recorded vertices are world
    // positions.
    instance->GetTransform()->SetParent(GetTransform(), true);
    if (const Ref<MeshRenderer> renderer = instance->GetComponentInChildren<MeshRenderer>(true)) {
        if (isCorner) {
            renderer->SetSharedMaterial(tapZoneController->BorderCornerMaterial());
        } else if (const Ptr<Material>& edge = tapZoneController->BorderEdgeMaterial()) {
            // Tiling differs from edge to edge, so an edge gets its own copy; writing to the
            // cached material would change it for the others too.
            const Ptr<Material> own = edge->Clone();
            own->SetVector("_MainTexTiling", {static_cast<float>(tileCount), 1, 0, 0});
            renderer->SetSharedMaterial(own);
        }
    }
    instance->SetName(Concat(instance->Name(), "_0", index + 1));
}

// The controller and legacyMesh are not listed, as Initialize looks them up itself.
DESCRIBE(TapZoneSubject) {
    FIELD(overrideController);
    FIELD(orientation);
    FIELD(cornerRoundness);
    FIELD(cornerVertexCount);
}

} // namespace velmora
