#include "engine/graphics/Graphics.h"

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/gl/DrawPass.h"
#include "engine/graphics/gl/GpuContext.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace velmora::Graphics {
namespace {

constexpr float kOverlayDepthRange = 10000;

Global<DrawStatistics> statistics;

/// The screen is read back through one texture, kept while the size stays.
/// Kept from one capture to the next: a screen's picture is megabytes.
struct CaptureTarget {
    Ptr<RenderTexture> texture;
    Bitmap pixels;
};
Global<CaptureTarget> captureTarget;

/// One camera's part of a picture. Shots are all collected before a target is bound, because a renderer may itself
/// draw into a texture.
struct Shot {
    DrawList list;
    Rect viewport{0, 0, 1, 1};
    CameraClear clear = CameraClear::Depth;
    Color background;
};

DrawList Collect(const Mat4& viewProjection, const Camera* camera) {
    DrawList list(viewProjection, camera);
    for (Renderer* renderer : RenderersInDrawOrder(camera)) {
        Guarded([&] { renderer->Draw(list); }, "Draw");
        list.CloseScopes();
    }
    return list;
}

Shot ShotOf(const Camera& camera) {
    return {Collect(camera.ProjectionMatrix() * camera.ViewMatrix(), &camera), camera.viewport, camera.clear,
            camera.backgroundColor};
}

Mat4 FlatProjection(Vec2 size) {
    return glm::ortho(0.f, size.x, 0.f, size.y, -kOverlayDepthRange, kOverlayDepthRange);
}

void Develop(const Shot& shot, const Rect& area) {
    DrawPass pass(Rect::FromMinMax(area.Min() + shot.viewport.Min() * area.Size(),
                                   area.Min() + shot.viewport.Max() * area.Size()));
    if (shot.clear == CameraClear::Color) {
        pass.ClearColor(shot.background);
    }
    if (shot.clear != CameraClear::Nothing) {
        pass.ClearDepthLater();
    }
    pass.Draw(shot.list);
    statistics->drawCalls += pass.Statistics().drawCalls;
    statistics->triangles += pass.Statistics().triangles;
}

void DevelopInto(const Shot& shot, RenderTexture& target) {
    target.BeginDrawing();
    Develop(shot, Rect::FromMinMax({}, target.Size()));
    target.EndDrawing();
}

/// Draws the cameras that have a target texture, and collects the others and the overlays.
std::vector<Shot> ShootScreen() {
    *statistics = {};
    std::vector<Shot> shots;
    for (const Ref<Camera>& camera : Camera::AllCameras()) {
        if (camera->targetTexture) {
            camera->Render();
        } else {
            shots.push_back(ShotOf(*camera));
            shots.back().background.a = 1;
        }
    }
    shots.push_back({Collect(FlatProjection(Screen::Size()), nullptr)});
    return shots;
}

void DevelopScreen(const std::vector<Shot>& shots, Vec2 size, const Rect& area) {
    DrawPass whole(Rect::FromMinMax({}, size));
    whole.ClearColor(Color::Black());
    if (std::ranges::count(shots, CameraClear::Nothing, &Shot::clear) > 0) {
        whole.ClearDepth();
    }
    for (const Shot& shot : shots) {
        Develop(shot, area);
    }
}

} // namespace

bool IsAvailable() {
    return GpuContext::Id() != 0;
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

void DrawToWindow(Vec2 windowSize, const Rect& area) {
    const std::vector<Shot> shots = ShootScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DevelopScreen(shots, windowSize, area);
}

const Bitmap& CaptureScreen(float scale) {
    if (!OpenOffscreen()) {
        throw std::runtime_error("Cannot draw without a window: EGL offers no surfaceless OpenGL ES 3 context");
    }
    const std::vector<Shot> shots = ShootScreen();
    const int width = RoundToInt(Screen::Size().x * scale);
    const int height = RoundToInt(Screen::Size().y * scale);
    Ptr<RenderTexture>& target = captureTarget->texture;
    if (!target || target->Width() != width || target->Height() != height) {
        target = New<RenderTexture>(width, height);
    }
    target->BeginDrawing();
    DevelopScreen(shots, target->Size(), Rect::FromMinMax({}, target->Size()));
    target->EndDrawing();
    target->ReadPixels(captureTarget->pixels);
    return captureTarget->pixels;
}

bool Screenshot(const Files::Path& file, float scale) {
    return Files::WriteUnflushed(file, CaptureScreen(scale).EncodePng());
}

void DrawToTexture(const Camera& camera, RenderTexture& target) {
    if (IsAvailable()) {
        DevelopInto(ShotOf(camera), target);
    }
}

void Blit(Texture& source, RenderTexture& target, const Material* material) {
    if (!IsAvailable()) {
        return;
    }
    constexpr Rect kWhole{0, 0, 1, 1};
    Shot shot{DrawList(FlatProjection(kWhole.Size())), kWhole, CameraClear::Color, Color::Clear()};
    std::vector<Vertex> quad;
    AppendQuad(quad, kWhole, kWhole);
    shot.list.AddQuads({&source, material}, quad);
    DevelopInto(shot, target);
}

DrawStatistics Statistics() {
    return *statistics;
}

} // namespace velmora::Graphics
