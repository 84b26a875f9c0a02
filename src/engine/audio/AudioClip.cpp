/*
 * Makes a clip from an asset source, turns bare names into paths and derives the length from the
 * byte count.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Format.h"

namespace velmora {

AudioClip::AudioClip(AssetSource source) : _source(std::move(source)) {}

AudioClip::~AudioClip() = default;

Ptr<AudioClip> AudioClip::Load(const AssetSource& source) {
    return New<AudioClip>(source);
}

std::string AudioClip::PathOf(std::string_view name) {
    if (name.find('/') != name.npos) {
        return std::string(name);
    }
    // Without a dot, rfind gives npos, so the whole name serves as the folder too.
    return Concat("sound/sfx/", name.substr(0, name.rfind('.')), "/", name);
}

float AudioClip::Length() const {
    // A frame is 4 bytes, so 176400 bytes last one second; a trailing partial frame is dropped.
    const size_t frames = _source.bytes.size() / Mixer::kBytesPerFrame;
    return static_cast<float>(frames) / Mixer::kSampleRate;
}

} // namespace velmora
