#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// Reveals the text of its object's FontController one character at a time.
class TypewriterText : public Component {
    DESCRIBED(TypewriterText, Component)

public:
    bool IsPause() const { return _isPaused; }
    void SetIsPause(bool paused) { _isPaused = paused; }
    /// Stays true at the end, so playing again takes a Stop or a ResetEffect first.
    bool IsPlaying() const { return _isPlaying; }

    void Play();
    void Stop();
    void SkipToEnd();
    /// Takes the label's text as the one to reveal, and empties the label.
    void ResetEffect();

    bool CanAutoPlay = false;
    float DelayPerCharacter = 0.2f;
    Action<> OnComplete;
    /// With the number of characters shown.
    Action<int> OnPlaying;

protected:
    void Start() override;

private:
    Routine Reveal();

    bool _isPaused = false;
    bool _isPlaying = false;
    std::string _cacheString;
    Ref<FontController> _text;
    Routine _reveal;
};

} // namespace velmora
