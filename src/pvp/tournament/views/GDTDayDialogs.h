#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class CountdownLabel;
class FontController;

/// The day's popup: a new room of the tournament is ready today, with the time until it closes and a button that
/// enters it. It closes by itself when the room does.
class GDTPopupView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTPopupView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTPopupDialog";
    static constexpr char kLocKeyDayHeader[] = "GENERIC:DAY_OF_DAY";

    static void Present();

    void EnterButtonPressed();
    void CloseButtonPressed();
    void Invoke() override { CloseButtonPressed(); }

private:
    void Configure();

    Ref<CountdownLabel> _countdownLabel;
    Ref<FontController> _headerDayText;
};

/// The warning that today's tournament room closes soon: the day, the time left, and outside the room a button that
/// goes back to it.
// TODO(tournament): the picture of the player's room behind the warning (a one-off render of the home camera into the
// texture "GDTTimeWarningDialog").
class GDTTimeWarningDialogView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTTimeWarningDialogView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTTimeWarningDialog";

    static void Present();

    void OnOKButtonPressed();
    void OnPlayButtonPressed();
    void Invoke() override { OnOKButtonPressed(); }

private:
    void Configure();

    Ref<FontController> _dayText;
    Ref<CountdownLabel> _timerText;
    Ref<GameObject> _playButton;
    Ref<GameObject> _okButton;
    Ref<GameObject> _closeButton;
};

} // namespace velmora
