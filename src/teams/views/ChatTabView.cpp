/*
 * Shows a team's chat as a scrolling list of rows, with the line to write in, the online count,
 * the team chest and the first-team tutorial around it. Entries arrive from the chat listener, or
 * from the tutorial's demo, into _messages; Refresh filters them, ListRows turns them into _rows,
 * and Resize gives the rows heights before the list draws them. The list then asks for template,
 * height and content by index into _rows, so _rows must be replaced before the list is refreshed.
 * Heights are cached by entry, template and reveal state, and the cache holds for one width at a
 * time.
 */
#include "teams/views/ChatTabView.h"

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/templates/Template.h"
#include "engine/text/InputField.h"
#include "engine/text/Unicode.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "platform/ProfanityFilter.h"
#include "profile/ProfileAvatarView.h"
#include "services/Hooks.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatListener.h"
#include "teams/chat/PlayerChat.h"
#include "teams/ftue/TeamChestInfoView.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/teamchest/TeamChestView.h"
#include "teams/views/ChatCellViews.h"
#include "teams/views/TeamCentralView.h"
#include "teams/views/TeamDialogs.h"
#include "ui/text/fonts/FontController.h"

#include <ranges>

namespace velmora {

namespace {

// The template of a row that stands for no entry: its message is null, which the code that reads
// rows has to test for.
constexpr char kNewMarker[] = "features/chat/NewChatCellView";
/// The backend's refusal of a line written too soon after the member's last few.
constexpr std::string_view kTooFast = "chatTooFast";

// Tells whether hiding may take an entry out of the list. Gifts and mastery news can go whoever
// they concern; anything else goes only when someone else wrote it, so the player's own text stays
// listed even if it is marked hidden.
bool IsHidable(const ChatMessage& message) {
    switch (message.type) {
    case ChatMessageType::SeasonPassPremiumGift:
    case ChatMessageType::SeasonPassGift:
    case ChatMessageType::MasteryLevelUp: return true;
    default: return message.userID != MyUserId();
    }
}

// Held apart from any view, so that a change of the filter or of the hidden entries reaches every
// enabled tab, and reaches nobody when none is enabled.
struct ChatEvents : Object {
    Signal<> bwfUpdated;
    Signal<> hiddenMessagesUpdated;
};

Global<ChatEvents> chatEvents;

} // namespace

// Null when the template cannot be instantiated or carries no ChatTabView. The object is switched
// on before Configure, which starts a coroutine on the view.
Ref<ChatTabView> ChatTabView::Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<ChatTabView> view = made->GetComponent<ChatTabView>();
    if (view) {
        view->Configure(std::move(team));
    }
    return view;
}

bool ChatTabView::IsValidText(const std::string& text) {
    // The length counts UTF-16 units, not characters: an emoji outside the basic plane takes two
    // of them.
    if (text.empty() || Unicode::Utf16Length(text) > kMaxTextLength) {
        return false;
    }
    // Spaces are taken out first, so that a word written with a space between its letters is
    // checked as one word.
    return !ProfanityFilter::Shared().ContainsProfanity(ReplaceAll(text, " ", ""));
}

Signal<>& ChatTabView::ChatBwfUpdated() {
    return chatEvents->bwfUpdated;
}

Signal<>& ChatTabView::HiddenMessagesUpdated() {
    return chatEvents->hiddenMessagesUpdated;
}

void ChatTabView::UpdateChatBwfSetting() {
    ChatBwfUpdated().Invoke();
}

void ChatTabView::UpdateHiddenMessages() {
    HiddenMessagesUpdated().Invoke();
}

// Whatever is bound here must be unbound in OnDisable with the same method, or a disabled tab
// would go on being called and a second enable would bind it twice.
void ChatTabView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &ChatTabView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated += Bind(this, &ChatTabView::OnMemberUpdated);
    ChatListener::Instance().Updated += Bind(this, &ChatTabView::OnChatUpdated);
    PresenceListener::Instance().Updated += Bind(this, &ChatTabView::OnPresenceUpdated);
    Locate<WebSocketManager>().Connected += Bind(this, &ChatTabView::RefreshConnection);
    Locate<WebSocketManager>().Disconnected += Bind(this, &ChatTabView::RefreshConnection);
    ChatBwfUpdated() += Bind(this, &ChatTabView::Refresh);
    HiddenMessagesUpdated() += Bind(this, &ChatTabView::Refresh);
    // Configure starts the first watch and sets this flag; a tab that is enabled again later takes
    // the watch up here. A demo tab leaves the flag alone and so has no watch.
    if (_watchingChest) {
        StartCoroutine(DoTeamChestRefresh());
    }
}

void ChatTabView::OnDestroy() {
    // The member is emptied before the list is disposed, so that anything reaching back into the
    // view meanwhile finds no list to refresh.
    if (const Ptr<ScrollableViewControllerCollection<RowController>> list = std::exchange(_collection, nullptr)) {
        list->Dispose();
    }
}

// However many entries a burst brings within a frame, the list takes them in once. Rows sized before the list had its
// width, or at another, are sized again at the list's width.
void ChatTabView::Update() {
    // The flag is taken down even while the tutorial runs, which drops the change: real entries
    // must not replace the demo's. Refresh ends in Resize, so returning here skips no sizing.
    if (std::exchange(_chatChanged, false) && !TeamFtueManager::Instance().IsActive()) {
        _messages = ChatListener::Instance().Messages();
        return Refresh();
    }
    if (!_rows.empty() && _collection && (_unsized || RowWidth() != _measuredWidth)) {
        Resize();
    }
}

// The newest rows are sized first, a frame's share of them at a time; the others stand at the height of their kind's
// last row until their turn, so that a burst of a thousand lines never holds a frame.
void ChatTabView::Resize() {
    _unsized = false;
    // One budget is shared by the whole pass, and known heights cost nothing. With a budget of 2
    // and five unmeasured entries, the first frame sizes the fourth and fifth, the next the second
    // and third, and the last the first.
    int budget = kRowsSizedAFrame;
    for (Row& row : std::views::reverse(_rows)) {
        // The loop goes on after the budget is spent, since older rows may still have a known
        // height. A row without one takes its template's typical height, or 0 when none of that
        // template has been measured, and leaves _unsized set so that Update calls again next
        // frame.
        const std::optional<float> height = MeasuredHeight(row, budget);
        row.height = height.value_or(_typicalHeights[row.templatePath]);
        _unsized = _unsized || !height;
    }
    // Its rows wait out of the way between measurements, so that nothing reads their texts as shown.
    SetActiveIfNotNull(_sizer, false);
    // The list reads the heights through GetViewLayoutConfig, so it is refreshed after they are
    // all written.
    _collection->Refresh();
}

void ChatTabView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &ChatTabView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated -= Bind(this, &ChatTabView::OnMemberUpdated);
    ChatListener::Instance().Updated -= Bind(this, &ChatTabView::OnChatUpdated);
    PresenceListener::Instance().Updated -= Bind(this, &ChatTabView::OnPresenceUpdated);
    Locate<WebSocketManager>().Connected -= Bind(this, &ChatTabView::RefreshConnection);
    Locate<WebSocketManager>().Disconnected -= Bind(this, &ChatTabView::RefreshConnection);
    ChatBwfUpdated() -= Bind(this, &ChatTabView::Refresh);
    HiddenMessagesUpdated() -= Bind(this, &ChatTabView::Refresh);
}

void ChatTabView::Configure(Ptr<TeamProfileJson> team) {
    _team = std::move(team);
    DestroyAllChildren(_scrollContent, true);
    if (_messageInput) {
        _messageInput->SetTextWithoutNotify("");
        _messageInput->onSubmit.AddListener(Bind(this, &ChatTabView::OnSubmit));
    }
    SetActiveIfNotNull(_joinedFirstTeamContainer, false);
    SetActiveIfNotNull(_teamChestContainer, false);
    // The demo needs neither the loaded chat, the chest watch nor the unread mark, so it leaves
    // before they are set up.
    if (TeamFtueManager::Instance().IsActive()) {
        return ConfigureDemo();
    }
    if (TeamFtueManager::Instance().ShouldShowJoinWelcome()) {
        RefreshFtue();
    } else {
        SetActiveIfNotNull(_ftueContainer, false);
    }
    // A failed load leaves _messages and the rows as they were.
    ChatListener::Instance().Load(Bind(this, [this](bool success, std::vector<Ptr<ChatMessage>> messages) {
        if (success) {
            _messages = std::move(messages);
            Refresh();
        }
    }));
    _watchingChest = true;
    StartCoroutine(DoTeamChestRefresh());
    RefreshConnection();
    const Ptr<UserStateMessage> user = App::User().User();
    // The saved id counts only for the team it was saved with; otherwise 0 turns the unread mark
    // off. Refresh moves the saved id on with each listing but leaves this copy alone, so the mark
    // keeps its place while the player reads.
    _lastChatId = user && _team && kSavedLastChatRoomID.Of(user) == _team->id ? kSavedLastChatMessageID.Of(user) : 0;
}

// Puts the tutorial's team and entries in place of the real ones, then goes through the same
// Refresh. The count is shown as if connected, hence at least 1, whatever the socket's state.
void ChatTabView::ConfigureDemo() {
    _team = TeamFtueManager::Instance().DemoTeam();
    _messages = TeamFtueManager::Instance().DemoMessages();
    Refresh();
    SetActiveIfNotNull(_onlineContainer, true);
    SetActiveIfNotNull(_offlineContainer, false);
    SetTextIfNotNull(_onlineUserText, Localize("TEAM_CHAT_TAB_VIEW:ONLINE_COUNT",
                                               ShownOnlineCount(true, PresenceListener::Instance().OnlineCount())));
    RefreshFtue();
    // No watch runs in the demo, so the chest has to be put up directly.
    if (TeamFtueManager::Instance().IsChestOnlyState()) {
        ShowTeamChestView();
    }
}

// The slot shows again the next time a chest is running or scheduled.
Routine ChatTabView::DoTeamChestRefresh() {
    while (true) {
        TeamChestManager& chest = TeamChestManager::Instance();
        const Ptr<TeamChestEventMessage> current = chest.CurrentEvent();
        // An event that is over but still has a reward to claim counts as running.
        const bool running = current && (IsActive(*current) || CanBeClaimed(*current));
        // A slot already on show is left alone, so the chest view is not rebuilt at each check.
        // The first check comes before the first wait.
        if (_teamChestContainer && !_teamChestContainer->ActiveSelf() && (running || chest.NextEvent())) {
            ShowTeamChestView();
        }
        co_yield WaitForSeconds(kTeamChestCheckSeconds);
    }
}

void ChatTabView::ShowTeamChestView() {
    if (!_teamChestContainer) {
        return;
    }
    _teamChestContainer->SetActive(true);
    // The slot is reused: without this, a chest shown for a second time would stand beside the old
    // view.
    DestroyAllChildren(_teamChestContainer, true);
    TeamChestView::Create(_teamChestContainer, Bind(this, &ChatTabView::HideTeamChestView));
}

void ChatTabView::HideTeamChestView() {
    SetActiveIfNotNull(_teamChestContainer, false);
}

// The coins for a first team are credited and saved with the tutorial's end in one step, so that they come once
// whenever the game is closed.
void ChatTabView::RefreshFtue() {
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    const TeamFtueState state = ftue.CurrentState();
    SetActiveIfNotNull(_ftueContainer, true);
    SetActiveIfNotNull(_ftueStep1, state == TeamFtueState::FakeTeam3 || state == TeamFtueState::FakeTeamChestOnly3);
    SetActiveIfNotNull(_ftueStep2, state == TeamFtueState::FakeTeam4);
    SetActiveIfNotNull(_ftueStep2ChestOnly, state == TeamFtueState::FakeTeamChestOnly4);
    SetActiveIfNotNull(_ftueStep4ChestOnly, state == TeamFtueState::FakeTeamChestOnly6);
    // This step has no container of its own. Closing the info view calls FtueNextTapped, which
    // moves the state on and comes back through RefreshFtue to show the next step.
    if (state == TeamFtueState::FakeTeamChestOnly5) {
        TeamChestInfoView::Present(Bind(this, &ChatTabView::FtueNextTapped));
    }
    if (const Ref<TeamCentralView> central = TeamCentralView::CurrentInstance()) {
        central->RefreshFtueTabChoice();
    }
    if (!ftue.ShouldShowJoinWelcome()) {
        return;
    }
    UserTutorials().Complete(Tutorials::JoinedTeam);
    TeamManager::Instance().GrantJoinTeamReward(Bind(this, [this] {
        // A leader gets no welcome panel: the tutorial is closed as if it had been tapped away.
        // Other members see the panel and close it themselves.
        if (_team && GetMyRole(*_team) == TeamRole::Leader) {
            return JoinedTeamTapped();
        }
        SetActiveIfNotNull(_joinedFirstTeamContainer, true);
    }));
}

void ChatTabView::JoinedTeamTapped() {
    UserTutorials().Complete(Tutorials::JoinedTeam);
    SetActiveIfNotNull(_joinedFirstTeamContainer, false);
    SetActiveIfNotNull(_ftueContainer, false);
}

void ChatTabView::FtueNextTapped() {
    TeamFtueManager::Instance().NextTapped();
    RefreshFtue();
}

// A connected player is online too, so a count of 0 that has not caught up yet is shown as 1;
// without a connection, 0 stays 0.
int ChatTabView::ShownOnlineCount(bool connected, int onlineCount) {
    return connected ? std::max(1, onlineCount) : onlineCount;
}

void ChatTabView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    // A null team is ignored, and so is any update during the tutorial, which would put the real
    // team in the demo's place.
    if (team && !TeamFtueManager::Instance().IsActive()) {
        _team = std::move(team);
        Refresh();
    }
}

// A member's new name or avatar shows at once on their rows in view; the others show them as they come into view.
void ChatTabView::OnMemberUpdated(Ptr<TeamMemberJson> member) {
    if (member && _collection) {
        _collection->Refresh();
    }
}

// Only notes the change; the next Update fetches the entries.
void ChatTabView::OnChatUpdated() {
    _chatChanged = true;
}

// Once presence is ready, only the count needs writing. Until then the online and offline
// containers are set again from the socket's own state.
void ChatTabView::OnPresenceUpdated() {
    if (PresenceListener::Instance().Ready()) {
        SetTextIfNotNull(_onlineUserText, Localize("TEAM_CHAT_TAB_VIEW:ONLINE_COUNT",
                                                   ShownOnlineCount(true, PresenceListener::Instance().OnlineCount())));
    } else {
        RefreshConnection();
    }
}

void ChatTabView::RefreshConnection() {
    const bool connected = Locate<WebSocketManager>().IsConnected();
    SetActiveIfNotNull(_onlineContainer, connected);
    SetActiveIfNotNull(_offlineContainer, !connected);
    SetTextIfNotNull(_onlineUserText,
                     Localize("TEAM_CHAT_TAB_VIEW:ONLINE_COUNT",
                              ShownOnlineCount(connected, PresenceListener::Instance().OnlineCount())));
}

void ChatTabView::Refresh() {
    if (!_scrollContent || !_scrollRect) {
        return;
    }
    std::vector<Ptr<ChatMessage>> listed;
    if (_team) {
        for (const Ptr<ChatMessage>& message : _messages) {
            // The team is set on every entry, listed or not, before any of them is tested or
            // shown.
            message->Team = _team;
            if (!(Hidden(*message) && IsHidable(*message)) && IsSupported(*message)) {
                listed.push_back(message);
            }
        }
    }
    if (const Ptr<UserStateMessage> user = App::User().User(); user && _team) {
        kSavedLastChatRoomID.Of(user) = _team->id;
        // The highest id is looked for rather than taken from the last entry: listed ids 7, 12 and
        // 9 save 12. The test for an empty list must stay, since max needs at least one element.
        kSavedLastChatMessageID.Of(user) = listed.empty() ? 0 : std::ranges::max(listed, {}, &ChatMessage::id)->id;
    }
    _rows = ListRows(listed);
    // Made once and kept across refreshes; later ones only change the rows that it asks this view
    // for.
    if (!_collection) {
        _collection = New<ScrollableViewControllerCollection<RowController>>(
            Ref<RectTransform>(_scrollContent->GetComponent<RectTransform>()),
            Ref<RectTransform>(&_scrollRect->Viewport()), Ref<ChatTabView>(this), "Chat");
        // A reader near the newest entries follows the chat down; one who has scrolled back up keeps the rows they
        // read where they are.
        _collection->FollowEnd(kFollowDistance);
    }
    Resize();
    if (const Ref<TeamCentralView> central = TeamCentralView::CurrentInstance()) {
        central->RefreshChatBadge();
    }
}

// The player's own lines are read as they are sent: the mark stands before the first line of someone else.
std::vector<ChatTabView::Row> ChatTabView::ListRows(const std::vector<Ptr<ChatMessage>>& listed) const {
    const bool filterOn = PlayerChat::ChatBadWordFilterEnabled();
    std::vector<Row> rows;
    rows.reserve(listed.size() + 1);
    bool marked = false;
    for (const Ptr<ChatMessage>& message : listed) {
        std::string path = ChatCellView::TemplateFor(*message, filterOn);
        // An entry without a template gets no row, so a position in _rows is not a position in the
        // messages.
        if (path.empty()) {
            continue;
        }
        // With 40 as the last id read, entries 39, 41 by the player, 42 and 43 by a teammate get
        // the mark before 42. It is placed once at most, and never when the last id is 0.
        if (_lastChatId != 0 && !marked && message->id > _lastChatId && !IsMe(*message)) {
            marked = true;
            rows.push_back({nullptr, kNewMarker});
        }
        rows.push_back({message, std::move(path)});
    }
    return rows;
}

// A row is as wide as its place in the list; before the list has placed any, as the list less its padding.
float ChatTabView::RowWidth() const {
    if (_collection && !_collection->LayoutElements().empty() && _collection->LayoutElements()[0]) {
        return RectTransform::Of(*_collection->LayoutElements()[0]).RectSize().x;
    }
    const Ref<RectTransform> column = _scrollContent ? _scrollContent->GetComponent<RectTransform>() : nullptr;
    if (!column) {
        return 0;
    }
    const Ref<LayoutGroup> group = _scrollContent->GetComponent<LayoutGroup>();
    // A column 700 wide with 40 of horizontal padding gives 660. The floor of 0 covers a column
    // not laid out yet, which may be narrower than its padding.
    return std::max(0.0f, column->RectSize().x - (group ? group->Padding().Total(kHorizontal) : 0));
}

// Each entry is sized once, by a row of its template filled with it at the list's width; only an entry that comes
// into view is given a row of its own.
std::optional<float> ChatTabView::MeasuredHeight(const Row& row, int& budget) {
    const float width = RowWidth();
    // Text wraps differently at another width, so every known height is dropped. The typical
    // heights stay, to stand in until the rows are measured again.
    if (width != _measuredWidth) {
        _heights.clear();
        _measuredWidth = width;
    }
    const bool revealed = row.message && BadWordRevealed(*row.message);
    // A masked text has one height hidden and another revealed, so both are kept apart under the
    // same id. The mark has no id and goes under 0, told apart by its template.
    const HeightKey key{row.message ? row.message->id : 0, row.templatePath, revealed};
    if (const auto known = _heights.find(key); known != _heights.end()) {
        return known->second;
    }
    if (budget <= 0) {
        return std::nullopt;
    }
    // Charged before the attempt, so a row that fails to be built or shown uses up its share of
    // the frame as well.
    --budget;
    if (!_sizer) {
        // In the tab's canvas, whose fonts its texts are measured in, but never drawn or touched.
        _sizer = GameObject::Create<RectTransform>("RowSizer", GetTransform());
        const Ref<CanvasGroup> unseen = _sizer->AddComponent<CanvasGroup>();
        unseen->SetAlpha(0);
        unseen->SetInteractable(false);
        unseen->SetBlocksRaycasts(false);
    }
    // Switched on again for measuring, since Resize switches it off at the end of each pass.
    _sizer->SetActive(true);
    // One row per template is kept and refilled for each entry measured. It must be held by
    // reference, so that the copy made below stays in the map.
    Ref<GameObject>& sizing = _sizingRows[row.templatePath];
    if (!sizing) {
        // A fresh copy, never a pooled row, which a list's place has stretched and which would measure nothing.
        sizing = Instantiate(Assets::Load<Template>(PrefabLoader::PortraitMapping(row.templatePath)),
                             _sizer->GetTransform());
        if (!sizing) {
            return std::nullopt;
        }
        Hooks().prefabInstantiated(*sizing);
        sizing->SetActive(true);
    }
    const Ref<ChatCellView> cell = sizing->GetComponent<ChatCellView>();
    // The face is left out, as the row is only being sized. The mark has nothing to fill in and is
    // measured as its template stands.
    if (cell && row.message && !cell->Show(row.message, false)) {
        return std::nullopt;
    }
    const float height = Layout::PreferredHeightAt(*sizing->GetComponent<RectTransform>(), width);
    // No height means that the layout gave nothing usable. It is not cached, so the row is tried
    // again on a later pass.
    if (height <= 0) {
        return std::nullopt;
    }
    _heights.emplace(key, height);
    _typicalHeights[row.templatePath] = height;
    return height;
}

// Sizes one entry again after its row has changed, as when a masked text is revealed. The row is
// found by the entry object itself, not by its id. Only the height for the reveal state as it is
// now is forgotten, so the state must be switched before this is called.
void ChatTabView::RowChanged(const ChatMessage& message) {
    const auto found = std::ranges::find_if(_rows, [&](const Row& row) { return row.message.Get() == &message; });
    if (found == _rows.end() || !_collection) {
        return;
    }
    _heights.erase({message.id, found->templatePath, BadWordRevealed(message)});
    Resize();
}

// Null both for a position outside the list and for the unread mark.
Ptr<ChatMessage> ChatTabView::EntryAt(int row) const {
    return row >= 0 && row < RowCount() ? _rows[row].message : nullptr;
}

Ptr<ChatTabView::RowController> ChatTabView::MakeViewController(int index) {
    // The pool key is the template path, so a row that scrolls out of view can be reused only for
    // an entry of the same template.
    return New<RowController>(GetViewControllerPoolKey(index), kRowPoolLimit, Bind(this, &ChatTabView::ShowRow));
}

// A row takes the whole of its place in the list, which was sized for it.
void ChatTabView::ShowRow(Ref<ChatCellView> cell, int index) {
    if (index < 0 || index >= RowCount()) {
        return;
    }
    const Ref<GameObject> made = cell ? cell->GetGameObject() : nullptr;
    if (made) {
        RectTransform& rect = *made->GetComponent<RectTransform>();
        // Anchors at the parent's opposite corners with a size delta of zero make the row exactly
        // as large as its place, whatever size it had before.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
    }
    // The mark has no entry and keeps what its template shows.
    if (cell && _rows[index].message) {
        cell->Show(_rows[index].message);
    }
}

std::string ChatTabView::GetViewControllerPoolKey(int index) const {
    return index >= 0 && index < RowCount() ? _rows[index].templatePath : std::string();
}

// The height is the one that Resize wrote, measured or typical, and 0 for a position outside the
// list.
LayoutElementConfig ChatTabView::GetViewLayoutConfig(int index) const {
    return {.preferredHeight = index >= 0 && index < RowCount() ? _rows[index].height : 0, .flexibleWidth = 1};
}

// The submitted text is not used: SendText reads the field itself, so submitting and tapping the
// button take the same path.
void ChatTabView::OnSubmit(std::string /*text*/) {
    SendText();
}

void ChatTabView::SendText() {
    if (!_messageInput || _messageInput->GetText().empty()) {
        return;
    }
    // The checks, the comparison with the last line and the sending all use this cleaned text, not
    // what the field holds.
    const std::string text(Unicode::Trim(Unicode::WithoutHiddenCharacters(_messageInput->GetText(), true)));
    if (Unicode::ShowsNothing(text) || !IsValidText(text)) {
        return ToastManager::PresentLocalizedWarning("TEAM_CHAT_TAB_VIEW:INVALID_MESSAGE_ERROR_TEXT");
    }
    // Set before the answer comes and cleared only by a refusal, so a second tap while the line is
    // on its way sends nothing, and neither does the same line repeated right after it was
    // accepted.
    if (text == _lastSentText) {
        return;
    }
    _lastSentText = text;
    ChatAPI::Instance().SendText(
        _team ? _team->id : 0, text, Bind(this, [this](bool success, const std::optional<std::string>& refusal) {
            if (success) {
                _messageInput->SetText("");
                return;
            }
            // The text stays in the field, and forgetting it here lets the player send the same
            // line again.
            _lastSentText.clear();
            if (refusal == kTooFast) {
                return ToastManager::PresentLocalizedWarning("TEAM_CHAT_TAB_VIEW:TOO_FAST_ERROR_TEXT");
            }
            ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
            // A refusal for speed has returned above, so a reconnect is asked for only after other
            // failures.
            Locate<WebSocketManager>().ReconnectIfNeeded(true);
        }));
}

DESCRIBE(ChatTabView) {
    FIELD(_messageInput);
    FIELD(_scrollContent);
    FIELD(_scrollRect);
    FIELD(_onlineContainer);
    FIELD(_onlineUserText);
    FIELD(_offlineContainer);
    FIELD(_ftueContainer);
    FIELD(_ftueStep1);
    FIELD(_ftueStep2);
    FIELD(_ftueStep2ChestOnly);
    FIELD(_ftueStep4ChestOnly);
    FIELD(_joinedFirstTeamContainer);
    FIELD(_teamChestContainer);
    HANDLER(SendText);
    HANDLER(HideTeamChestView);
    HANDLER(JoinedTeamTapped);
    HANDLER(FtueNextTapped);
}

} // namespace velmora
