#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Plays a video file. This build has no decoder, since the game's videos are switched off: a player prepares at
/// once, shows nothing, and reaches the end of its clip on the frame after it starts, so that whatever waits for
/// the end goes on.
class VideoPlayer : public Component {
    DESCRIBED(VideoPlayer, Component)
public:
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Prepare() { _prepared = true; }
    bool IsPrepared() const { return _prepared; }
    void Play();
    bool IsPlaying() const { return _playing; }

    /// The end of the clip.
    BoundEvent<> loopPointReached;

private:
    void Update() override;

    std::string _url;
    bool _playOnAwake = false;
    bool _prepared = false;
    bool _playing = false;
};

} // namespace velmora
