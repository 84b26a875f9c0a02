#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class GameObject;
class Mesh;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class TapZoneController;
class Template;

/// An elbow zone lies half on the floor and half up the wall behind it.
NAMED_ENUM(TapZoneOrientation, Flat, Elbow);

/// One tap zone of a room: the marked area on the floor, or on the floor and up the wall behind, that shows where a
/// cell can be tapped. Its room's TapZoneController decides how it looks; the cell initialises it when it shows it.
class TapZoneSubject : public Component {
    DESCRIBED(TapZoneSubject, Component)

public:
    using Orientation = TapZoneOrientation;

    /// The new style's geometry before it becomes a mesh, in the zone's own units.
    struct MeshData {
        std::vector<Vec3> vertices;
        std::vector<uint32_t> triangles;
        std::vector<Vec2> uvs;
        std::vector<Color> colors;
    };
    /// A square (fewer than two corner vertices or no roundness), a disc (roundness 1) or a rounded square, halved so
    /// that its flat part spans -0.5 .. 0.5; an elbow's back half stands up the wall to 0.5. The roundness is divided
    /// by the scale on each axis, so that the corners stay round once the object is scaled.
    static MeshData MakeMeshData(int cornerVertexCount, float cornerRoundness, Vec3 scale, bool elbow);
    /// "12-1 Procedural TapZone Mesh" for a zone under option "1" of cell12, else "Procedural TapZone Mesh".
    static std::string GetTapZoneName(const GameObject& zone);

    /// Safe to call again: the new style builds its mesh afresh, the legacy style puts its material back.
    void Initialize();
    /// A controller is known and it is in legacy style.
    bool IsLegacy() const;

    void Start() override;

    bool overrideController = true;
    Ref<TapZoneController> tapZoneController;
    Orientation orientation = Orientation::Flat;
    float cornerRoundness = 0.2f;
    int cornerVertexCount = 5;
    Ptr<Mesh> legacyMesh;

    const Ptr<Mesh>& ProceduralMesh() const { return _proceduralMesh; }
    const std::vector<Ref<GameObject>>& CornerGroup() const { return _cornerGroup; }
    const std::vector<Ref<GameObject>>& BorderGroup() const { return _borderGroup; }

private:
    void GetLocalComponents();
    void InitializeLegacy();
    void InitializeNewStyle();
    void GetMeshData(Orientation shape);
    void CreateMesh();
    void SetVariables();
    void GetVertexInfo();
    void InstantiateBorderGeo();
    void SetInstanceRendererProperties(const Ref<GameObject>& instance, int index, bool isCorner, int tileCount);
    Ref<GameObject> PlacePiece(const Ptr<Template>& piece, int vertex, Quat rotation, Vec3 scale);

    Ref<MeshFilter> _meshFilter;
    Ref<MeshRenderer> _meshRenderer;
    Ref<MeshCollider> _attachedMeshCollider;
    Ptr<Mesh> _proceduralMesh;
    std::vector<Vec3> _vertexArray;
    std::vector<uint32_t> _triangleArray;
    std::vector<Vec2> _uvArray;
    std::vector<Color> _colorArray;
    static constexpr std::array<Vec3, 4> _baseQuadVertex{{{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}};
    std::vector<Ref<GameObject>> _cornerGroup;
    std::vector<Ref<GameObject>> _borderGroup;
    std::vector<Vec3> _vertPositions;
    Quat _objectRotation{1, 0, 0, 0};
    Vec3 _objectScale{1};
    Quat _instanceRotation{1, 0, 0, 0};
    Vec3 _borderFit{1};
    int _vertCount = 0;
    bool _initialized = false;
};

} // namespace velmora
