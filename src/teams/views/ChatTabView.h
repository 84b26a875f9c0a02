#pragma once

#include "core/events/VxEvent.h"
#include "engine/scene/Component.h"

namespace velmora {

class ChatMessage;
class FontController;
class InputField;
class ScrollRect;
class TeamMemberJson;
class TeamProfileJson;

/// The team screen's Chat tab: the room's entries over a field to write in, with who is online. During the first-time
/// team flow it shows the demo team's chat with the flow's steps, and it welcomes a player into a first team. Over the
/// entries it holds the team chest's panel while a chest runs or is scheduled.
class ChatTabView : public Component {
    DESCRIBED(ChatTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/chat/ChatTabView";
    static constexpr int kMaxTextLength = 500;
    /// How near the newest entries a reader must be for the list to follow the chat down.
    static constexpr float kFollowDistance = 100;
    /// How often a tab without the chest's panel looks for a chest to show.
    static constexpr float kTeamChestCheckSeconds = 5;

    static Ref<ChatTabView> Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team);
    static bool IsValidText(const std::string& text);
    /// Every open chat rebuilds its list when the filter of bad words is switched, and when an entry is hidden.
    static VxEvent<>& ChatBwfUpdated();
    static VxEvent<>& HiddenMessagesUpdated();
    static void UpdateChatBwfSetting();
    static void UpdateHiddenMessages();

    void SendText();
    void JoinedTeamTapped();
    void FtueNextTapped();
    void HideTeamChestView();
    void Refresh();
    /// What the online strip counts: the player, who is here, at least.
    static int ShownOnlineCount(bool connected, int onlineCount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure(Ptr<TeamProfileJson> team);
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnMemberUpdated(Ptr<TeamMemberJson> member);
    void OnChatUpdated();
    void OnPresenceUpdated();
    void OnSubmit(std::string text);
    void OnScrollChanged(Vec2 position);
    Routine KeepReaderPlace(float fromBottom, float fromTop);
    void RefreshConnection();
    void ConfigureDemo();
    void RefreshFtue();
    Routine DoTeamChestRefresh();
    void ShowTeamChestView();

    Ptr<TeamProfileJson> _team;
    std::vector<Ptr<ChatMessage>> _messages;
    int _lastChatId = 0;
    /// Where the reader was, measured from the bottom of the list.
    float _previousScrollPosition = 0;
    bool _rebuilding = false;
    /// Whether the tab shows the player's own team, whose chest it then watches.
    bool _watchingChest = false;
    /// The text being sent or last sent, so that a second tap does not send it twice; a failed send forgets it.
    std::string _lastSentText;
    Ref<InputField> _messageInput;
    Ref<GameObject> _scrollContent;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _onlineContainer;
    Ref<FontController> _onlineUserText;
    Ref<GameObject> _offlineContainer;
    Ref<GameObject> _ftueContainer;
    Ref<GameObject> _ftueStep1;
    Ref<GameObject> _ftueStep2;
    Ref<GameObject> _ftueStep2ChestOnly;
    Ref<GameObject> _ftueStep4ChestOnly;
    Ref<GameObject> _joinedFirstTeamContainer;
    Ref<GameObject> _teamChestContainer;
};

} // namespace velmora
