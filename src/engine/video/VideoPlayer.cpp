#include "engine/video/VideoPlayer.h"

namespace velmora {

void VideoPlayer::Play() {
    _prepared = true;
    _playing = true;
}

void VideoPlayer::Update() {
    if (std::exchange(_playing, false)) {
        loopPointReached.Invoke();
    }
}

DESCRIBE(VideoPlayer) {
    NAMED_FIELD("url", _url);
    NAMED_FIELD("playOnAwake", _playOnAwake);
    OPTIONAL_FIELD(loopPointReached);
}

} // namespace velmora
