#pragma once

#include "engine/core/Math.h"
#include "render/pipeline/CommandBufferQueue.h"

namespace velmora {

class Camera;
class DepthReplacementObjectManager;
class PostEffect;
class RenderCamera;
class RenderStats;
class RenderTexture;
class Shader;

/// The camera side of the room renderer: what every render camera does round its drawing, the pause that freezes
/// the rooms on a captured picture, the command buffers kept on the cameras, and the depth-normals pass.
class CoreRenderer {
public:
    static constexpr std::string_view kDepthShader = "Custom/Velmora/DepthShader";
    static constexpr std::string_view kDepthNormalsTexture = "_CameraDepthNormalsTexture";

    /// Set while something covers the rooms, or a screen holds them paused. Unpausing while a video ad shows is
    /// refused.
    static bool Paused();
    static void SetPaused(bool paused);
    /// Held by a screen that keeps the rooms paused for as long as it stands, such as the room list: a dialog over it
    /// that closes, or a return from another window, unpauses the rooms only once the screen lets go.
    static void HoldPaused(bool held);
    /// The auto-pause deadline passed while it was armed.
    static bool AutoPaused();
    static void SetAutoPaused(bool paused);
    /// Whether the cameras show their pause picture now.
    static bool IsPauseImageShowing() { return Paused() || AutoPaused(); }
    /// Shown by every camera while paused, in place of its own picture.
    static const Ptr<RenderTexture>& OverridePauseTexture();
    static void SetOverridePauseTexture(Ptr<RenderTexture> texture);
    static bool DelayedPausing();
    static void SetDelayedPausing(bool armed);
    static float DelayedPauseTargetTime();
    static void SetDelayedPauseTargetTime(float time);
    static bool SuspendPostEffects();
    static void SetSuspendPostEffects(bool suspend);
    static bool SuspendLightAndShadowMap();
    static void SetSuspendLightAndShadowMap(bool suspend);
    static bool DynamicResolutionEnabled();
    static void SetDynamicResolutionEnabled(bool enabled);
    static bool DynamicResolutionSupported() { return false; }
    static bool DepthObjectsEnabled();
    static bool IsShuttingDown();

    static CommandBufferQueue& CommandBuffers();
    static const Ref<Camera>& DepthNormalsCamera();
    /// Absent, with an exception logged, when the settings name none.
    static Ptr<Shader> DepthNormalsReplacementShader();
    static const Ptr<RenderTexture>& DepthNormalsTexture();
    static RenderStats& GetRenderStats();
    static DepthReplacementObjectManager& DepthObjectManager();
    static const std::vector<Ptr<PostEffect>>& RenderablePostEffects();

    static void OnPreCull(RenderCamera& camera);
    static void OnPreRender(RenderCamera& camera);
    static void OnPostRender(RenderCamera& camera);
    /// In place of the three above, for a frame in which the camera was not drawn, as all of it was hidden.
    static void OnCovered(RenderCamera& camera);
    /// The image effects from source to destination; a null destination is the camera's part of the screen.
    static void OnRenderImage(RenderCamera& camera, RenderTexture& source, RenderTexture* destination);
    /// Draws what the camera sees now into the target, once, whether or not the screen shows its paused picture; the
    /// pause and its picture stay as they were.
    static void RenderToTexture(Camera& camera, const Ptr<RenderTexture>& target);

    static void SendRenderStats();
    static void Shutdown();
};

} // namespace velmora
