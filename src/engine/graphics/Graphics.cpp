#include "engine/graphics/Graphics.h"

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Fingerprint.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PictureSketch.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ScreenSources.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Skybox.h"
#include "engine/graphics/gl/DrawPass.h"
#include "engine/graphics/gl/GpuContext.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace velmora::Graphics {
namespace {

constexpr float kOverlayDepthRange = 10000;

Global<DrawStatistics> statistics;

/// One camera's part of a picture. Shots are all collected before a target is bound, because a renderer or a
/// camera's hook may itself draw into a texture.
struct Shot {
    DrawList list;
    Rect viewport{0, 0, 1, 1};
    CameraClear clear = CameraClear::Depth;
    Color background;
    /// Told once the shot is drawn.
    Camera* camera = nullptr;
    /// What a blit onto the screen drew with: the global values as they were then, since it is drawn later.
    std::unique_ptr<PropertyBlock> properties;
};

/// While the screen's picture is collected: its shots so far, its size, and the viewport of the camera whose image
/// step is running.
struct ScreenInProgress {
    std::vector<Shot>* shots = nullptr;
    Vec2 size;
    Rect viewport{0, 0, 1, 1};
};
Global<ScreenInProgress> screen;

Global<bool> framesHeld;
Global<int> picturesDrawn;
Global<bool> cullingInverted;

/// A mesh drawn for one picture of one camera.
struct QueuedDraw {
    Ptr<Mesh> mesh;
    Mat4 matrix;
    Ptr<Material> material;
    int layer = 0;
    const Camera* camera = nullptr;
    Ptr<PropertyBlock> properties;
};
/// Those waiting for their camera, and those drawn in the picture in progress, which must live until it is shown.
struct QueuedDraws {
    std::vector<QueuedDraw> waiting;
    std::vector<QueuedDraw> collected;
};
Global<QueuedDraws> queuedDraws;

void CollectQueuedDraws(DrawList& list, const Camera& camera) {
    std::vector<QueuedDraw>& waiting = queuedDraws->waiting;
    for (auto draw = waiting.begin(); draw != waiting.end();) {
        if (draw->camera != &camera) {
            ++draw;
            continue;
        }
        // Only its runs in the camera's view, as a renderer's mesh: a sky's shells reach all round the camera.
        if (camera.SeesLayer(draw->layer)) {
            list.AddMeshInView({.material = draw->material.Get(), .properties = draw->properties.Get()}, *draw->mesh,
                               draw->matrix);
        }
        queuedDraws->collected.push_back(std::move(*draw));
        draw = waiting.erase(draw);
    }
}

bool IsTranslucent(const Renderer& renderer) {
    const Ptr<Material>& material = renderer.SharedMaterial();
    return !material || material->RenderQueue() > Material::kLastOpaqueQueue;
}

/// How much the largest list collected in the last frame held, and in this one so far. A list is made as large as the
/// last frame's largest at once: a frame's lists hold about what the last frame's did, and grown as their geometry
/// came, each was copied over a dozen times on the way.
struct ListSizes {
    int frame = -1;
    size_t vertices = 0;
    size_t indices = 0;
    size_t batches = 0;
    size_t lastVertices = 0;
    size_t lastIndices = 0;
    size_t lastBatches = 0;

    void Roll() {
        if (frame == Time::FrameCount()) {
            return;
        }
        frame = Time::FrameCount();
        lastVertices = std::exchange(vertices, 0);
        lastIndices = std::exchange(indices, 0);
        lastBatches = std::exchange(batches, 0);
    }

    void Note(const DrawList& list) {
        vertices = std::max(vertices, list.Vertices().size());
        indices = std::max(indices, list.Indices().size());
        batches = std::max(batches, list.Batches().size());
    }
};

Global<ListSizes> listSizes;

DrawList Collect(const Mat4& viewProjection, const Camera* camera) {
    DrawList list(viewProjection, camera);
    listSizes->Roll();
    list.Reserve(listSizes->lastVertices, listSizes->lastIndices, listSizes->lastBatches);
    if (camera) {
        list.SetReplacement(camera->ReplacementShader().Get());
        Skybox::AddTo(list);
    }
    bool queuedDrawn = camera == nullptr;
    for (Renderer* renderer : RenderersInDrawOrder(camera)) {
        // After the opaque geometry, which hides most of a sky, and before the translucent, which lies in front of it.
        if (!queuedDrawn && IsTranslucent(*renderer)) {
            CollectQueuedDraws(list, *camera);
            queuedDrawn = true;
        }
        Guarded([&] { renderer->Draw(list); }, "Draw");
        list.CloseScopes();
    }
    if (!queuedDrawn) {
        CollectQueuedDraws(list, *camera);
    }
    listSizes->Note(list);
    return list;
}

Shot ShotOf(const Camera& camera) {
    return {Collect(camera.ProjectionMatrix() * camera.ViewMatrix(), &camera), camera.viewport, camera.clear,
            camera.backgroundColor};
}

Mat4 FlatProjection(Vec2 size) {
    return glm::ortho(0.f, size.x, 0.f, size.y, -kOverlayDepthRange, kOverlayDepthRange);
}

Rect ViewportIn(const Shot& shot, const Rect& area) {
    return Rect::FromMinMax(area.Min() + shot.viewport.Min() * area.Size(),
                            area.Min() + shot.viewport.Max() * area.Size());
}

void Develop(const Shot& shot, const Rect& area, const std::optional<Rect>& limit = std::nullopt) {
    DrawPass pass(ViewportIn(shot, area), limit);
    if (shot.clear == CameraClear::Color) {
        pass.ClearColor(shot.background);
    }
    if (shot.clear != CameraClear::Nothing) {
        pass.ClearDepthLater();
    }
    pass.Draw(shot.list);
    statistics->drawCalls += pass.Statistics().drawCalls;
    statistics->triangles += pass.Statistics().triangles;
    statistics->callsSent += pass.Statistics().callsSent;
}

/// Adds what a shot's picture is drawn from: its geometry in order, the meshes as they are, the materials and their
/// values, and the pictures as they are.
void AddShot(Fingerprint& print, const Shot& shot) {
    print.Add(shot.viewport);
    print.Add(shot.clear);
    print.Add(shot.background);
    print.Add(shot.list.ViewProjection());
    print.AddAll(std::span(shot.list.Vertices()));
    print.AddAll(std::span(shot.list.Indices()));
    for (const DrawList::Batch& batch : shot.list.Batches()) {
        print.AddLook(batch);
        print.Add(batch.firstIndex);
        print.Add(batch.indexCount);
    }
}

/// Whether what a shot draws moves with the time alone.
bool FollowsTime(const Shot& shot) {
    return std::ranges::any_of(shot.list.Batches(), [](const DrawList::Batch& batch) {
        const Material* material = batch.state.material;
        return material && material->shader && material->shader->FollowsTime();
    });
}

/// Everything that a shot's picture is drawn into a target from, the global values included.
uint64_t SourceOf(const Shot& shot, const RenderTexture& target) {
    Fingerprint print;
    print.Add(target.Size());
    AddShot(print, shot);
    print.AddBlock(&Shader::Globals());
    print.Add(InvertCulling());
    // Zero is what a texture that something else drew holds.
    return std::max<uint64_t>(print.Value(), 1);
}

void DevelopInto(const Shot& shot, RenderTexture& target) {
    target.BeginDrawing();
    Develop(shot, Rect::FromMinMax({}, target.Size()));
    target.EndDrawing();
    // Sent to the rasteriser now rather than with the next target's first draw, after the shots still to be collected:
    // a picture that is read later in the frame is then the sooner finished.
    glFlush();
}

void RunCommandBuffers(Camera& camera, CameraEvent event, Ptr<RenderTexture>& image) {
    for (const Ptr<CommandBuffer>& buffer : camera.CommandBuffersAt(event)) {
        buffer->Execute(image);
    }
}

void TellDrawn(Camera* camera) {
    if (camera) {
        for (CameraCallbacks* callbacks : camera->Callbacks()) {
            callbacks->OnCameraPostRender(*camera);
        }
    }
}

int SamplesOf(const Camera& camera) {
    return camera.allowMsaa ? QualitySettings::AntiAliasing() : 1;
}

/// The size of the image through which a camera's picture is drawn before its image step: its part of the screen.
Vec2 ImageSizeOf(const Camera& camera) {
    return glm::max(Vec2(1), glm::floor(camera.viewport.Size() * screen->size));
}

/// A camera whose picture goes through a texture of its own, for its command buffers or its image step, and then
/// onto the screen.
void ShootThroughImage(Camera& camera, Shot shot, const std::vector<CameraCallbacks*>& callbacks) {
    const Vec2 size = ImageSizeOf(camera);
    Ptr<RenderTexture> image =
        RenderTexture::GetTemporary(static_cast<int>(size.x), static_cast<int>(size.y), RenderTexture::kUsualDepthBits,
                                    RenderTextureFormat::Default, SamplesOf(camera));
    shot.viewport = {0, 0, 1, 1};
    DevelopInto(shot, *image);
    TellDrawn(&camera);
    RunCommandBuffers(camera, CameraEvent::BeforeImageEffects, image);
    std::vector<CameraCallbacks*> takers;
    std::ranges::copy_if(callbacks, std::back_inserter(takers),
                         [&](CameraCallbacks* hook) { return hook->TakesImage(camera); });
    const Rect outer = std::exchange(screen->viewport, camera.viewport);
    Ptr<RenderTexture> source = image;
    for (size_t i = 0; i < takers.size(); ++i) {
        if (i + 1 == takers.size()) {
            takers[i]->OnRenderImage(camera, *source, nullptr);
            break;
        }
        Ptr<RenderTexture> next = RenderTexture::GetTemporary(image->Width(), image->Height());
        takers[i]->OnRenderImage(camera, *source, next.Get());
        if (source != image) {
            RenderTexture::ReleaseTemporary(source);
        }
        source = next;
    }
    if (takers.empty()) {
        Blit(*image, nullptr);
    }
    RunCommandBuffers(camera, CameraEvent::AfterImageEffects, image);
    RunCommandBuffers(camera, CameraEvent::AfterEverything, image);
    screen->viewport = outer;
    if (source != image) {
        RenderTexture::ReleaseTemporary(source);
    }
    RenderTexture::ReleaseTemporary(image);
}

/// Whether a camera whose image step takes its picture shows, in place of what it sees, a picture that it took earlier
/// and that fills its part of the screen as it stands: what it sees would be drawn only for the step to pass over it.
bool ShowsHeldPictureAsItIs(const Camera& camera) {
    const Ptr<Texture>& held = camera.heldPicture;
    if (!held || camera.CommandBufferCount() > 0) {
        return false;
    }
    return held->Size() == ImageSizeOf(camera);
}

/// Puts the camera's held picture on its part of the screen, as its image step would, without drawing the scene into
/// an image of the screen's size first: that image, and every picture that the scene draws with, stay free.
void ShowHeldPicture(Camera& camera) {
    TellDrawn(&camera);
    const Rect outer = std::exchange(screen->viewport, camera.viewport);
    Blit(*camera.heldPicture, nullptr);
    screen->viewport = outer;
}

/// Draws a camera's collected shot, or collects it for the screen.
void ShootCollected(Camera& camera, Shot shot, const std::vector<CameraCallbacks*>& callbacks,
                    std::vector<Shot>& shots) {
    if (camera.targetTexture) {
        DevelopInto(shot, *camera.targetTexture);
        TellDrawn(&camera);
        return;
    }
    const bool takesImage =
        std::ranges::any_of(callbacks, [&](CameraCallbacks* hook) { return hook->TakesImage(camera); });
    if (takesImage && ShowsHeldPictureAsItIs(camera)) {
        ShowHeldPicture(camera);
        return;
    }
    // A multisampled picture is drawn into a texture and resolved onto the screen.
    if (takesImage || camera.CommandBufferCount() > 0 || SamplesOf(camera) > 1) {
        ShootThroughImage(camera, std::move(shot), callbacks);
        return;
    }
    shot.camera = callbacks.empty() ? nullptr : &camera;
    shots.push_back(std::move(shot));
}

/// Whether a camera's shot may be collected before the cameras beneath it are drawn: no hook of its own joins in it.
bool CollectsAhead(const Camera& camera) {
    return camera.Callbacks().empty();
}

/// Whether a camera's picture, collected, hides every camera drawn onto the screen before it: collected ahead, drawn
/// straight onto the whole screen over depth of its own, and holding something that hides its whole viewport.
bool HidesScreen(const Camera& camera, const Shot& shot) {
    constexpr Rect kWhole{0, 0, 1, 1};
    return shot.list.HidesBeneath() && CollectsAhead(camera) && !camera.targetTexture && camera.viewport == kWhole &&
           camera.clear != CameraClear::Nothing && camera.CommandBufferCount() == 0 && SamplesOf(camera) == 1;
}

/// Collects and draws a camera with its hooks; whether its picture hides every camera before it.
bool ShootCamera(Camera& camera, std::vector<Shot>& shots) {
    const std::vector<CameraCallbacks*> callbacks = camera.Callbacks();
    for (CameraCallbacks* hook : callbacks) {
        hook->OnCameraPreCull(camera);
    }
    Shot shot = ShotOf(camera);
    shot.background.a = 1;
    for (CameraCallbacks* hook : callbacks) {
        hook->OnCameraPreRender(camera);
    }
    const bool hides = HidesScreen(camera, shot);
    ShootCollected(camera, std::move(shot), callbacks, shots);
    return hides;
}

/// What hid everything beneath it in the latest picture of the screen: the overlays, or a camera's shot. The next
/// picture looks there first. Only then is anything collected out of the drawing order, so that a screen that nothing
/// covers collects its cameras and overlays as it always did: what is collected first takes its place in the atlases
/// first.
struct CoverSeen {
    bool overlays = false;
    Ref<Camera> camera;
    /// Whether a camera beneath the cover was left out.
    bool hid = false;
};
Global<CoverSeen> lastCover;
/// Whether the picture being drawn is the first to leave out what a cover hides.
Global<bool> coverBegins;
/// Asked for by `LetGoOfWhatTheNextPictureDoesNotRead`.
Global<bool> letGoBeforeDrawing;

/// The screen's picture seen from the top down, where the latest picture was covered: the overlays, or the shots of
/// the cameras from the top down to the one that covered it.
struct ScreenFromTheTop {
    std::optional<Shot> overlays;
    /// A camera's shot, by its place in the drawing order, when it was collected ahead.
    std::vector<std::optional<Shot>> collected;
    /// The cameras before this place that draw onto the screen are hidden.
    size_t hiddenBelow = 0;
};

ScreenFromTheTop LookFromTheTop(const std::vector<Ref<Camera>>& cameras) {
    ScreenFromTheTop top;
    top.collected.resize(cameras.size());
    if (lastCover->overlays) {
        top.overlays.emplace(Collect(FlatProjection(Screen::Size()), nullptr));
        top.hiddenBelow = top.overlays->list.HidesBeneath() ? cameras.size() : 0;
        return top;
    }
    if (!lastCover->camera) {
        return top;
    }
    for (size_t i = cameras.size(); i-- > 0;) {
        const Camera* camera = cameras[i].Get();
        // A camera that draws into a texture hides nothing and is hidden by nothing: what draws its texture shows it.
        if (!camera || !camera->IsActiveAndEnabled() || camera->targetTexture) {
            continue;
        }
        if (!CollectsAhead(*camera)) {
            break;
        }
        Shot& shot = top.collected[i].emplace(ShotOf(*camera));
        shot.background.a = 1;
        if (HidesScreen(*camera, shot)) {
            top.hiddenBelow = i;
            break;
        }
        if (camera == lastCover->camera.Get()) {
            break;
        }
    }
    return top;
}

void TellCovered(Camera& camera) {
    for (CameraCallbacks* callbacks : camera.Callbacks()) {
        callbacks->OnCameraCovered(camera);
    }
}

/// Lets go, before a picture is drawn, of the GPU copies of what its shots do not read, and of the pooled targets that
/// nothing has taken: the pictures that it brings in then do not come beside those of what it no longer draws.
void LetGoOfWhatTheShotsDoNotRead(const std::vector<Shot>& shots) {
    RenderTexture::FreeIdleTemporaries();
    DrawPass reader(Rect{0, 0, 1, 1});
    std::vector<Texture*> read;
    for (const Shot& shot : shots) {
        std::ranges::copy(reader.TexturesRead(shot.list), std::back_inserter(read));
    }
    Texture::ReleaseGpuCopiesNotIn(read);
}

/// In the first picture of a screen that hides everything beneath it, which only its overlays' collection shows, the
/// shots beneath are left out as those of later pictures are.
void LeaveOutWhatTheOverlaysHide(std::vector<Shot>& shots) {
    for (const Shot& shot : shots) {
        TellDrawn(shot.camera);
    }
    shots.clear();
    // Only the blits of the shots left out pinned their pictures.
    RenderTexture::UnpinAll();
}

/// Draws the cameras that draw into textures, and collects the others and the overlays. A camera that something
/// drawn after it hides over the whole screen is left out.
std::vector<Shot> ShootScreen(Vec2 size) {
    *statistics = {};
    queuedDraws->collected.clear();
    RenderTexture::AgeTemporaries();
    std::vector<Shot> shots;
    const ScreenInProgress outer = std::exchange(*screen, {&shots, size, {0, 0, 1, 1}});
    const std::vector<Ref<Camera>> cameras = Camera::AllCameras();
    ScreenFromTheTop top = LookFromTheTop(cameras);
    CoverSeen seen;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Ref<Camera>& camera = cameras[i];
        // A hook of an earlier camera may have turned this one off, as a map camera's is when it is first set up.
        if (!camera || !camera->IsActiveAndEnabled()) {
            continue;
        }
        if (i < top.hiddenBelow && !camera->targetTexture) {
            seen.hid = true;
            Guarded([&] { TellCovered(*camera); }, "Camera");
        } else if (std::optional<Shot>& collected = top.collected[i]) {
            seen.camera = HidesScreen(*camera, *collected) ? camera : seen.camera;
            Guarded([&] { ShootCollected(*camera, std::move(*collected), {}, shots); }, "Camera");
        } else {
            Guarded([&] { seen.camera = ShootCamera(*camera, shots) ? camera : seen.camera; }, "Camera");
        }
    }
    *screen = outer;
    queuedDraws->waiting.clear();
    Shot overlays = top.overlays ? std::move(*top.overlays) : Shot{Collect(FlatProjection(Screen::Size()), nullptr)};
    seen.overlays = overlays.list.HidesBeneath();
    // Otherwise that picture would hold the pictures of both screens at once, the highest memory of a change of screen.
    bool letGo = std::exchange(*letGoBeforeDrawing, false);
    if (seen.overlays && !shots.empty()) {
        LeaveOutWhatTheOverlaysHide(shots);
        seen.hid = true;
        letGo = true;
    }
    *coverBegins = seen.hid && !lastCover->hid;
    *lastCover = seen;
    shots.push_back(std::move(overlays));
    if (letGo) {
        LetGoOfWhatTheShotsDoNotRead(shots);
    }
    return shots;
}

/// Once a cover first hides what lies beneath it, the pictures that only the hidden cameras drew show nothing until it
/// goes: their GPU copies go, as a screen that settles lets go of what it does not draw, rather than stay beside the
/// pictures of the screen on top, which would hold both screens' at once. What comes back when the cover goes is
/// made again as it is drawn.
void LetGoOfWhatACoverHides(int picture) {
    if (!std::exchange(*coverBegins, false)) {
        return;
    }
    Texture::ReleaseGpuCopiesUndrawnSincePicture(picture);
    RenderTexture::FreeTemporariesIdleFor(1);
}

/// What the screen's next picture is drawn from: each camera's shot, or the picture that it holds, and the overlays'.
/// The global values are left out: they are the held cameras' pipeline's, and what else is drawn reads its own
/// materials.
ScreenSources ScreenSource() {
    Fingerprint print;
    print.Add(Screen::Size());
    const std::vector<Ref<Camera>> cameras = Camera::AllCameras();
    ScreenFromTheTop top = LookFromTheTop(cameras);
    bool timed = false;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Ref<Camera>& camera = cameras[i];
        // What a hidden camera sees does not show.
        if (!camera || !camera->IsActiveAndEnabled() || (i < top.hiddenBelow && !camera->targetTexture)) {
            continue;
        }
        print.Add(camera.Get());
        if (const Ptr<Texture>& held = camera->heldPicture) {
            print.Add(held->Revision());
            print.Add(camera->viewport);
            continue;
        }
        const Shot shot = top.collected[i] ? std::move(*top.collected[i]) : ShotOf(*camera);
        AddShot(print, shot);
        print.Add(camera->targetTexture.Get());
        // A camera's hooks may draw what its shot does not show.
        timed = timed || !camera->Callbacks().empty() || FollowsTime(shot);
    }
    const Shot overlays =
        top.overlays ? std::move(*top.overlays) : Shot{Collect(FlatProjection(Screen::Size()), nullptr)};
    AddShot(print, overlays);
    timed = timed || FollowsTime(overlays);
    ScreenSources sources{.apartFromTime = print.Value()};
    if (timed) {
        print.Add(Time::FrameCount());
    }
    sources.whole = print.Value();
    return sources;
}

/// Draws the shots into `area` of a framebuffer of `size`, or only within `limit` of it, over what it holds.
void DevelopScreen(const std::vector<Shot>& shots, Vec2 size, const Rect& area,
                   const std::optional<Rect>& limit = std::nullopt) {
    DrawPass whole(Rect::FromMinMax({}, size), limit);
    whole.ClearColor(Color::Black());
    if (std::ranges::count(shots, CameraClear::Nothing, &Shot::clear) > 0) {
        whole.ClearDepth();
    }
    for (const Shot& shot : shots) {
        Develop(shot, area, limit);
        TellDrawn(shot.camera);
    }
    RenderTexture::UnpinAll();
}

/// What the shots draw into a picture of `size`, to be compared with the picture before.
PictureSketch SketchOf(const std::vector<Shot>& shots, glm::ivec2 size) {
    Fingerprint globals;
    globals.AddBlock(&Shader::Globals());
    globals.Add(InvertCulling());
    PictureSketch sketch(size, GpuContext::Id());
    const Rect whole = sketch.Whole();
    for (const Shot& shot : shots) {
        Fingerprint header;
        header.Add(shot.clear);
        header.Add(shot.background);
        // A camera that moves moves every triangle it shows, however little.
        header.Add(shot.list.ViewProjection());
        header.AddBlock(shot.properties.get());
        sketch.Add(shot.list, ViewportIn(shot, whole), header.Value(), globals.Value(),
                   shot.camera != nullptr || FollowsTime(shot));
    }
    return sketch;
}

/// A picture of the screen that is kept from one drawing to the next, so that the next draws again only what
/// changed: the capture's, and a window's while only part of its picture changes.
struct KeptPicture {
    Ptr<RenderTexture> texture;
    PictureSketch sketch;

    /// Makes the texture at that size, or keeps it; the area of it to draw, the whole of it unless it holds the
    /// picture that its sketch tells.
    Rect Prepare(glm::ivec2 size, const PictureSketch& next) {
        if (!texture || texture->Width() != size.x || texture->Height() != size.y) {
            texture = New<RenderTexture>(size.x, size.y);
        }
        return texture->HoldsPicture() ? next.ChangedSince(sketch) : next.Whole();
    }

    /// Draws the part of the shots that changed into the texture; that part.
    Rect Draw(const std::vector<Shot>& shots, PictureSketch next) {
        const Rect whole = next.Whole();
        const Rect changed = Prepare(glm::ivec2(whole.Size()), next);
        statistics->redrawnShare = changed.width * changed.height / (whole.width * whole.height);
        texture->BeginDrawing();
        DevelopScreen(shots, whole.Size(), whole, changed == whole ? std::nullopt : std::optional(changed));
        texture->EndDrawing();
        sketch = std::move(next);
        return changed;
    }
};
Global<KeptPicture> windowPicture;
/// What the window's own buffer holds, where the window keeps it from one picture to the next.
Global<PictureSketch> windowBuffer;

/// The screen is read back through a kept picture, and into pixels kept from one capture to the next: a screen's
/// picture is megabytes.
struct CaptureTarget {
    KeptPicture picture;
    Bitmap pixels;
};
Global<CaptureTarget> captureTarget;
/// A window draws straight onto its own picture while all of it changes, and lets go of the kept one after this many.
constexpr int kWindowPicturesBeforeLettingGo = 60;
Global<int> windowPicturesDrawnWhole;

/// Draws into a window's buffer that holds its last picture, over it, only where the next one changed; the part of the
/// window drawn.
Rect DrawIntoKeptWindowBuffer(const std::vector<Shot>& shots, Vec2 windowSize, const Rect& area, PictureSketch next) {
    const Rect whole = next.Whole();
    const Rect changed = next.ChangedSince(*windowBuffer);
    // A drawing cut short leaves the buffer holding neither picture.
    *windowBuffer = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Rect drawn = Rect::FromMinMax({}, windowSize);
    if (changed == whole) {
        DevelopScreen(shots, windowSize, area);
    } else {
        drawn = {area.x + changed.x, area.y + changed.y, changed.width, changed.height};
        DevelopScreen(shots, windowSize, area, drawn);
    }
    statistics->redrawnShare = changed.width * changed.height / (whole.width * whole.height);
    *windowBuffer = std::move(next);
    return drawn;
}

/// Draws into a window whose picture is not kept from one frame to the next. While only part of the picture changes,
/// as a list that scrolls under a screen that stands still, the picture is drawn into a texture that is kept, only
/// where it changed, and copied onto the window.
void DrawIntoSwappedWindow(const std::vector<Shot>& shots, Vec2 windowSize, const Rect& area, PictureSketch next) {
    KeptPicture& kept = *windowPicture;
    if (next.ChangedSince(kept.sketch) == next.Whole()) {
        kept.sketch = std::move(next);
        if (kept.texture && ++*windowPicturesDrawnWhole > kWindowPicturesBeforeLettingGo) {
            kept.texture = nullptr;
        }
        // Drawn straight onto the window, the kept texture no longer holds the picture that its sketch tells.
        if (kept.texture) {
            kept.texture->ReleaseGpuMemory();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        DevelopScreen(shots, windowSize, area);
        statistics->redrawnShare = 1;
        return;
    }
    *windowPicturesDrawnWhole = 0;
    kept.Draw(shots, std::move(next));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawPass(Rect::FromMinMax({}, windowSize)).ClearColor(Color::Black());
    kept.texture->CopyOnto(glm::ivec2(glm::round(area.Min())));
}

} // namespace

void SetInvertCulling(bool inverted) {
    *cullingInverted = inverted;
}

bool InvertCulling() {
    return *cullingInverted;
}

bool IsAvailable() {
    return GpuContext::Id() != 0;
}

void DrawMesh(Ptr<Mesh> mesh, const Mat4& matrix, Ptr<Material> material, int layer, const Camera* camera,
              Ptr<PropertyBlock> properties) {
    if (mesh && camera) {
        queuedDraws->waiting.push_back(
            {std::move(mesh), matrix, std::move(material), layer, camera, std::move(properties)});
    }
}

std::vector<Mat4> PendingMeshDraws(const Camera& camera) {
    std::vector<Mat4> matrices;
    for (const QueuedDraw& draw : queuedDraws->waiting) {
        if (draw.camera == &camera) {
            matrices.push_back(draw.matrix);
        }
    }
    return matrices;
}

std::vector<Ptr<Mesh>> PendingMeshes(const Camera& camera) {
    std::vector<Ptr<Mesh>> meshes;
    for (const QueuedDraw& draw : queuedDraws->waiting) {
        if (draw.camera == &camera) {
            meshes.push_back(draw.mesh);
        }
    }
    return meshes;
}

bool OpenOffscreen() {
    return GpuContext::OpenOffscreen();
}

std::string DeviceName() {
    return IsAvailable() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

std::string DeviceVendor() {
    return IsAvailable() ? reinterpret_cast<const char*>(glGetString(GL_VENDOR)) : "";
}

std::string DeviceVersion() {
    return IsAvailable() ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : "";
}

Rect DrawToWindow(Vec2 windowSize, const Rect& area, bool keepsPicture) {
    const std::vector<Shot> shots = ShootScreen(area.Size());
    const glm::ivec2 size = glm::max(glm::ivec2(1), glm::ivec2(glm::round(area.Size())));
    PictureSketch next = SketchOf(shots, size);
    Rect drawn = Rect::FromMinMax({}, windowSize);
    if (keepsPicture) {
        // The texture that a window without a kept buffer would draw through is not needed.
        windowPicture->texture = nullptr;
        drawn = DrawIntoKeptWindowBuffer(shots, windowSize, area, std::move(next));
        statistics->shownShare = drawn.width * drawn.height / (windowSize.x * windowSize.y);
    } else {
        DrawIntoSwappedWindow(shots, windowSize, area, std::move(next));
    }
    LetGoOfWhatACoverHides((*picturesDrawn)++);
    return drawn;
}

void ForgetWindowPicture() {
    *windowBuffer = {};
}

const Bitmap& CaptureScreen(float scale) {
    if (!OpenOffscreen()) {
        throw std::runtime_error("Cannot draw without a window: EGL offers no surfaceless OpenGL ES 3 context");
    }
    const int width = RoundToInt(Screen::Size().x * scale);
    const int height = RoundToInt(Screen::Size().y * scale);
    const std::vector<Shot> shots = ShootScreen(Vec2(width, height));
    const Rect changed = captureTarget->picture.Draw(shots, SketchOf(shots, {width, height}));
    LetGoOfWhatACoverHides((*picturesDrawn)++);
    // The pixels hold the picture before, but for what changed.
    captureTarget->picture.texture->ReadPixels(captureTarget->pixels, changed);
    return captureTarget->pixels;
}

bool Screenshot(const Files::Path& file, float scale) {
    return Files::WriteUnflushed(file, CaptureScreen(scale).EncodePng());
}

void DrawToTexture(const Camera& camera, RenderTexture& target) {
    if (!IsAvailable()) {
        return;
    }
    const Shot shot = ShotOf(camera);
    if (!camera.keepsUnchangedPicture) {
        DevelopInto(shot, target);
        return;
    }
    const uint64_t source = SourceOf(shot, target);
    if (source != target.PictureSource()) {
        DevelopInto(shot, target);
        target.SetPictureSource(source);
    }
}

void Blit(Texture& source, RenderTexture* target, const Material* material) {
    if (!IsAvailable()) {
        return;
    }
    constexpr Rect kWhole{0, 0, 1, 1};
    Shot shot{DrawList(FlatProjection(kWhole.Size())), kWhole, CameraClear::Color, Color::Clear()};
    std::vector<Vertex> quad;
    AppendQuad(quad, kWhole, kWhole);
    if (target) {
        shot.list.AddQuads({&source, material}, quad);
        DevelopInto(shot, *target);
        return;
    }
    if (!screen->shots) {
        throw std::logic_error("A blit to the screen outside a camera's image step");
    }
    shot.properties = std::make_unique<PropertyBlock>(Shader::Globals());
    RenderTexture::PinUntilDrawn(Ptr<Texture>(&source));
    for (const auto& [name, value] : shot.properties->Entries()) {
        if (const auto* texture = std::get_if<Ptr<Texture>>(&value)) {
            RenderTexture::PinUntilDrawn(*texture);
        }
    }
    shot.list.AddQuads({&source, material, shot.properties.get()}, quad);
    shot.viewport = screen->viewport;
    // The picture stands for its camera's whole drawing, which cleared the depth of what earlier cameras drew: tested
    // against it, the picture would be hidden wherever those drew something nearer.
    shot.clear = CameraClear::Depth;
    screen->shots->push_back(std::move(shot));
}

void Blit(Texture& source, RenderTexture& target, const Material* material) {
    Blit(source, &target, material);
}

void HoldFrames(bool held) {
    // While the picture is held nothing is drawn, so the pool's free textures would never age out of it.
    if (held && !std::exchange(*framesHeld, held)) {
        RenderTexture::FreeIdleTemporaries();
    }
    *framesHeld = held;
}

bool FramesHeld() {
    return *framesHeld;
}

bool ScreenChanged(uint64_t& shown) {
    if (!*framesHeld) {
        shown = 0;
        return true;
    }
    const uint64_t source = ScreenSource().whole;
    return std::exchange(shown, source) != source;
}

bool ScreenChanged(ScreenSources& shown, bool timeDue) {
    if (!*framesHeld) {
        shown = {};
        return true;
    }
    const ScreenSources now = ScreenSource();
    if (timeDue ? now.whole == shown.whole : now.apartFromTime == shown.apartFromTime) {
        return false;
    }
    shown = now;
    return true;
}

void LetGoOfWhatTheNextPictureDoesNotRead() {
    *letGoBeforeDrawing = true;
}

int PicturesDrawn() {
    return *picturesDrawn;
}

DrawStatistics Statistics() {
    return *statistics;
}

} // namespace velmora::Graphics
