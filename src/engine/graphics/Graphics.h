#pragma once

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace velmora {

class Camera;
class Material;
class Mesh;
class PropertyBlock;
class RenderTexture;
class Texture;

struct DrawStatistics {
    /// What the picture holds.
    int drawCalls = 0;
    int triangles = 0;
    /// The draw calls handed to the rasteriser: those of the picture that reach what was drawn again.
    int callsSent = 0;
    /// The share of the picture's pixels drawn again; the others were kept from the picture before, as they were.
    float redrawnShare = 1;
    /// The share of a window's pixels that the picture sent to the display: what was drawn again, where the window
    /// keeps its picture in its own buffer, and all of them where it swaps its buffers.
    float shownShare = 1;
};

/// Draws the scene. Only these functions need a GPU.
namespace Graphics {

/// True with a window, or once an offscreen context is open. Without, drawing into textures does nothing.
bool IsAvailable();
/// Opens a context that needs no display, unless there is one. False when the machine cannot.
bool OpenOffscreen();
/// The GPU's name, maker and driver; empty without a context.
std::string DeviceName();
std::string DeviceVendor();
std::string DeviceVersion();

/// Draws all cameras, then the overlays, scaled into `area` of a window of `windowSize` pixels. The rest is black. A
/// window whose buffer keeps its last picture (`keepsPicture`) is drawn into only where the picture changed since;
/// another is drawn whole, through a kept texture while only part of the picture changes. The part of the window
/// drawn, in its pixels from the lower left corner, which is what the window has to show.
Rect DrawToWindow(Vec2 windowSize, const Rect& area, bool keepsPicture = false);
/// The window's buffer no longer holds the last picture drawn into it, as after a swap: the next is drawn whole.
void ForgetWindowPicture();
/// Draws the screen's picture, `scale` times its size, and reads it back into a bitmap that the next capture reuses.
/// Throws when there can be no context.
const Bitmap& CaptureScreen(float scale = 1);
/// Writes that picture as a PNG file.
[[nodiscard]] bool Screenshot(const Files::Path& file, float scale = 1);

void DrawToTexture(const Camera& camera, RenderTexture& target);
/// Replaces the target's picture with the source, drawn through a material when one is given.
void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr);
/// The same; inside a camera's image step, a null target is that camera's part of the screen.
void Blit(Texture& source, RenderTexture* target, const Material* material = nullptr);

/// Draws a mesh once, in the next picture of that camera, before the camera's renderers; as a renderer on that layer
/// would, it sends only the runs of its triangles that may lie in the camera's view, and a camera that does not see
/// the layer leaves it out. What is not drawn by the end of the picture is dropped.
void DrawMesh(Ptr<Mesh> mesh, const Mat4& matrix, Ptr<Material> material, int layer, const Camera* camera,
              Ptr<PropertyBlock> properties = nullptr);
/// Where the meshes queued for that camera's next picture are drawn, in order.
std::vector<Mat4> PendingMeshDraws(const Camera& camera);
/// The meshes of those draws, in the same order.
std::vector<Ptr<Mesh>> PendingMeshes(const Camera& camera);

/// While set, the back of every triangle is taken for its front, as a picture seen in a mirror needs.
void SetInvertCulling(bool inverted);
bool InvertCulling();

/// While held, a window draws a picture only when the screen would show another: when what a camera or overlay
/// draws changed, or a camera that holds a picture (`Camera::heldPicture`) holds a new one. Screen captures still draw.
void HoldFrames(bool held);
bool FramesHeld();
/// Whether a window whose last picture was drawn from `shown` draws the next: always while the frames are not held.
/// Sets `shown` to what the next picture is drawn from.
bool ScreenChanged(uint64_t& shown);

/// For a screen that comes over the others to hide them, its first picture still drawn over them: once that picture
/// is collected, and before it is drawn, every picture that it does not read lets go of its GPU copy, so that the
/// screen's own pictures do not come in beside those of what it hides. What is let go is made again when it is next
/// drawn.
void LetGoOfWhatTheNextPictureDoesNotRead();

/// How many pictures of the screen have been drawn, into a window or captured: while one is drawn, its own number from
/// 0. Frames that a held window does not draw add nothing, so what a screen shows is told by the pictures drawn since.
int PicturesDrawn();

/// What the latest picture of the screen took.
DrawStatistics Statistics();

} // namespace Graphics

} // namespace velmora
