#pragma once

#include "engine/graphics/RenderTexture.h"

#include <map>

namespace velmora {

enum class DepthBufferPrecision { Zero = 0, Sixteen = 16, TwentyFour = 24 };

struct RenderTexConfig {
    /// A low-end device gets no anti-aliasing, whatever `aaLevel` asks for.
    RenderTexConfig(int width, int height, DepthBufferPrecision depthPrecision, RenderTextureFormat format, int aaLevel,
                    bool generateMipmap);

    int width;
    int height;
    DepthBufferPrecision depthPrecision;
    RenderTextureFormat textureFormat;
    int antiAliasingLevel;
    bool generateMipmap;
};

/// Shares off-screen pictures by key, such as that of a room between the camera that draws it and the result screen.
class RenderTextureManager {
public:
    static RenderTextureManager& Instance();

    /// The key's texture. When it has none, one is made from `config` or else from the last one given for the key;
    /// absent when there is neither.
    Ptr<RenderTexture> GetRenderTexture(const std::string& key, const std::optional<RenderTexConfig>& config = {});
    void ReleaseRenderTexture(const std::string& key);

private:
    std::map<std::string, RenderTexConfig> _configMap;
    std::map<std::string, Ptr<RenderTexture>> _textureMap;
};

} // namespace velmora
