#pragma once

#include "engine/assets/Node.h"
#include "tools/pack/sound/Score.h"

#include <map>

namespace velmora {

/// Reads `<Voice>` and `<Sound>` elements; docs/content/sound.md has the format. Faults are ContentErrors.
class SoundLibrary {
public:
    void AddVoice(const Ptr<Node>& voice);

    /// The score points at this library's voices.
    Score ReadScore(const Node& sound) const;
    /// A text that changes whenever the sound or a voice that it plays does.
    std::string Fingerprint(const Node& sound) const;

private:
    struct Entry {
        Voice voice;
        Ptr<Node> node;
    };

    const Entry& VoiceOf(const Node& play) const;

    std::map<std::string, Entry> _voices;
};

} // namespace velmora
