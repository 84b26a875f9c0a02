#include "puzzle/control/BackgroundController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/control/GameController.h"

namespace velmora {
namespace {

constexpr float kOverscan = 1.1f;

} // namespace

void BackgroundController::AddListener() {
    GameController::OnSetGrayScreenOverlayActive() += Bind(this, &BackgroundController::OnSetGrayScreenOverlayActive);
}

void BackgroundController::Setup(const std::string& overrideTexturePath) {
    if (_defaultColorMix < 0) {
        _defaultColorMix = backgroundRendererFront->ColorMixRatio();
    }
    OnSetGrayScreenOverlayActive(false);

    Ptr<Sprite> picture = overrideTexturePath.empty() ? nullptr : Assets::Load<Sprite>(overrideTexturePath);
    if (!picture) {
        picture = Assets::Load<Sprite>("world_map/region01_gameboard_bg_texture");
    }
    backgroundRendererFront->SetSprite(picture);
    foregroundRenderer->SetSprite(picture);

    _fade.Stop();
    foregroundRenderer->SetAlpha(1);
    EnableForeground();
}

void BackgroundController::ReleasePicture() {
    backgroundRendererFront->SetSprite(nullptr);
    foregroundRenderer->SetSprite(nullptr);
}

void BackgroundController::FitBackground() {
    const Ref<Camera> camera = GameController::Instance().MainCamera();
    const Ptr<Sprite> picture = backgroundRendererFront->GetSprite();
    if (!camera || !picture) {
        return;
    }
    const Vec3 eye = camera->GetTransform()->Position();
    const Vec2 stretch = camera->ViewSizeAt(-eye.z) * kOverscan / picture->Size();
    const Vec2 size = picture->Size() * std::max(stretch.x, stretch.y);
    for (const Ref<MeshRenderer>& renderer : {backgroundRendererFront, foregroundRenderer}) {
        renderer->GetTransform()->SetLocalScale({size, 1});
        renderer->GetTransform()->SetPosition({eye.x, eye.y, 0});
    }
}

void BackgroundController::OnSetGrayScreenOverlayActive(bool active) {
    if (_defaultColorMix < 0) {
        Log::Error("BackgroundController OnSetGrayScreenOverlayActive: backgroundMaterial is null");
        return;
    }
    for (const Ref<MeshRenderer>& renderer : {backgroundRendererFront, foregroundRenderer}) {
        renderer->SetColorMixRatio(active ? kGrayScreenColorMix : _defaultColorMix);
    }
}

void BackgroundController::FadeForeground(bool fadeIn) {
    _fade.Stop();
    if (IsActiveAndEnabled()) {
        _fade = StartCoroutine(FadeForegroundRoutine(fadeIn));
    }
}

Routine BackgroundController::FadeForegroundRoutine(bool fadeIn) {
    EnableForeground();
    for (float elapsed = 0; elapsed < kFadeDuration; elapsed += Time::UnscaledDeltaTime()) {
        const float progress = elapsed / kFadeDuration;
        foregroundRenderer->SetAlpha(fadeIn ? 1 - progress : progress);
        co_yield NextFrame();
    }
    foregroundRenderer->SetAlpha(fadeIn ? 0 : 1);
    if (fadeIn) {
        DisableForeground();
    }
}

void BackgroundController::EnableForeground() {
    foregroundRenderer->SetEnabled(true);
}

void BackgroundController::DisableForeground() {
    foregroundRenderer->SetEnabled(false);
}

DESCRIBE(BackgroundController) {
    FIELD(backgroundRendererFront);
    FIELD(foregroundRenderer);
}

} // namespace velmora
