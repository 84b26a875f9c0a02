/*
 * Records drawing commands and later replays them in order on a camera's picture. The recording
 * methods only append to the list, so names are resolved when Execute runs and a texture must have
 * been got by then. Temporaries live in one map shared by all command buffers, which lets one
 * buffer get a texture and another, run later, blit from it or release it.
 */
#include "engine/graphics/CommandBuffer.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"

namespace velmora {
namespace {

constexpr int kSmallestSide = 8;

/// The temporaries that the buffers hold between their commands, by name.
Global<std::map<std::string, Ptr<RenderTexture>, std::less<>>> held;

// Returns an owning pointer, so the texture outlives a change to the map or to the camera's
// picture during a blit; null when nothing is held by that name.
Ptr<RenderTexture> Find(std::string_view id, const Ptr<RenderTexture>& cameraTarget) {
    if (id == CommandBuffer::kCameraTarget) {
        return cameraTarget;
    }
    const auto found = held->find(id);
    return found == held->end() ? nullptr : found->second;
}

} // namespace

void CommandBuffer::GetTemporaryTexture(std::string id, float scale, int depthBits) {
    _commands.push_back({.kind = Kind::Get, .first = std::move(id), .value = scale, .depthBits = depthBits});
}

void CommandBuffer::ReleaseTemporaryTexture(std::string id) {
    _commands.push_back({.kind = Kind::Release, .first = std::move(id)});
}

void CommandBuffer::Blit(std::string source, std::string target, Ptr<Material> material) {
    _commands.push_back(
        {.kind = Kind::Blit, .first = std::move(source), .second = std::move(target), .material = std::move(material)});
}

void CommandBuffer::SetGlobalFloat(std::string property, float value) {
    _commands.push_back({.kind = Kind::SetFloat, .first = std::move(property), .value = value});
}

void CommandBuffer::Execute(Ptr<RenderTexture>& cameraTarget) const {
    for (const Command& command : _commands) {
        switch (command.kind) {
        case Kind::Get: {
            // Sizes are rounded down and then raised to the minimum: a 100 by 50 picture at scale
            // 0.1 gives 10 by 8, not 10 by 5.
            const Vec2 size = glm::max(Vec2(kSmallestSide), glm::floor(cameraTarget->Size() * command.value));
            Ptr<RenderTexture>& texture = (*held)[command.first];
            // Getting a name that is already held gives back its earlier texture first, so
            // repeated frames do not pile up textures.
            if (texture) {
                RenderTexture::ReleaseTemporary(texture);
            }
            texture =
                RenderTexture::GetTemporary(static_cast<int>(size.x), static_cast<int>(size.y), command.depthBits);
            Shader::Globals().SetTexture(command.first, texture);
            break;
        }
        case Kind::Release:
            if (const auto found = held->find(command.first); found != held->end()) {
                RenderTexture::ReleaseTemporary(found->second);
                held->erase(found);
            }
            break;
        case Kind::Blit: {
            const Ptr<RenderTexture> source = Find(command.first, cameraTarget);
            const Ptr<RenderTexture> target = Find(command.second, cameraTarget);
            if (!source || !target) {
                Log::Warning("The command buffer \"{0}\" blits from or to a texture that it does not hold", name);
                // Only this command is skipped; the rest of the list still runs.
                break;
            }
            if (source != target) {
                Graphics::Blit(*source, *target, command.material.Get());
                break;
            }
            // Drawing a texture into itself goes through a second one, which then stands in its place.
            const Ptr<RenderTexture> spare =
                RenderTexture::GetTemporary(target->Width(), target->Height(), target->DepthBits());
            Graphics::Blit(*source, *spare, command.material.Get());
            if (target == cameraTarget) {
                // The caller's pointer now names the spare, saving a copy back; later commands,
                // and the caller, must use that pointer and not one saved earlier.
                RenderTexture::ReleaseTemporary(cameraTarget);
                cameraTarget = spare;
            } else {
                // A held temporary is copied back instead, because the map and the global texture
                // of its name still refer to the same object.
                Graphics::Blit(*spare, *target);
                RenderTexture::ReleaseTemporary(spare);
            }
            break;
        }
        case Kind::SetFloat: Shader::Globals().SetFloat(command.first, command.value); break;
        }
    }
}

} // namespace velmora
