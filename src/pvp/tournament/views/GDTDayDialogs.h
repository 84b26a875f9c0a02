#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class ThemedObject;

class CountdownLabel;
class FontController;
class RawImage;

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
    Ref<ThemedObject> _themedObject;
};

/// The warning that today's tournament room closes soon: the day, a picture of the player's room, the time left, and
/// outside the room a button that goes back to it.
class GDTTimeWarningDialogView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTTimeWarningDialogView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTTimeWarningDialog";
    static constexpr char kRenderTextureKey[] = "GDTTimeWarningDialog";

    static void Present();

    void OnOKButtonPressed();
    void OnPlayButtonPressed();
    void Invoke() override { OnOKButtonPressed(); }

private:
    void Configure();
    Routine RoomPicture();
    void OnDestroy() override;

    Ref<FontController> _dayText;
    Ref<CountdownLabel> _timerText;
    Ref<ThemedObject> _themedObject;
    Ref<RawImage> _roomBackgroundImage;
    Ref<GameObject> _playButton;
    Ref<GameObject> _okButton;
    Ref<GameObject> _closeButton;
};

/// Every cell of the tournament's room of the day is done: the day and the time until the judges look at it. It takes
/// the place of the room's completion view in a tournament room.
class GDTRoomCompleteView : public Component {
    DESCRIBED(GDTRoomCompleteView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTRoomCompleteView";

    /// A missing callback does nothing; the home shows its HUD and cells again first.
    static void Present(Action<> onViewDismiss);
    void OnOKButtonPressed();

private:
    void Configure();

    Ref<FontController> _dayText;
    Ref<CountdownLabel> _timerText;
    Ref<ThemedObject> _themedObject;
};

} // namespace velmora
