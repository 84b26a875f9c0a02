#pragma once

#include "engine/graphics/Vertex.h"

namespace velmora {

/// What a drawer keeps of vertices that it adds to a draw list frame after frame: what it gave and what they became.
/// When it gives the same vertices again, under the same transform, projection and look, they are added as they
/// became instead of being transformed again; when anything differs they are transformed anew and kept in their
/// place, unless they moved since the frame before. The values themselves are compared, bit for bit, so that no change
/// can be missed.
class KeptVertices {
public:
    /// Lets go of what is kept.
    void Clear() { *this = {}; }

private:
    friend class DrawList;

    std::vector<Vertex> _given;
    std::vector<Vertex> _added;
    Mat4 _toWorld{0};
    Mat4 _viewProjection{0};
    Rect _uv;
    Color _tint;
    Shading _shading;
    Vec2 _reachMin{0};
    Vec2 _reachMax{0};
    bool _hasEffects = false;
    bool _allClear = false;
    /// Whether `_toWorld` is the last one given, and whether what is kept was made with it.
    bool _seen = false;
    bool _valid = false;
};

} // namespace velmora
