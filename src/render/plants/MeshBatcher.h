#pragma once

#include "engine/graphics/Bounds.h"

namespace velmora {

class Camera;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class PlantyNode;
class Renderer;
class RenderTexture;

/// Merges many small mesh renderers into a few meshes, one a material, under a four-level LOD group; a tool that the
/// content build may run, never the game.
namespace MeshBatcher {

/// A piece to merge: its mesh, its one material and where it goes.
struct MeshDescriptor {
    Ptr<Mesh> mesh;
    Ptr<Material> material;
    Mat4 transformMatrix{1};
    /// Carried along; the merge does not read it.
    float lodImportance = 0;
};

/// A new root under the object holding a LOD group of four levels, each level the merge of the renderers that took
/// part in that level of the object's own LOD groups, and a merge of the renderers that took part in none.
Ref<GameObject> Batch(const Ref<GameObject>& obj, int layer);
/// A new "Batch" object under the parent with one child a material; absent without renderers.
Ref<GameObject> Batch(const std::vector<Ref<Renderer>>& renderers, const Ref<GameObject>& parentObj);
/// Gives the parent a renderer of the material showing the merge of the renderers, in world space, and switches the
/// merged renderers off.
void Batch(const std::vector<Ref<MeshRenderer>>& renderers, const Ptr<Material>& material,
           const Ref<GameObject>& parentObj);
/// One descriptor a material, in the order first met; a merge of 65,535 vertices or more has 32-bit indices.
std::vector<MeshDescriptor> GetBatches(const std::vector<MeshDescriptor>& descriptors);

} // namespace MeshBatcher

/// Draws renderers and plant nodes from a direction into a texture, the picture that stands in for a plant far away;
/// a tool that the content build may run, never the game.
namespace ImposterRenderer {

/// The only layer that the picture shows.
inline constexpr int CameraLayerMask = 31;

bool Render(const std::vector<Ref<Renderer>>& renderers, const Ptr<RenderTexture>& renderTexture, Vec3 facingDirection,
            Color backgroundColor, float magnitudeMultiplier);
bool Render(const std::vector<Ref<PlantyNode>>& nodes, const Bounds& bounds, const Ptr<RenderTexture>& renderTexture,
            Vec3 facingDirection, Color backgroundColor, float magnitudeMultiplier);
bool Render(const std::vector<Ref<Renderer>>& renderers, const std::vector<Ref<PlantyNode>>& nodes,
            const Bounds& bounds, const Ptr<RenderTexture>& renderTexture, Vec3 facingDirection, Color backgroundColor,
            float magnitudeMultiplier);
/// A camera that looks at the box from that side, far enough to hold it, into the texture.
Ref<Camera> GetTemporaryCamera(const Bounds& bounds, const Ptr<RenderTexture>& renderTexture, Vec3 facingDirection,
                               Color backgroundColor, float magnitudeMultiplier);
/// False, drawing nothing, without a shadow camera.
bool RenderRenderers(const std::vector<Ref<Renderer>>& renderers, const std::vector<Ref<PlantyNode>>& nodes,
                     Camera& camera);
/// The box round the enabled renderers other than particles; a box of no size at the origin without any.
Bounds GetBounds(const std::vector<Ref<Renderer>>& renderers);

} // namespace ImposterRenderer

} // namespace velmora
