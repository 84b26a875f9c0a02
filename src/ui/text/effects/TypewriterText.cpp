/*
 * Replays a label's text from a cached copy, one longer prefix at a time, in a coroutine. Start
 * and ResetEffect take the text into the cache and blank the label; Play then starts the
 * coroutine, and Stop ends it. Pausing leaves the coroutine alive and polling, so it goes on from
 * the same cursor.
 */
#include "ui/text/effects/TypewriterText.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Unicode.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

/// Never inside a character or a tag, half of which would show as rubbish.
std::vector<size_t> CursorPositions(std::string_view text) {
    std::vector<size_t> positions = Unicode::GraphemeBoundaries(text);
    // A position is dropped when the nearest bracket before it opens and the nearest at or after
    // it closes, so a tag appears whole in one step.
    std::erase_if(positions, [text](size_t position) {
        const size_t before = text.substr(0, position).find_last_of("<>");
        const size_t after = text.find_first_of("<>", position);
        return before != text.npos && after != text.npos && text[before] == '<' && text[after] == '>';
    });
    return positions;
}

} // namespace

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
    const std::vector<size_t> boundaries = CursorPositions(_cacheString);
    // The last boundary is left to the line after the loop: "abc" shows 0, 1 and 2 characters,
    // each with a delay, then all 3 without an OnPlaying call.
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
