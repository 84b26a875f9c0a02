/*
 * Counts the light map cameras alive in one shared atomic, raised by the base constructor and
 * lowered by the destructor, so LiveCount never searches a scene.
 */
#include "render/pipeline/RoomMapCameras.h"

#include <atomic>

namespace velmora {
namespace {

std::atomic<int> liveLightMapCameras = 0;

} // namespace

ILightMapCamera::ILightMapCamera() {
    liveLightMapCameras.fetch_add(1, std::memory_order_relaxed);
}

ILightMapCamera::~ILightMapCamera() {
    liveLightMapCameras.fetch_sub(1, std::memory_order_relaxed);
}

int ILightMapCamera::LiveCount() {
    return liveLightMapCameras.load(std::memory_order_relaxed);
}

} // namespace velmora
