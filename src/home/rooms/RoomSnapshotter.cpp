#include "home/rooms/RoomSnapshotter.h"

#include "engine/app/Application.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "home/HomeController.h"

namespace velmora {

void RoomSnapshotter::RenderToTexture(const Ref<Camera>& camera, const Ptr<RenderTexture>& texture) {
    const Ptr<RenderTexture> target = camera->targetTexture;
    const Rect viewport = camera->viewport;
    camera->viewport = {0, 0, 1, 1};
    camera->targetTexture = texture;
    camera->Render();
    camera->targetTexture = target;
    camera->viewport = viewport;
}

void RoomSnapshotter::SaveSnapshotToDisk(const Ptr<RenderTexture>& renderTexture) {
    const Ref<HomeController> home = HomeController::Instance();
    const Files::Path path = PathForExpansionSnapshot(home ? home->ActiveExpansionID() : 0);
    const Bytes file = renderTexture->Pixels().EncodePngRgb();
    if (const std::error_code error = Files::TryWrite(path, file)) {
        Log::Warning("SaveSnapshotToDisk - Encountered an error writing {0}: {1}", path.string(), error.message());
        return;
    }
    Log::Info("SaveSnapshotToDisk - Wrote {0}: {1}B", path.string(), file.size());
}

Files::Path RoomSnapshotter::PathForExpansionSnapshot(int64_t expansionId) {
    return Format("{0}/roomSnapshot{1}.png", Application::DataPath().string(), expansionId);
}

} // namespace velmora
