/*
 * Measures the note's bubble and hand once as laid out, then corrects both every frame from those
 * resting values.
 */
#include "hud/NoteClearOfHUDButtons.h"

#include "engine/canvas/RectTransform.h"
#include "hud/HUDNote.h"

namespace velmora {

void NoteClearOfHUDButtons::LateUpdate() {
    // Tried again each frame until the note has a width above 0.
    if (_fullWidth <= 0) {
        const Ref<Transform> note = GetTransform()->Find("Note");
        auto* rect = note ? dynamic_cast<RectTransform*>(note.Get()) : nullptr;
        if (!rect) {
            return;
        }
        _fullWidth = rect->Width();
        _restX = rect->AnchoredPosition().x;
        if (const Ref<Transform> hand = GetTransform()->Find("Hand")) {
            if (auto* handRect = dynamic_cast<RectTransform*>(hand.Get())) {
                _handRest = handRect->AnchoredPosition();
            }
        }
    }
    KeepHandClearOfRailIcons(GetGameObject(), _handRest);
    // The play button is considered only when the step for the rail icons answers true.
    if (KeepNoteClearOfRailIcons(GetGameObject(), _fullWidth, _restX)) {
        KeepNoteClearOfPlayButton(GetGameObject());
    }
}

DESCRIBE(NoteClearOfHUDButtons) {}

} // namespace velmora
