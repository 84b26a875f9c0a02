/*
 * Keeps one list of named command buffers and mirrors it onto the render cameras. Each change to
 * the list reapplies it as a whole, so a camera's buffers run in list order within an event.
 */
#include "render/pipeline/CommandBufferQueue.h"

#include "engine/graphics/Camera.h"
#include "render/pipeline/RenderCamera.h"

namespace velmora {

void CommandBufferQueue::AddCommandBuffer(CmdBuffer buffer) {
    // Dropping the old entry first keeps names unique; a replaced buffer moves to the end of the
    // order.
    std::erase_if(_commandBuffers, [&](const CmdBuffer& entry) { return entry.name == buffer.name; });
    _commandBuffers.push_back(std::move(buffer));
    ApplyToCameras();
}

void CommandBufferQueue::RemoveCommandBuffer(const std::string& name) {
    std::erase_if(_commandBuffers, [&](const CmdBuffer& entry) { return entry.name == name; });
    ApplyToCameras();
}

void CommandBufferQueue::Clear() {
    _commandBuffers.clear();
    ApplyToCameras();
}

void CommandBufferQueue::ApplyToCameras() {
    for (RenderCamera* camera : RenderCamera::All()) {
        ApplyToCamera(camera);
    }
}

void CommandBufferQueue::ApplyToCamera(RenderCamera* camera) {
    if (!camera || !camera->GetCamera()) {
        return;
    }
    // Applying starts from an empty camera, so doing it twice does not run a buffer twice.
    RemoveFromCamera(camera);
    for (const CmdBuffer& entry : _commandBuffers) {
        camera->GetCamera()->AddCommandBuffer(entry.cameraEvent, entry.commandBuffer);
    }
}

void CommandBufferQueue::RemoveFromCamera(RenderCamera* camera) {
    if (camera && camera->GetCamera()) {
        camera->GetCamera()->RemoveAllCommandBuffers();
    }
}

void CommandBufferQueue::RemoveFromCameras() {
    for (RenderCamera* camera : RenderCamera::All()) {
        RemoveFromCamera(camera);
    }
}

} // namespace velmora
