#include "home/rooms/RoomSnapshotter.h"

#include "engine/app/Application.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/rooms/SceneTransitionFader.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/device/DeviceUtils.h"
#include "services/screen/RenderTextureManager.h"

#include <map>
#include <set>

namespace velmora {

namespace {

/// The picture's size, as a tablet sees the room, and the shape of the picture on a room list's card.
constexpr int kSnapshotWidth = 800;
constexpr int kSnapshotHeight = 600;
constexpr float kCardAspect = 1.67f;

/// The rooms whose cells have changed since their picture was last taken.
Global<std::set<int64_t>> _stale;
/// How many visits are under way.
Global<int> _visits;
/// The snapshot files being written, a room each. Packing a picture of 800x600 takes most of a tenth of a second,
/// which a room change would otherwise spend on the main thread as the room leaves.
Global<std::map<int64_t, Ptr<Task<>>>> _writing;

/// Waits until the room's snapshot file, if one is being written, is whole.
void FinishWriting(int64_t expansionId) {
    const auto found = _writing->find(expansionId);
    if (found == _writing->end()) {
        return;
    }
    found->second->Wait();
    _writing->erase(found);
}

/// The camera as it was before the picture, whatever happens between.
class HeldPose {
public:
    explicit HeldPose(Camera& camera)
        : _camera(camera),
          _position(camera.GetTransform()->Position()),
          _rotation(camera.GetTransform()->Rotation()),
          _fieldOfView(camera.fieldOfView),
          _aspect(camera.AspectOverride()) {}
    ~HeldPose() {
        _camera.GetTransform()->SetPosition(_position);
        _camera.GetTransform()->SetRotation(_rotation);
        _camera.fieldOfView = _fieldOfView;
        _camera.SetAspectOverride(_aspect);
    }
    HeldPose(const HeldPose&) = delete;
    HeldPose& operator=(const HeldPose&) = delete;

private:
    Camera& _camera;
    Vec3 _position;
    Quat _rotation;
    float _fieldOfView;
    std::optional<float> _aspect;
};

} // namespace

void RoomSnapshotter::RenderToTexture(const Ref<Camera>& camera, const Ptr<RenderTexture>& texture) {
    const Rect viewport = camera->viewport;
    camera->viewport = {0, 0, 1, 1};
    CoreRenderer::RenderToTexture(*camera, texture);
    camera->viewport = viewport;
}

void RoomSnapshotter::RenderHomeCameraLandscape(const Ptr<RenderTexture>& texture) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !home->GetHomeCamera() || !texture || texture->Height() <= 0) {
        return;
    }
    HomeCamera& rig = home->GetHomeCameraRig();
    Camera& camera = *rig.camera;
    const HeldPose held(camera);
    // The camera stands where a screen on its side frames the room whole, and draws in the picture's own shape, so
    // that an upright screen's camera neither squeezes nor stretches the room.
    if (rig.cameraController) {
        const CameraTarget& whole = rig.cameraController->LandscapeCameraTarget();
        camera.GetTransform()->SetPosition(whole.position);
        camera.GetTransform()->SetRotation(EulerRotation(whole.rotation));
        camera.fieldOfView = whole.fov;
    }
    camera.SetAspect(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    RenderToTexture(rig.camera, texture);
}

Routine RoomSnapshotter::HalfCameraPictureOfRoom(int64_t expansionId, std::string textureKey, Ref<RawImage> image) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !home->GetHomeCamera()) {
        co_return;
    }
    const Rect pixels = home->GetHomeCamera()->PixelRect();
    const RenderTexConfig config(std::max(static_cast<int>(pixels.width) / 2, 1),
                                 std::max(static_cast<int>(pixels.height) / 2, 1), DepthBufferPrecision::TwentyFour,
                                 RenderTextureFormat::ARGB32, 1, false);
    const Ptr<RenderTexture> texture = RenderTextureManager::Instance().GetRenderTexture(textureKey, config);
    co_yield NextFrame();
    const Ptr<RoomTransitionFader> fader = New<RoomTransitionFader>();
    co_yield fader->SwitchExpansionIfNecessary(expansionId);
    const Ref<HomeController> now = HomeController::Instance();
    if (now && now->GetHomeCamera() && texture) {
        RenderToTexture(now->GetHomeCamera(), texture);
        if (image) {
            image->SetTexture(texture);
            image->GetGameObject()->SetActive(true);
        }
    }
    co_yield fader->ReturnToExpansionIfNecessary();
}

Routine RoomSnapshotter::PictureOfRoomAway(int64_t expansionId) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !Graphics::IsAvailable() || home->ActiveExpansionID() == expansionId ||
        !home->Downloads().ExpansionAssetsLoaded(expansionId) || Files::Exists(PathForExpansionSnapshot(expansionId))) {
        co_return;
    }
    const Ptr<RoomTransitionFader> fader = New<RoomTransitionFader>();
    co_yield fader->SwitchExpansionIfNecessary(expansionId);
    const float start = Time::RealTime();
    const auto built = [expansionId] {
        const Ref<HomeController> now = HomeController::Instance();
        return now && now->ActiveExpansionID() == expansionId && now->Loaded() && !now->Loading();
    };
    while (!built() && Time::RealTime() - start < RoomTransitionFader::kSwitchTimeOut) {
        co_yield NextFrame();
    }
    if (built()) {
        RenewActiveRoomSnapshot();
    }
    co_yield fader->ReturnToExpansionIfNecessary();
}

void RoomSnapshotter::TakeExpansionCompleteSnapshot() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        _stale->insert(home->ActiveExpansionID());
    }
}

RoomSnapshotter::Visit::Visit() {
    ++*_visits;
}

RoomSnapshotter::Visit::~Visit() {
    --*_visits;
}

void RoomSnapshotter::RenewActiveRoomSnapshot() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !home->Loaded() || !Graphics::IsAvailable() || *_visits > 0) {
        return;
    }
    const int64_t room = home->ActiveExpansionID();
    HomeCamera& rig = home->GetHomeCameraRig();
    if (room <= 0 || !rig.camera || (!_stale->contains(room) && Files::Exists(PathForExpansionSnapshot(room)))) {
        return;
    }
    const Ptr<RenderTexture> picture = New<RenderTexture>(kSnapshotWidth, kSnapshotHeight);
    {
        Camera& camera = *rig.camera;
        const HeldPose held(camera);
        // However the screen is held and wherever the player has dragged the room, the picture shows it whole.
        if (rig.cameraController) {
            const CameraTarget& whole = rig.cameraController->LandscapeCameraTarget();
            camera.GetTransform()->SetPosition(whole.position);
            camera.GetTransform()->SetRotation(EulerRotation(whole.rotation));
            camera.fieldOfView = whole.fov;
        }
        camera.SetAspect(static_cast<float>(kSnapshotWidth) / kSnapshotHeight);
        RenderToTexture(rig.camera, picture);
    }
    SaveSnapshotToDisk(picture);
    _stale->erase(room);
}

void RoomSnapshotter::SaveSnapshotToDisk(const Ptr<RenderTexture>& renderTexture) {
    const Ref<HomeController> home = HomeController::Instance();
    const int64_t room = home ? home->ActiveExpansionID() : 0;
    const Files::Path path = PathForExpansionSnapshot(room);
    (*_writing)[room] = RunTask([pixels = renderTexture->Pixels(), path] {
        const Bytes file = pixels.EncodePngRgb();
        if (const std::error_code error = Files::TryWrite(path, file)) {
            Log::Warning("SaveSnapshotToDisk - Encountered an error writing {0}: {1}", path.string(), error.message());
            return;
        }
        Log::Info("SaveSnapshotToDisk - Wrote {0}: {1}B", path.string(), file.size());
    });
}

Files::Path RoomSnapshotter::PathForExpansionSnapshot(int64_t expansionId) {
    FinishWriting(expansionId);
    return Format("{0}/roomSnapshot{1}.png", Application::DataPath().string(), expansionId);
}

Ptr<Sprite> RoomSnapshotter::LoadSnapshotSprite(int64_t expansionId) {
    const std::optional<Bytes> file = Files::Read(PathForExpansionSnapshot(expansionId));
    const Ptr<Texture> texture = file ? Texture::Decode(*file) : nullptr;
    if (!texture) {
        return nullptr;
    }
    // The card is wider than the picture: its middle band, without most of the ceiling and the floor at the front.
    const float width = static_cast<float>(texture->Width());
    const float height = std::min(static_cast<float>(texture->Height()), width / kCardAspect);
    const Rect band{0, (static_cast<float>(texture->Height()) - height) / 2, width, height};
    return New<Sprite>(texture, band);
}

} // namespace velmora
