#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ScrollableViewControllerCollection.h"

#include <map>
#include <optional>

namespace velmora {

class ChatCellView;
class ChatMessage;
class FontController;
class InputField;
class ScrollRect;
class TeamMemberJson;
class TeamProfileJson;

/// The team screen's Chat tab: the room's entries over a field to write in, with who is online. During the first-time
/// team flow it shows the demo team's chat with the flow's steps, and it welcomes a player into a first team. Over the
/// entries it holds the team chest's panel while a chest runs or is scheduled. Only the rows in view are made, each
/// sized before it shows, and the entries that arrive within a frame come into the list together at its end.
class ChatTabView
    : public Component,
      public IScrollableViewControllerCollectionDelegate<BasicScrollableItemViewController<ChatCellView>> {
    DESCRIBED(ChatTabView, Component)
public:
    using RowController = BasicScrollableItemViewController<ChatCellView>;
    static constexpr char kTemplatePath[] = "features/chat/ChatTabView";
    static constexpr int kMaxTextLength = 500;
    /// How near the newest entries a reader must be for the list to follow the chat down.
    static constexpr float kFollowDistance = 100;
    /// How often a tab without the chest's panel looks for a chest to show.
    static constexpr float kTeamChestCheckSeconds = 5;
    /// The rows of each kind that wait, out of view, to show another entry.
    static constexpr int kRowPoolLimit = 16;
    /// The most rows that one frame measures: a frame's share of a burst.
    static constexpr int kRowsSizedAFrame = 100;

    static Ref<ChatTabView> Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team);
    static bool IsValidText(const std::string& text);
    /// Every open chat rebuilds its list when the filter of bad words is switched, and when an entry is hidden.
    static Signal<>& ChatBwfUpdated();
    static Signal<>& HiddenMessagesUpdated();
    static void UpdateChatBwfSetting();
    static void UpdateHiddenMessages();

    void SendText();
    void JoinedTeamTapped();
    void FtueNextTapped();
    void HideTeamChestView();
    void Refresh();
    /// A row whose height changed with what it shows, such as a masked text revealed, is sized again.
    void RowChanged(const ChatMessage& message);
    /// The rows of the list, the mark of the new entries among them.
    int RowCount() const { return static_cast<int>(_rows.size()); }
    /// The entry of a row; none for the mark.
    Ptr<ChatMessage> EntryAt(int row) const;
    /// What the online strip counts: the player, who is here, at least.
    static int ShownOnlineCount(bool connected, int onlineCount);

    int PoolCount() const override { return RowCount(); }
    Ptr<RowController> MakeViewController(int index) override;
    std::string GetViewControllerPoolKey(int index) const override;
    LayoutElementConfig GetViewLayoutConfig(int index) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Configure(Ptr<TeamProfileJson> team);
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnMemberUpdated(Ptr<TeamMemberJson> member);
    void OnChatUpdated();
    void OnPresenceUpdated();
    void OnSubmit(std::string text);
    /// A row of the list: an entry, or the mark before the first one that the player has not read.
    struct Row {
        Ptr<ChatMessage> message;
        std::string templatePath;
        float height = 0;
    };
    /// The key of a measured height: the entry, its template, and whether a masked text shows.
    using HeightKey = std::tuple<int, std::string, bool>;
    std::vector<Row> ListRows(const std::vector<Ptr<ChatMessage>>& listed) const;
    /// The row's height at the list's width, measured unless known; none while it cannot be measured, or once the
    /// frame's `budget` of measurements is spent.
    std::optional<float> MeasuredHeight(const Row& row, int& budget);
    void ShowRow(Ref<ChatCellView> cell, int index);
    float RowWidth() const;
    /// Sizes the rows, each measured once at a width, and lays the list out again.
    void Resize();
    void RefreshConnection();
    void ConfigureDemo();
    void RefreshFtue();
    Routine DoTeamChestRefresh();
    void ShowTeamChestView();

    Ptr<TeamProfileJson> _team;
    std::vector<Ptr<ChatMessage>> _messages;
    std::vector<Row> _rows;
    Ptr<ScrollableViewControllerCollection<RowController>> _collection;
    /// One row of each template, unseen, that sizes the entries before they show.
    Ref<GameObject> _sizer;
    std::map<std::string, Ref<GameObject>> _sizingRows;
    std::map<HeightKey, float> _heights;
    /// Each template's last measured height, which stands for a row that is still to be measured.
    std::map<std::string, float> _typicalHeights;
    float _measuredWidth = 0;
    /// A row could not be sized yet, as while the tab waited unseen.
    bool _unsized = false;
    /// The listener changed the chat since the frame's last look at it.
    bool _chatChanged = false;
    int _lastChatId = 0;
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
