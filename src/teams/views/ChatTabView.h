#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ChatMessage;
class FontController;
class InputField;
class ProfileAvatarView;
class ScrollRect;
class TeamMemberJson;
class TeamProfileJson;
enum class TeamRole : int32_t;

/// The team screen's Chat tab: the room's entries over a field to write in, with who is online. During the first-time
/// team flow it shows the demo team's chat with the flow's steps, and it welcomes a player into a first team.
// TODO(teams): the team chest's panel, the season pass's gifts and mastery shares, once those are built.
class ChatTabView : public Component {
    DESCRIBED(ChatTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/ChatTabView";
    static constexpr int kMaxTextLength = 500;
    /// How near the newest entries a reader must be for the list to follow the chat down.
    static constexpr float kFollowDistance = 100;

    static Ref<ChatTabView> Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team);
    static bool IsValidText(const std::string& text);

    void SendText();
    void JoinedTeamTapped();
    void FtueNextTapped();
    void Refresh();
    /// What the online strip counts: the player, who is here, at least.
    static int ShownOnlineCount(bool connected, int onlineCount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure(Ptr<TeamProfileJson> team);
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnChatUpdated();
    void OnPresenceUpdated();
    void OnSubmit(std::string text);
    void OnScrollChanged(Vec2 position);
    Routine KeepReaderPlace(float fromBottom, float fromTop);
    void RefreshConnection();
    void ConfigureDemo();
    void RefreshFtue();

    Ptr<TeamProfileJson> _team;
    std::vector<Ptr<ChatMessage>> _messages;
    int _lastChatId = 0;
    /// Where the reader was, measured from the bottom of the list.
    float _previousScrollPosition = 0;
    bool _rebuilding = false;
    /// The text being sent or last sent, so that a second tap does not send it twice; a failed send forgets it.
    std::string _lastSentText;
    Ref<InputField> _inputField;
    Ref<GameObject> _scrollContent;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _onlineContainer;
    Ref<FontController> _onlineText;
    Ref<GameObject> _offlineContainer;
    Ref<GameObject> _ftueContainer;
    Ref<GameObject> _ftueStep1;
    Ref<GameObject> _ftueStep2;
    Ref<GameObject> _ftueStep2ChestOnly;
    Ref<GameObject> _ftueStep4ChestOnly;
    Ref<GameObject> _joinedFirstTeamContainer;
};

/// One entry of the chat: a text of the player's or of a teammate, or news of the team.
class ChatCellView : public Component {
    DESCRIBED(ChatCellView, Component)
public:
    static Ref<ChatCellView> Create(const Ref<GameObject>& parent, Ptr<ChatMessage> message);
    /// The entry's template; empty for one that the chat does not list.
    static std::string TemplateFor(const ChatMessage& message, bool filterOn);
    /// What a news entry says, with the names as typed.
    static std::string EventText(const ChatMessage& message);
    /// Empty for a value that is no role.
    static std::string NewRoleText(TeamRole role, const std::string& actionUserName, const std::string& userName);

    void Refresh();
    void OnRevealTapped();

    Ptr<ChatMessage> Message;

private:
    Ref<ProfileAvatarView> _avatar;
    Ref<FontController> _nameText;
    Ref<FontController> _messageText;
    Ref<FontController> _timeText;
    Ref<GameObject> _hiddenContainer;
};

} // namespace velmora
