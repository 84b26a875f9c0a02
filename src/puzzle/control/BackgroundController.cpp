/*
 * Chooses the level's picture and shows it on two renderers: one behind the board and one over it,
 * whose alpha covers or uncovers the board. Setup takes the override, the softened room or the
 * painted default and leaves the cover opaque. FitBackground sizes both renderers from the sprite
 * on the back one, so it has an effect only after Setup. FadeForeground changes the cover alone,
 * one fade at a time. The softened room's texture is kept for the next level until ReleasePicture
 * gives it back.
 */
#include "puzzle/control/BackgroundController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/control/GameController.h"
#include "services/Hooks.h"

namespace velmora {
namespace {

// A tenth more than the camera sees, in width and in height.
constexpr float kOverscan = 1.1f;
constexpr const char* kDefaultPicture = "world_map/region01_gameboard_bg_texture";
/// The room's picture is drawn into one of a quarter of its size through the first, which blurs it, and then through
/// the second, which blurs it again and washes it towards the panels' cream: two small drawings, at a level's start.
constexpr const char* kBlurMaterial = "puzzle/game_screen/room_backdrop_blur";
constexpr const char* kWashMaterial = "puzzle/game_screen/room_backdrop_wash";
constexpr int kShrink = 4;
constexpr int kSmallestSide = 8;

} // namespace

void BackgroundController::AddListener() {
    GameController::OnSetGrayScreenOverlayActive() += Bind(this, &BackgroundController::OnSetGrayScreenOverlayActive);
}

void BackgroundController::Setup(const std::string& overrideTexturePath) {
    // A negative mix means that it has not been read yet. It must be read before the overlay call
    // below writes to the renderer, and once only: a later reading could take the gray screen's
    // 0.73 for the default.
    if (_defaultColorMix < 0) {
        _defaultColorMix = backgroundRendererFront->ColorMixRatio();
    }
    OnSetGrayScreenOverlayActive(false);

    Ptr<Sprite> picture =
        overrideTexturePath.empty() ? SoftenedRoomPicture() : Assets::Load<Sprite>(overrideTexturePath);
    // Catches an override that fails to load as well as a missing room picture.
    if (!picture) {
        picture = Assets::Load<Sprite>(kDefaultPicture);
    }
    backgroundRendererFront->SetSprite(picture);
    foregroundRenderer->SetSprite(picture);

    // A fade still running from before would go on changing the alpha set on the next line.
    _fade.Stop();
    foregroundRenderer->SetAlpha(1);
    EnableForeground();
}

Ptr<Sprite> BackgroundController::SoftenedRoomPicture() {
    const Ptr<RenderTexture> room = Hooks().leftRoomPicture();
    if (!room) {
        // From one level straight into the next the home stays hidden, and the room that the player left is the same.
        return _softenedRoom ? New<Sprite>(_softenedRoom) : nullptr;
    }
    if (!Graphics::IsAvailable()) {
        return nullptr;
    }
    const Ptr<Material> blur = Assets::Load<Material>(kBlurMaterial);
    const Ptr<Material> wash = Assets::Load<Material>(kWashMaterial);
    if (!blur || !wash) {
        return nullptr;
    }
    // A room of 1920 by 1080 gives 480 by 270. A side of 20 would give 5 and is raised to 8, so a
    // tiny picture never ends up with a side of zero.
    const int width = std::max(room->Width() / kShrink, kSmallestSide);
    const int height = std::max(room->Height() / kShrink, kSmallestSide);
    _softenedRoom = New<RenderTexture>(width, height, 0);
    _softenedRoom->SetName("SoftenedRoom");
    // The first pass needs a texture of its own, since a drawing cannot read the texture that it
    // writes. It is of no use after the second pass and goes back at once.
    const Ptr<RenderTexture> blurred = RenderTexture::GetTemporary(width, height);
    Graphics::Blit(*room, *blurred, blur.Get());
    Graphics::Blit(*blurred, *_softenedRoom, wash.Get());
    RenderTexture::ReleaseTemporary(blurred);
    return New<Sprite>(_softenedRoom);
}

void BackgroundController::ReleasePicture() {
    // Both renderers let go of the sprite before its texture's memory is released, so neither is
    // left drawing it.
    backgroundRendererFront->SetSprite(nullptr);
    foregroundRenderer->SetSprite(nullptr);
    if (_softenedRoom) {
        _softenedRoom->ReleaseGpuMemory();
        _softenedRoom = nullptr;
    }
}

void BackgroundController::FitBackground() {
    const Ref<Camera> camera = GameController::Instance().MainCamera();
    const Ptr<Sprite> picture = backgroundRendererFront->GetSprite();
    if (!camera || !picture) {
        return;
    }
    // The pictures lie at z = 0, so -eye.z is the camera's distance from them. The larger stretch
    // keeps the proportions and leaves no gap: for a view of 16 by 9 and a picture of 10 by 10,
    // the stretches are 1.76 and 0.99, and the size becomes 17.6 by 17.6.
    const Vec3 eye = camera->GetTransform()->Position();
    const Vec2 stretch = camera->ViewSizeAt(-eye.z) * kOverscan / picture->Size();
    const Vec2 size = picture->Size() * std::max(stretch.x, stretch.y);
    for (const Ref<MeshRenderer>& renderer : {backgroundRendererFront, foregroundRenderer}) {
        renderer->GetTransform()->SetLocalScale({size, 1});
        renderer->GetTransform()->SetPosition({eye.x, eye.y, 0});
    }
}

void BackgroundController::OnSetGrayScreenOverlayActive(bool active) {
    // Before the first Setup there is no default to return to, and -1 would be written as the mix.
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
    // When the component is inactive no fade starts, and the cover keeps the alpha that it had.
    if (IsActiveAndEnabled()) {
        _fade = StartCoroutine(FadeForegroundRoutine(fadeIn));
    }
}

Routine BackgroundController::FadeForegroundRoutine(bool fadeIn) {
    // An earlier fade-in may have switched the cover off.
    EnableForeground();
    // Unscaled time keeps the fade going while the game's time is slowed or stopped. Fading in,
    // 0.125 of the 0.5 seconds gives a progress of 0.25 and an alpha of 0.75.
    for (float elapsed = 0; elapsed < kFadeDuration; elapsed += Time::UnscaledDeltaTime()) {
        const float progress = elapsed / kFadeDuration;
        foregroundRenderer->SetAlpha(fadeIn ? 1 - progress : progress);
        co_yield NextFrame();
    }
    // The loop ends without drawing a progress of 1, so the final alpha is set here exactly.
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
