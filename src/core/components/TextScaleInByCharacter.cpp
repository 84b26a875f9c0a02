/*
 * Starts a coroutine that, frame by frame, has the text build its mesh afresh and then moves the
 * vertices of each character towards or away from the middle of the text, by the scale that its
 * progress gives.
 */
#include "core/components/TextScaleInByCharacter.h"

#include "core/extensions/VectorExtensions.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"

namespace velmora {

void TextScaleInByCharacter::Play() {
    StartCoroutine(PlayAnimation());
}

Routine TextScaleInByCharacter::PlayAnimation() {
    const auto count = static_cast<float>(_text->CharacterCount());
    if (count < 1) {
        co_return;
    }
    // With 5 characters, 0.2 each and an offset of -0.1, this is -0.4 + 1 = 0.6: the last one
    // starts at 0.4 and takes 0.2.
    const float duration = std::max(0.f, _charAnimationOffset * (count - 1) + _charAnimationDuration * count);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        UpdateCharacters(elapsed);
        co_yield WaitForEndOfFrame();
    }
    // The loop ends without drawing the moment `duration` itself, so this pass shows the final
    // state.
    UpdateCharacters(duration);
}

void TextScaleInByCharacter::UpdateCharacters(float time) {
    // Each pass must start from unscaled vertices, or it would scale what the last pass had
    // already scaled.
    _text->ForceMeshUpdate();
    TextMesh& mesh = _text->GetTextMesh();
    std::vector<Vec3> positions;
    for (const Vertex& vertex : mesh.Vertices()) {
        positions.push_back(vertex.position);
    }
    const Vec2 center = Vector2Utils::Average(positions);

    for (int i = 0, count = _text->CharacterCount(); i < count; ++i) {
        const float start = static_cast<float>(i) * (_charAnimationDuration + _charAnimationOffset);
        // Without a duration a character jumps from 0 to 1 at its start, which also avoids a
        // division by zero.
        const float progress =
            _charAnimationDuration > 0 ? Clamp01((time - start) / _charAnimationDuration) : time >= start;
        const float scale = _scale.Evaluate(progress);
        for (Vertex& vertex : mesh.CharacterVertices(i)) {
            // Unclamped, so a curve that rises above 1 makes the character overshoot its full
            // size.
            vertex.position = Vec3(LerpUnclamped(center, Vec2(vertex.position), scale), 0);
        }
    }
}

DESCRIBE(TextScaleInByCharacter) {
    FIELD(_text);
    FIELD(_scale);
    FIELD(_charAnimationDuration);
    FIELD(_charAnimationOffset);
    HANDLER(Play);
}

} // namespace velmora
