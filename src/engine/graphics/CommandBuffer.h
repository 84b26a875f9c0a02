#pragma once

#include "engine/core/Object.h"

namespace velmora {

class Material;
class RenderTexture;

/// When a camera runs the command buffers added to it.
NAMED_ENUM(CameraEvent, BeforeForwardOpaque, AfterForwardAlpha, BeforeImageEffects, AfterImageEffects, AfterEverything);

/// A named list of drawing commands that a camera runs at one of its events, every time it draws, until they are
/// removed. Textures are named: "CameraTarget" is the camera's picture so far, and a temporary is also published as
/// a global texture of its name while it is held.
class CommandBuffer : public Object {
public:
    static constexpr std::string_view kCameraTarget = "CameraTarget";

    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

    /// A texture of the camera's picture size times `scale`, at least 8 pixels a side.
    void GetTemporaryTexture(std::string id, float scale = 1, int depthBits = 0);
    void ReleaseTemporaryTexture(std::string id);
    /// Draws the source over the whole target through the material; the same texture may be both.
    void Blit(std::string source, std::string target, Ptr<Material> material = nullptr);
    void SetGlobalFloat(std::string property, float value);
    void Clear() { _commands.clear(); }
    size_t Size() const { return _commands.size(); }

    /// Runs the commands on a camera's picture, which a blit into it may replace.
    void Execute(Ptr<RenderTexture>& cameraTarget) const;

    std::string name;

private:
    enum class Kind { Get, Release, Blit, SetFloat };
    struct Command {
        Kind kind;
        std::string first;
        std::string second;
        Ptr<Material> material;
        float value = 0;
        int depthBits = 0;
    };

    std::vector<Command> _commands;
};

} // namespace velmora
