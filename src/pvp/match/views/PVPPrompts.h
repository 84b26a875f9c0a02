#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class CountdownLabel;
class FontController;
class Image;
class RawImage;
class RoomThumbnailView;

/// Takes the player into the match's room, fetching it first when it is not on the device (the list of rooms shows
/// its progress meanwhile). Without a match the room's entry opens the search.
void EnterMatchRoom();

/// The daily announcement of the day's match room, with the time a match lasts and the day's currency.
class PVPPopupView : public Component {
    DESCRIBED(PVPPopupView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPPopupDialog";

    static void Present();
    void Configure();
    void EnterButtonPressed();
    void CloseButtonPressed();

private:
    Ref<CountdownLabel> _countdownLabel;
    Ref<FontController> _titleText;
    Ref<Image> _currencyImage;
    Ref<RoomThumbnailView> _roomThumbnailView;
};

/// The warning that the match ends soon, over a picture of the player's match room.
class PVPTimeWarningDialogView : public Component {
    DESCRIBED(PVPTimeWarningDialogView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPTimeWarningDialog";
    static constexpr char kRenderTextureKey[] = "PVPTimeWarningDialog";

    static void Present();
    void Configure();
    void OnPlayButtonPressed();
    void OnOKButtonPressed();

private:
    void OnDestroy() override;
    Routine RoomPicture();

    Ref<CountdownLabel> _timerText;
    Ref<GameObject> _playButton;
    Ref<GameObject> _okButton;
    Ref<GameObject> _closeButton;
    Ref<RawImage> _roomBackgroundImage;
};

/// Every cell of the match room is done: how long the match still runs before it is judged.
class PVPRoomCompleteView : public Component {
    DESCRIBED(PVPRoomCompleteView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPRoomCompleteView";

    /// A missing callback does nothing.
    static void Present(Action<> onViewDismiss);
    void Configure();
    void OnOKButtonPressed();

private:
    Ref<CountdownLabel> _timerText;
};

/// After a match's results: an offer to enter the next match room, which waits through its download and then enters
/// by itself.
class PVPNextMatchPromptDialog : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PVPNextMatchPromptDialog, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPNextMatchPromptDialog";
    static constexpr char kNetworkErrorDialog[] = "app/Dialogs/NetworkErrorDialog";

    /// A missing callback does nothing.
    static void Present(Action<> onViewDismiss = {});
    void OnEnterButtonPressed();
    void OnCloseButtonPressed();
    void Invoke() override { OnCloseButtonPressed(); }
    bool Downloading() const { return _progress.IsRunning(); }

private:
    void OnDestroy() override { _progress.Stop(); }
    Routine DownloadProgress();

    Ref<FontController> _enterButtonText;
    Routine _progress;
    bool _showConnectionErrorDialog = false;
};

} // namespace velmora
