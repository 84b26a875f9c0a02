#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"

#include <optional>
#include <vector>

namespace velmora {

class ShaderProgram;
class Texture;

/// Sends draw lists to one rectangle of the bound framebuffer.
class DrawPass {
public:
    /// `area` is in the framebuffer's pixels; so is `limit`, outside which nothing is cleared or drawn.
    explicit DrawPass(const Rect& area, const std::optional<Rect>& limit = std::nullopt);

    void ClearColor(Color color);
    void ClearDepth();
    /// Put off until a batch needs depth or stencil, which flat scenes never do.
    void ClearDepthLater() { _depthIsStale = true; }
    void Draw(const DrawList& list);
    /// The pictures that drawing the list reads, in the order of its batches, without drawing it.
    std::vector<Texture*> TexturesRead(const DrawList& list);

    DrawStatistics Statistics() const { return _statistics; }

private:
    void ApplyDepthAndStencil(const DrawList::State& state);
    void DrawBatch(const DrawList::Batch& batch);
    /// Sets the uniforms that the engine supplies for the batch; the program that draws it.
    ShaderProgram& ProgramFor(const DrawList::Batch& batch, std::span<const PropertyBlock* const> blocks);
    /// The framebuffer's pixels within that fraction of the area, and within the limit.
    Rect PixelsWithin(const Rect& fraction) const;
    /// The pixels that the batch may draw to: within its clip and the limit, where its geometry reaches.
    Rect PixelsReached(const DrawList::Batch& batch) const;
    /// The limit holds no pixel.
    bool DrawsNothing() const;
    void Scissor(const Rect& box) const;
    void Count(const DrawList::Batch& batch);

    Rect _area;
    std::optional<Rect> _limit;
    bool _depthIsStale = false;
    /// The uniforms that the engine supplies.
    PropertyBlock _builtIns;
    DrawStatistics _statistics;
};

} // namespace velmora
