/*
 * Reveals a label's text piece by piece. ResetEffect takes the text from the label into
 * _cacheString and blanks the label, so it has to run before Play, as Start does. Reveal then
 * writes ever longer prefixes of that copy.
 */
#include "ui/text/TypewriterText.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Unicode.h"
#include "ui/text/FontController.h"

namespace velmora {

void TypewriterText::Start() {
    _text = GetComponent<FontController>();
    if (!_text) {
        Destroy(Ref<Component>(this));
        return;
    }
    ResetEffect();
    if (CanAutoPlay)
        Play();
}

void TypewriterText::Play() {
    if (_isPlaying)
        return;
    _isPaused = false;
    _isPlaying = true;
    _reveal = Reveal();
    StartCoroutine(_reveal);
}

void TypewriterText::Stop() {
    _isPlaying = false;
    std::exchange(_reveal, nullptr).Stop();
}

void TypewriterText::SkipToEnd() {
    // The loop must stop before the full text is written, or its next step would shorten it again.
    // OnComplete is not called on this path.
    Stop();
    _text->SetText(_cacheString);
}

void TypewriterText::ResetEffect() {
    Stop();
    _isPaused = false;
    _cacheString = _text->GetText();
    _text->SetText({});
}

Routine TypewriterText::Reveal() {
    // Cutting at grapheme boundaries keeps multi-byte characters and combined emoji whole. With
    // boundaries 0, 1, 2, 3 the loop shows zero, one and two characters, and the line after it
    // shows all three.
    const std::vector<size_t> boundaries = Unicode::GraphemeBoundaries(_cacheString);
    for (size_t cursor = 0; cursor + 1 < boundaries.size(); ++cursor) {
        while (_isPaused)
            co_yield WaitForFixedUpdate();
        _text->SetText(_cacheString.substr(0, boundaries[cursor]));
        OnPlaying.InvokeIfSet(static_cast<int>(cursor));
        co_yield WaitForSeconds(DelayPerCharacter);
    }
    _text->SetText(_cacheString);
    OnComplete.InvokeIfSet();
}

DESCRIBE(TypewriterText) {
    FIELD(CanAutoPlay);
    FIELD(DelayPerCharacter);
    PROPERTY(IsPause);
    HANDLER(Play);
    HANDLER(Stop);
    HANDLER(SkipToEnd);
    HANDLER(ResetEffect);
}

} // namespace velmora
