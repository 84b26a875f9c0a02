#pragma once

#include "engine/graphics/CommandBuffer.h"

namespace velmora {

class RenderCamera;

/// A command buffer with the camera event at which it runs, known by its name.
struct CmdBuffer {
    Ptr<CommandBuffer> commandBuffer;
    CameraEvent cameraEvent = CameraEvent::BeforeImageEffects;
    std::string name;
};

/// The named command buffers that the room renderer keeps on every one of its cameras, in the order added.
class CommandBufferQueue {
public:
    const std::vector<CmdBuffer>& CommandBuffers() const { return _commandBuffers; }

    /// Replaces a buffer of the same name.
    void AddCommandBuffer(CmdBuffer buffer);
    void RemoveCommandBuffer(const std::string& name);
    void Clear();
    /// Every render camera, inactive ones too.
    void ApplyToCameras();
    void ApplyToCamera(RenderCamera* camera);
    /// Takes every command buffer off the camera, also those that came from elsewhere.
    void RemoveFromCamera(RenderCamera* camera);
    void RemoveFromCameras();

private:
    std::vector<CmdBuffer> _commandBuffers;
};

} // namespace velmora
