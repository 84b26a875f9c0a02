/*
 * Hides all five options, remembers the one for the tile's colour, and leaves showing it to
 * FixedUpdate. SetColor only stores the choice; FixedUpdate compares that object with the public
 * isActive flag and switches it when the two differ. Start takes the colour from a parent tile if
 * there is one.
 */
#include "puzzle/board/views/TileColorBehaviour.h"

#include "core/extensions/ListExtensions.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"

namespace velmora {

void TileColorBehaviour::SetColor(TileColor color) {
    HideOptions();
    // Colour number 1 gives index 0, which is color1.
    _chosenReference = GetValueOrDefault(Options(), ColorNumber(color) - 1);
    if (!_chosenReference) {
        Destroy(Ref<Component>(this));
    }
}

void TileColorBehaviour::Start() {
    HideOptions();
    if (const auto view = GetComponentInParent<TileBehaviour>()) {
        SetColor(view->tile->GetColor());
    }
}

void TileColorBehaviour::FixedUpdate() {
    if (_chosenReference && _chosenReference->ActiveSelf() != isActive) {
        _chosenReference->SetActive(isActive);
    }
}

void TileColorBehaviour::HideOptions() const {
    for (const Ref<GameObject>& option : Options()) {
        if (option) {
            option->SetActive(false);
        }
    }
}

DESCRIBE(TileColorBehaviour) {
    FIELD(isActive);
    OPTIONAL_FIELD(color1);
    OPTIONAL_FIELD(color2);
    OPTIONAL_FIELD(color3);
    OPTIONAL_FIELD(color4);
    OPTIONAL_FIELD(color5);
}

} // namespace velmora
