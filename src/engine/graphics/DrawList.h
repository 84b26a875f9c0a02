#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Vertex.h"

#include <span>

namespace velmora {

class Camera;
class Mesh;
class Shader;

/// What geometry is drawn with. Everything is optional: the default is plain white.
struct Paint {
    /// Used as it is. Without one, the "_MainTex" of the properties or the material is used.
    Texture* texture = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
    /// Multiplies every vertex's colour.
    Color tint;
    /// Soft light that is never much smaller than its picture (glows, flashes, rings, sparks): it is sampled from the
    /// full-size level of a mipmapped texture alone, which a software rasteriser does much more cheaply.
    bool soft = false;
};

/// Collects one camera's geometry in drawing order, joining neighbours that share a texture and a state into one draw
/// call. Blended geometry also joins an earlier call of its state when nothing drawn since covers any of its pixels,
/// so that a list's rows, each a bubble, a picture and text from three pages, take three calls rather than three a
/// row; what overlaps keeps its order, and the picture is the same. What a Paint points at must live until the frame
/// is drawn.
class DrawList {
public:
    enum class Stencil { Test, Raise, Lower };

    /// What two pieces of geometry must have in common to be drawn together.
    struct State {
        Texture* texture = nullptr;
        /// These two are set only for a material with a shader of its own.
        const Material* material = nullptr;
        const PropertyBlock* properties = nullptr;
        BlendMode blend = BlendMode::Normal;
        CullMode cull = CullMode::Off;
        bool depthTest = true;
        bool distanceField = false;
        /// A fraction of the viewport.
        Rect clip{0, 0, 1, 1};
        Stencil stencil = Stencil::Test;
        int maskDepth = 0;
        /// Sampled without mipmaps; see Paint.
        bool soft = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        /// Whether any vertex is greyed or overlaid, which takes a slower shader.
        bool hasEffects = false;
        /// A mesh with a shader of its own stays on the GPU: the indices are its own, and the shader applies the rest.
        const Mesh* mesh = nullptr;
        Mat4 toWorld;
        Color tint;
        Rect uv{0, 0, 1, 1};
        /// The part of the viewport that its geometry reaches, as fractions; a mesh's is the whole.
        Vec2 reachMin{0};
        Vec2 reachMax{1};
    };

    /// `camera` is null for the overlay, whose world is the screen in pixels.
    explicit DrawList(const Mat4& viewProjection, const Camera* camera = nullptr);

    const Camera* GetCamera() const { return _camera; }
    /// From now on, geometry whose material has a render type that the shader replaces is drawn with it, opaque,
    /// and other geometry is left out. Null draws everything as it is.
    void SetReplacement(const Shader* shader);
    const Mat4& ViewProjection() const { return _viewProjection; }

    /// Four vertices a quad. One call is all pictures or all distance fields.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices, const Mat4& toWorld = Mat4(1));
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                      const Mat4& toWorld = Mat4(1));
    void AddMesh(const Paint& paint, const Mesh& mesh, const Mat4& toWorld);
    /// The same, leaving out the runs of the mesh's triangles (`Mesh::TriangleRuns`) that lie wholly outside the
    /// camera's culling view, for a mesh that its shader draws where the matrix puts its vertices: a software
    /// rasteriser works out every triangle sent on the calling thread, though it draws nothing. Without a camera, or
    /// for a mesh drawn from the CPU, it adds the whole.
    void AddMeshInView(const Paint& paint, const Mesh& mesh, const Mat4& toWorld);

    /// Tells the list that what is added next fills `area` with wholly opaque pixels. When that hides the whole
    /// viewport, past every clip and mask, with no depth written before it to hide it in turn, nothing added so far
    /// can show, and it is all dropped: a screen over the whole picture spares the rasteriser everything beneath it.
    /// Whether it was.
    bool CoverWith(const Rect& area, const Mat4& toWorld);
    /// Whether an area drawn opaque would hide the whole viewport, as CoverWith asks.
    bool WouldCover(const Rect& area, const Mat4& toWorld) const;
    /// Whether something added hides the whole viewport, so that nothing drawn before the list can show.
    bool HidesBeneath() const { return _hidesBeneath; }

    /// Until the matching pop, draws only within the upright screen rectangle around `area`, and within outer clips.
    void PushClip(const Rect& area, const Mat4& toWorld = Mat4(1));
    void PopClip();

    /// Geometry added between these two is not shown. Until the matching pop, later geometry shows only where that
    /// shape was opaque, and within outer masks.
    void BeginMask();
    void EndMask();
    void PopMask();

    /// The result, in world space.
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

    /// Drops the clips and masks that a failed renderer left open.
    void CloseScopes();
    /// Makes room at once for that much geometry, which is then added without the storage growing on the way.
    void Reserve(size_t vertices, size_t indices, size_t batches);

private:
    /// The batches that drew a mask's shape.
    struct Mask {
        size_t firstBatch;
        size_t endBatch;
    };

    struct Look;

    Look Resolve(const Paint& paint) const;
    /// The paint as drawn under a replacement shader; absent when it is left out.
    std::optional<Paint> Replace(const Paint& paint) const;
    bool IsHidden(const Look& look) const;
    /// The batch that the vertices were added for, or none when nothing of them shows.
    std::optional<size_t> AppendVertices(const Paint& paint, std::span<const Vertex> vertices, const Mat4& toWorld);
    size_t BatchFor(const State& state, bool hasEffects, Vec2 reachMin, Vec2 reachMax);
    /// The earliest batch of that state that geometry reaching so far may join, past everything drawn since.
    std::optional<size_t> EarlierBatchFor(const State& state, bool hasEffects, Vec2 reachMin, Vec2 reachMax) const;
    void AppendIndices(size_t batch, std::span<const uint32_t> indices);
    void AddMesh(const Paint& paint, const Mesh& mesh, const Mat4& toWorld, bool inViewOnly);
    /// A batch for each stretch of consecutive runs of the mesh that the camera's culling view may show.
    void AddRunsInView(const Batch& whole, const Mesh& mesh);

    Mat4 _viewProjection;
    const Camera* _camera;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips{Rect{0, 0, 1, 1}};
    std::vector<Mask> _masks;
    bool _shapingMask = false;
    /// Batches before this one are never joined: a mask's shape is drawn again from them.
    size_t _firstJoinable = 0;
    std::vector<uint32_t> _newIndices;
    std::vector<Vertex> _meshVertices;
    const Shader* _replacement = nullptr;
    Ptr<Material> _replacementMaterial;
    bool _hidesBeneath = false;
};

} // namespace velmora
