#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ChatMessage;
class FontController;
class ProfileAvatarView;
class TeamLeagueIconDisplay;
enum class TeamRole : int32_t;

/// One entry of the team chat: the base of every row, which knows the entry, its age and its writer's face.
class ChatCellView : public Component {
    DESCRIBED(ChatCellView, Component)
public:
    /// The entry's row under `parent`; none for an entry that the chat does not list or a row that fails to show it.
    static Ref<ChatCellView> Create(const Ref<GameObject>& parent, Ptr<ChatMessage> message);
    /// The entry's template; empty for one that the chat does not list.
    static std::string TemplateFor(const ChatMessage& message, bool filterOn);
    /// What a news entry says, with the names as typed.
    static std::string EventText(const ChatMessage& message);
    /// Empty for a value that is no role.
    static std::string NewRoleText(TeamRole role, const std::string& actionUserName, const std::string& userName);

    /// Fills a row, new or reused, with the entry, and with the writer's face unless it is only being sized; false
    /// when it cannot show the entry, which the log then tells.
    bool Show(Ptr<ChatMessage> message, bool withFace = true);
    virtual void Refresh() = 0;
    /// The age is written once: rows are rebuilt with every change of the chat.
    void RefreshTime();
    void RefreshAvatar();

    Ptr<ChatMessage> Message;

protected:
    /// The writer's name in each of the row's name texts, in the pass's gold while the writer's avatar asks for it.
    void RefreshNames(const std::vector<Ref<FontController>>& names, const std::vector<Ref<GameObject>>& plain,
                      const std::vector<Ref<GameObject>>& seasonPass) const;
    /// The text as typed, shaped for right-to-left letters.
    void RefreshText(const Ref<FontController>& text) const;

    Ref<FontController> _timeText;
    Ref<ProfileAvatarView> _profileAvatar;
};

/// A text of the player's or of a teammate.
class MessageCellView : public ChatCellView {
    DESCRIBED(MessageCellView, ChatCellView)
public:
    static constexpr char kMyTemplatePath[] = "features/chat/MyMessageCellView";
    static constexpr char kTheirTemplatePath[] = "features/chat/TheirMessageCellView";

    void Refresh() override;

private:
    std::vector<Ref<FontController>> _nameTexts;
    Ref<GameObject> _nameContainer;
    Ref<GameObject> _seasonPassNameContainer;
    Ref<FontController> _messageText;
};

/// A teammate's text that the filter masks until the player asks to read it.
class TheirBadWordMessageCellView : public ChatCellView {
    DESCRIBED(TheirBadWordMessageCellView, ChatCellView)
public:
    static constexpr char kTemplatePath[] = "features/chat/TheirBadWordMessageCellView";

    void Refresh() override;
    /// The first reveal asks whether the player would rather switch the filter off.
    void OnRevealTapped();
    void OnHideTapped();

private:
    /// Its height changes with the text shown or masked.
    void ResizeInChat();

    std::vector<Ref<FontController>> _nameTexts;
    std::vector<Ref<GameObject>> _nameContainers;
    std::vector<Ref<GameObject>> _seasonPassNameContainers;
    Ref<FontController> _messageText;
    Ref<GameObject> _revealedContainer;
    Ref<GameObject> _hiddenContainer;
    Ref<FontController> _hiddenTimeText;
};

/// The mark before the first entry that the player has not read.
class NewEntriesMarkCellView : public ChatCellView {
    DESCRIBED(NewEntriesMarkCellView, ChatCellView)
public:
    void Refresh() override {}
};

/// News of the team: who joined, left, was removed or took a new role, and the team's leagues.
class TeamNewsCellView : public ChatCellView {
    DESCRIBED(TeamNewsCellView, ChatCellView)
public:
    void Refresh() override;

private:
    Ref<FontController> _messageText;
};

/// The team rose to a league, which pays more coins for levels, with the league's medal.
class TeamLeaguePromotionCellView : public ChatCellView {
    DESCRIBED(TeamLeaguePromotionCellView, ChatCellView)
public:
    void Refresh() override;

private:
    Ref<FontController> _messageText;
    Ref<TeamLeagueIconDisplay> _leagueIcon;
};

/// The team dropped to a league, with the league's medal.
class TeamLeagueDemotionCellView : public ChatCellView {
    DESCRIBED(TeamLeagueDemotionCellView, ChatCellView)
public:
    void Refresh() override;

private:
    Ref<FontController> _messageText;
    Ref<TeamLeagueIconDisplay> _leagueIcon;
};

/// The team dropped out of the leagues; its template says so.
class TeamLeagueOutOfLeagueCellView : public ChatCellView {
    DESCRIBED(TeamLeagueOutOfLeagueCellView, ChatCellView)
public:
    void Refresh() override {}
};

/// The gold season ended, with the coins that the team earned in it.
class TeamLeagueSeasonEndCellView : public ChatCellView {
    DESCRIBED(TeamLeagueSeasonEndCellView, ChatCellView)
public:
    void Refresh() override;

private:
    Ref<FontController> _messageText;
};

} // namespace velmora
