#include "engine/audio/Mixer.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <cstring>
#include <dlfcn.h>

namespace velmora {

namespace {

constexpr int kBufferFrames = 1024;
constexpr float kFullScale = 32768;
constexpr float kGainStep = 1 / (0.008f * Mixer::kSampleRate);

Global<Mixer> instance;

/// Leaves ordinary levels alone and bends louder ones below 1, so that a pile of effects does not crackle.
float Limit(float sample) {
    constexpr float kKnee = 0.7f;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

void FillDeviceBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

void IgnoreSoundLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, the library behind SDL's ALSA output prints a dozen lines of its own before SDL
/// gives up on it; SDL's own reason, which the log gives, says all of it. Loading the library first hands SDL the same
/// copy, with its messages silenced.
void SilenceSoundLibrary() {
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(&IgnoreSoundLibraryMessage);
    }
}

} // namespace

Mixer::~Mixer() {
    if (HasDevice()) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer& Mixer::Instance() {
    return *instance;
}

void Mixer::OpenDevice() {
    if (HasDevice()) {
        return;
    }
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = kBufferFrames;
    format.callback = FillDeviceBuffer;
    format.userdata = this;
    SilenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (!HasDevice()) {
        Log::Warning("Playing without sound: {0}", SDL_GetError());
        return;
    }
    SetPaused(false);
}

void Mixer::SetPaused(bool paused) const {
    if (HasDevice()) {
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
    }
}

Mixer::VoiceId Mixer::Start(Voice voice) {
    const std::scoped_lock lock(_mutex);
    // Ended voices are dropped here so that no clip is freed on the device's thread.
    std::erase_if(_channels, [](const Channel& channel) { return channel.ended; });
    const float gain = voice.position == 0 ? voice.volume : 0;
    _channels.push_back({++_lastId, std::move(voice), gain});
    return _lastId;
}

template <class Change>
void Mixer::ChangeChannel(VoiceId id, Change change) {
    const std::scoped_lock lock(_mutex);
    if (auto found = std::ranges::find(_channels, id, &Channel::id); found != _channels.end()) {
        change(*found);
    }
}

void Mixer::Stop(VoiceId id) {
    ChangeChannel(id, [](Channel& channel) {
        channel.stopping = true;
        channel.ended |= channel.voice.delay > 0;
    });
}

void Mixer::SetVolume(VoiceId id, float volume) {
    ChangeChannel(id, [volume](Channel& channel) { channel.voice.volume = volume; });
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    ChangeChannel(id, [loop](Channel& channel) { channel.voice.loop = loop; });
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    const std::scoped_lock lock(_mutex);
    for (Channel& channel : _channels) {
        MixChannel(channel, output);
    }
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::MixChannel(Channel& channel, std::span<float> output) {
    Voice& voice = channel.voice;
    const size_t clipFrames = voice.samples.size() / kBytesPerFrame;
    const size_t outputFrames = output.size() / kChannels;
    const size_t waited = std::min(voice.delay, outputFrames);
    voice.delay -= waited;
    for (size_t frame = waited; frame < outputFrames && !channel.ended; ++frame, ++voice.position) {
        if (voice.loop && voice.position >= clipFrames) {
            voice.position = 0;
        }
        channel.gain = MoveTowards(channel.gain, channel.stopping ? 0 : voice.volume, kGainStep);
        channel.ended = voice.position >= clipFrames || (channel.stopping && channel.gain == 0);
        if (channel.ended) {
            return;
        }
        // A package does not align its entries.
        std::array<int16_t, kChannels> sides{};
        std::memcpy(sides.data(), &voice.samples[voice.position * kBytesPerFrame], kBytesPerFrame);
        for (size_t side = 0; side < kChannels; ++side) {
            output[frame * kChannels + side] += channel.gain * sides[side] / kFullScale;
        }
    }
}

} // namespace velmora
