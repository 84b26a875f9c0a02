#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class TeamProfileJson;

/// Tells the player that a teammate nudged them to play the running contest, with the way to it.
class TeamNudgeNotificationView : public Component {
    DESCRIBED(TeamNudgeNotificationView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamNudgeNotificationDialog";

    static void Present(Ptr<TeamProfileJson> team, int contestId);

    void Configure(Ptr<TeamProfileJson> team, int contestId);
    void OnPlayButtonTapped();
    void OnSettingsButtonTapped();
    void HideDialog();

private:
    /// The player's answer, for the analytics once the dialog has gone.
    void Report() const;

    Ptr<TeamProfileJson> _team;
    int _contestId = 0;
    bool _tappedPlayButton = false;
    Ref<FontController> _messageText;
    Ref<Image> _teamImage;
    Ref<FontController> _teamNameText;
    Ref<FontController> _senderNameText;
    Ref<GameObject> _senderContainer;
    Ref<GameObject> _settingsButtonContainer;
};

} // namespace velmora
