#include "services/screen/RenderTextureManager.h"

#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Global.h"
#include "services/Hooks.h"

namespace velmora {

namespace {

Global<RenderTextureManager> instance;

Ptr<RenderTexture> CreateTexture(const RenderTexConfig& config) {
    auto texture =
        New<RenderTexture>(config.width, config.height, static_cast<int>(config.depthPrecision), config.textureFormat);
    texture->SetAntiAliasing(config.antiAliasingLevel);
    texture->SetGeneratesMipmaps(config.generateMipmap);
    return texture;
}

} // namespace

RenderTexConfig::RenderTexConfig(int width, int height, DepthBufferPrecision depthPrecision, RenderTextureFormat format,
                                 int aaLevel, bool generateMipmap)
    : width(width),
      height(height),
      depthPrecision(depthPrecision),
      textureFormat(format),
      antiAliasingLevel(Hooks().config().isLowEndDevice ? 1 : aaLevel),
      generateMipmap(generateMipmap) {}

RenderTextureManager& RenderTextureManager::Instance() {
    return *instance;
}

Ptr<RenderTexture> RenderTextureManager::GetRenderTexture(const std::string& key,
                                                          const std::optional<RenderTexConfig>& config) {
    if (Ptr<RenderTexture> texture = GetValueOrDefault(_textureMap, key)) {
        return texture;
    }
    if (config) {
        _configMap.insert_or_assign(key, *config);
    }
    const auto known = _configMap.find(key);
    if (known == _configMap.end()) {
        return nullptr;
    }
    return _textureMap[key] = CreateTexture(known->second);
}

void RenderTextureManager::ReleaseRenderTexture(const std::string& key) {
    if (const auto entry = _textureMap.extract(key)) {
        entry.mapped()->ReleaseGpuMemory();
    }
}

} // namespace velmora
