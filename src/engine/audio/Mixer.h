#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Ptr.h"

#include <mutex>

namespace velmora {

/// Adds up the playing sounds for the audio device. Sources give it nothing until a device is open.
class Mixer {
public:
    /// Every clip is 16-bit stereo at this rate.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    static constexpr size_t kBytesPerFrame = kChannels * sizeof(int16_t);

    using VoiceId = uint64_t;

    struct Voice {
        /// Left and right in turn. `owner` keeps them alive.
        ByteView samples;
        Ptr<Object> owner;
        /// In frames. The voice is silent until its delay has run out.
        size_t position = 0;
        size_t delay = 0;
        float volume = 1;
        bool loop = false;
    };

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    ~Mixer();

    static Mixer& Instance();

    /// With no device to be had, logs why and leaves the game silent.
    void OpenDevice();
    bool HasDevice() const { return _device != 0; }
    void SetPaused(bool paused) const;

    VoiceId Start(Voice voice);
    /// These do nothing to a voice that has ended. Stopping fades over a few milliseconds, to avoid a click.
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);

    /// Fills the buffer with the next frames. The device's thread calls it.
    void Mix(std::span<float> output);

private:
    struct Channel {
        VoiceId id;
        Voice voice;
        /// Follows the volume gradually.
        float gain;
        bool stopping = false;
        bool ended = false;
    };

    static void MixChannel(Channel& channel, std::span<float> output);
    template <class Change>
    void ChangeChannel(VoiceId id, Change change);

    std::mutex _mutex;
    std::vector<Channel> _channels;
    VoiceId _lastId = 0;
    uint32_t _device = 0;
};

} // namespace velmora
