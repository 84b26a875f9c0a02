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

/// Lifts the speech bubble of a tutorial's note ("Note" under `pointer`, which stands level with its target) clear of
/// the HUD's play button, with a margin for the button's breathing, and lowers its tail along its side towards the
/// target; lifted higher than its side reaches, the tail hangs from its lower edge and points down instead: beside an
/// icon low on a tablet's rail the bubble would otherwise cover the button. A bubble clear of the button stays level
/// with its target. Call it every frame the note shows: the rails move.
void KeepNoteClearOfPlayButton(const Ref<GameObject>& pointer);

/// Keeps the same bubble, `fullWidth` wide and `restX` from its pointer as its template lays it out, clear of the icons
/// that show on the rails and of the buttons at the foot of the left rail. Level with its pointer, it starts past an
/// icon that stands beside its target in a second column of the target's rail, and narrows to stop short of the icons
/// ahead of it, such as the other rail's on an upright phone; its text wraps to the narrower bubble, which is never
/// narrower than a few words nor than the text's widest word. With nothing beside the target it stands where its
/// template puts it. Where even at its narrowest it would cover an icon, it stands at its full width under its target,
/// or over it, its tail pointing at the target, and answers false: the play button's lift is then no business of its
/// own.
bool KeepNoteClearOfRailIcons(const Ref<GameObject>& pointer, float fullWidth, float restX);

/// Draws the note's hand ("Hand" under `pointer`), which rests `rest` from its pointer as its template lays it out, in
/// towards its target as far as it must to keep clear of the icons beside the target, such as the matches' icon beside
/// the quests' on an upright phone, whose disc the hand's cuff covered.
void KeepHandClearOfRailIcons(const Ref<GameObject>& pointer, Vec2 rest);

/// Keeps the speech bubble of a note over the play button ("Note" under `pointer`, which stands at the button, the
/// bubble `fullWidth` wide and `restY` above it as its template lays it out) clear of the features' panels that stand
/// over the button, such as a match's in its room, which it covered, of the strip of an event's parts, and of
/// the icons of the rails and the room buttons: it rises over the panels and, between rails whose icons reach in,
/// narrows as far as its words allow, or rises on past them. Away from its place over the button its tail would point
/// at something else, and goes: the hand alone points at the button. Answers false where no place on the screen is
/// clear, or while a panel's own tip stands open above the panel where the bubble would cover it: the note then waits.
/// Call it every frame the note shows: the panels come and go with the rooms, and the rails move.
bool KeepNoteOverPlayButtonClear(const Ref<GameObject>& pointer, float fullWidth, float restY);

} // namespace velmora
