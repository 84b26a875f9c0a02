#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace velmora {

class DrawList;
class Texture;

/// What a picture drew, triangle by triangle, kept beside the picture so that the next picture into the same target
/// draws again only the area where the two can differ. A pixel outside it meets the same triangles in the same order,
/// over the same clear, in both, and so keeps its colour: a chat whose list alone moves redraws the list.
class PictureSketch {
public:
    PictureSketch() = default;
    /// A picture of that size, in pixels, drawn with the context numbered so.
    PictureSketch(glm::ivec2 size, uint64_t context) : _size(size), _context(context) {}

    /// A list drawn into `viewport`, in the picture's pixels, after the clear that `header` tells: a camera's shot or
    /// the overlays'. `globals` stands for the global values, which a shader of a batch's own may read.
    /// `changesWhole` for one whose picture moves with the time, or that hooks draw beside.
    void Add(const DrawList& list, const Rect& viewport, uint64_t header, uint64_t globals, bool changesWhole);

    /// The pixels, whole ones, where this picture can differ from `last`: all of them when the two cannot be
    /// compared, none when they draw the same. Asked while the textures that this picture draws with are alive.
    Rect ChangedSince(const PictureSketch& last) const;
    Rect Whole() const { return {0, 0, static_cast<float>(_size.x), static_cast<float>(_size.y)}; }

private:
    struct Triangle {
        uint64_t print;
        Rect box;
        /// Where in its texture's pixels drawing it may sample.
        Rect samples;
    };
    /// A batch: how it draws, and its triangles; a mesh's or a shader's own are counted as one that fills `reach`.
    /// The look of one with triangles names its texture but not the texture's pixels, which `revision` tells: a
    /// triangle that samples none of the pixels changed since then draws as it did.
    struct Run {
        uint64_t look;
        Rect reach;
        std::vector<Triangle> triangles;
        const Texture* texture = nullptr;
        uint64_t revision = 0;
    };
    struct Part {
        uint64_t header;
        Rect viewport;
        bool changesWhole;
        std::vector<Run> runs;
    };

    static void AddChange(const Run& run, Rect& changed);
    static void AddChangesBetween(const Run& last, const Run& next, Rect& changed);
    /// The triangles of `next` that sample pixels changed since `last` was drawn; false when that is not known.
    static bool AddTrianglesOnChangedPixels(const Run& last, const Run& next, Rect& changed);
    static void AddChangesBetween(const Part& last, const Part& next, Rect& changed);
    /// The batches between those that the two pictures begin and end with alike.
    static void AddChangesBetweenReordered(std::span<const Run> last, std::span<const Run> next, Rect& changed);

    glm::ivec2 _size{0};
    uint64_t _context = 0;
    std::vector<Part> _parts;
};

} // namespace velmora
