#pragma once

#include "hud/HUDView.h"

namespace velmora {

/// The home's one note of a tutorial, held in `note`: made over the HUD from `T::kTemplatePath` the first time it is
/// asked for (or again once its HUD has gone), readied by `configure(note, hud)`, and shown; null with no home or no
/// template.
template <class T, class Configure>
Ref<T> ShowHUDNote(Ref<T>& note, Configure configure) {
    if (!note) {
        const Ref<HUDView> hud = HUDView::AtHome();
        note = hud ? hud->LoadHUDPrefab<T>(T::kTemplatePath) : nullptr;
        if (!note) {
            return nullptr;
        }
        configure(*note, hud);
    }
    note->GetGameObject()->SetActive(true);
    return note;
}

/// The same, for a note that its `Config` readies with the HUD alone.
template <class T>
Ref<T> ShowHUDNote(Ref<T>& note) {
    return ShowHUDNote(note, [](T& made, const Ref<HUDView>& hud) { made.Config(hud); });
}

} // namespace velmora
