#pragma once

#include "engine/assets/Assets.h"

namespace velmora {

/// A sound in the mixer's format. Its samples stay in the package, so loading one reads nothing.
class AudioClip : public Object {
public:
    static constexpr std::string_view kKind = "sound";
    static Ptr<AudioClip> Load(const AssetSource& source);

    /// A path as it is; a bare name such as "sfx_pop.wav" lives at "sound/sfx/sfx_pop/sfx_pop.wav".
    static std::string PathOf(std::string_view name);

    explicit AudioClip(AssetSource source);
    ~AudioClip() override;

    std::string Name() const { return _source.Name(); }
    ByteView Samples() const { return _source.bytes; }
    /// In seconds.
    float Length() const;

private:
    AssetSource _source;
};

} // namespace velmora
