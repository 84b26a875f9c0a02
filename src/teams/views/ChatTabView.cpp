#include "teams/views/ChatTabView.h"

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/text/InputField.h"
#include "engine/text/Unicode.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "platform/ProfanityFilter.h"
#include "profile/ProfileAvatarView.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatHiddenMessages.h"
#include "teams/chat/ChatListener.h"
#include "teams/ftue/TeamChestInfoView.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/TeamCentralView.h"
#include "teams/views/TeamDialogs.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kMyMessage[] = "features/chat/MyMessageCellView";
constexpr char kTheirMessage[] = "features/chat/TheirMessageCellView";
constexpr char kTheirBadWordMessage[] = "features/chat/TheirBadWordMessageCellView";
constexpr char kJoinedTeam[] = "features/chat/JoinedTeamCellView";
constexpr char kLeftTeam[] = "features/chat/LeftTeamCellView";
constexpr char kRemoveMember[] = "features/chat/RemoveMemberCellView";
constexpr char kNewRole[] = "features/chat/NewRoleCellView";
constexpr char kLeaguePromotion[] = "features/chat/TeamLeaguePromotionCellView";
constexpr char kLeagueDemotion[] = "features/chat/TeamLeagueDemotionCellView";
constexpr char kLeagueSeasonEnd[] = "features/chat/TeamLeagueSeasonEndCellView";
constexpr char kNewMarker[] = "features/chat/NewChatCellView";

bool IsHidable(const ChatMessage& message) {
    switch (message.type) {
    case ChatMessageType::SeasonPassPremiumGift:
    case ChatMessageType::SeasonPassGift:
    case ChatMessageType::MasteryLevelUp: return true;
    default: return message.userID != MyUserId();
    }
}

float ContentHeight(const Ref<ScrollRect>& scroll) {
    const Ref<RectTransform> content = scroll ? scroll->Content() : nullptr;
    return content ? content->Height() : 0;
}

} // namespace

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
    if (text.empty() || Unicode::Utf16Length(text) > kMaxTextLength) {
        return false;
    }
    return !ProfanityFilter::Shared().ContainsProfanity(ReplaceAll(text, " ", ""));
}

void ChatTabView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &ChatTabView::OnTeamUpdated);
    ChatListener::Instance().Updated += Bind(this, &ChatTabView::OnChatUpdated);
    PresenceListener::Instance().Updated += Bind(this, &ChatTabView::OnPresenceUpdated);
    WebSocketManager::Instance().Connected += Bind(this, &ChatTabView::RefreshConnection);
    WebSocketManager::Instance().Disconnected += Bind(this, &ChatTabView::RefreshConnection);
    ChatHiddenMessages::Changed() += Bind(this, &ChatTabView::Refresh);
}

void ChatTabView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &ChatTabView::OnTeamUpdated);
    ChatListener::Instance().Updated -= Bind(this, &ChatTabView::OnChatUpdated);
    PresenceListener::Instance().Updated -= Bind(this, &ChatTabView::OnPresenceUpdated);
    WebSocketManager::Instance().Connected -= Bind(this, &ChatTabView::RefreshConnection);
    WebSocketManager::Instance().Disconnected -= Bind(this, &ChatTabView::RefreshConnection);
    ChatHiddenMessages::Changed() -= Bind(this, &ChatTabView::Refresh);
}

void ChatTabView::Configure(Ptr<TeamProfileJson> team) {
    _team = std::move(team);
    DestroyAllChildren(_scrollContent, true);
    if (_inputField) {
        _inputField->SetTextWithoutNotify("");
        _inputField->onSubmit.AddListener(Bind(this, &ChatTabView::OnSubmit));
    }
    SetActiveIfNotNull(_joinedFirstTeamContainer, false);
    if (_scrollRect) {
        _scrollRect->onValueChanged.AddListener(Bind(this, &ChatTabView::OnScrollChanged));
    }
    if (TeamFtueManager::Instance().IsActive()) {
        return ConfigureDemo();
    }
    if (TeamFtueManager::Instance().ShouldShowJoinWelcome()) {
        RefreshFtue();
    } else {
        SetActiveIfNotNull(_ftueContainer, false);
    }
    ChatListener::Instance().Load(Bind(this, [this](bool success, std::vector<Ptr<ChatMessage>> messages) {
        if (success) {
            _messages = std::move(messages);
            Refresh();
        }
    }));
    RefreshConnection();
    const Ptr<UserStateMessage> user = App::User().User();
    _lastChatId = user && _team && user->lastChatRoomID == _team->id ? user->lastChatMessageID : 0;
}

void ChatTabView::ConfigureDemo() {
    _team = TeamFtueManager::Instance().DemoTeam();
    _messages = TeamFtueManager::Instance().DemoMessages();
    Refresh();
    SetActiveIfNotNull(_onlineContainer, true);
    SetActiveIfNotNull(_offlineContainer, false);
    SetTextIfNotNull(_onlineText, Localize("TEAM_CHAT_TAB_VIEW:ONLINE_COUNT",
                                           ShownOnlineCount(true, PresenceListener::Instance().OnlineCount())));
    RefreshFtue();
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
    if (state == TeamFtueState::FakeTeamChestOnly5) {
        TeamChestInfoView::Present(Bind(this, &ChatTabView::FtueNextTapped));
    }
    if (!ftue.ShouldShowJoinWelcome()) {
        return;
    }
    App::User().CompleteTutorial(Tutorials::JoinedTeam);
    TeamManager::Instance().GrantJoinTeamReward(Bind(this, [this] {
        if (_team && GetMyRole(*_team) == TeamRole::Leader) {
            return JoinedTeamTapped();
        }
        SetActiveIfNotNull(_joinedFirstTeamContainer, true);
    }));
}

void ChatTabView::JoinedTeamTapped() {
    App::User().CompleteTutorial(Tutorials::JoinedTeam);
    SetActiveIfNotNull(_joinedFirstTeamContainer, false);
    SetActiveIfNotNull(_ftueContainer, false);
}

void ChatTabView::FtueNextTapped() {
    TeamFtueManager::Instance().NextTapped();
    RefreshFtue();
}

void ChatTabView::OnScrollChanged(Vec2 position) {
    if (!_rebuilding) {
        _previousScrollPosition = position.y * ContentHeight(_scrollRect);
    }
}

// A reader near the newest entries follows the chat down; one who has scrolled back up keeps the same distance from
// the top of the list as it grows.
Routine ChatTabView::KeepReaderPlace(float fromBottom, float fromTop) {
    // The new rows take their size in the layout pass of the next frame.
    co_yield NextFrame();
    co_yield WaitForEndOfFrame();
    const float height = ContentHeight(_scrollRect);
    if (_scrollRect) {
        if (fromBottom < kFollowDistance || height <= 0) {
            _scrollRect->SetNormalizedPosition({0, 0});
        } else {
            _scrollRect->SetVerticalNormalizedPosition(std::clamp(1 - fromTop / height, 0.0f, 1.0f));
        }
    }
    _rebuilding = false;
    _previousScrollPosition = _scrollRect ? _scrollRect->VerticalNormalizedPosition() * height : 0;
}

int ChatTabView::ShownOnlineCount(bool connected, int onlineCount) {
    return connected ? std::max(1, onlineCount) : onlineCount;
}

void ChatTabView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (team && !TeamFtueManager::Instance().IsActive()) {
        _team = std::move(team);
        Refresh();
    }
}

void ChatTabView::OnChatUpdated() {
    if (TeamFtueManager::Instance().IsActive()) {
        return;
    }
    _messages = ChatListener::Instance().Messages();
    Refresh();
}

void ChatTabView::OnPresenceUpdated() {
    if (PresenceListener::Instance().Ready()) {
        SetTextIfNotNull(_onlineText, Localize("TEAM_CHAT_TAB_VIEW:ONLINE_COUNT",
                                               ShownOnlineCount(true, PresenceListener::Instance().OnlineCount())));
    } else {
        RefreshConnection();
    }
}

void ChatTabView::RefreshConnection() {
    const bool connected = WebSocketManager::Instance().IsConnected();
    SetActiveIfNotNull(_onlineContainer, connected);
    SetActiveIfNotNull(_offlineContainer, !connected);
    SetTextIfNotNull(_onlineText, Localize("TEAM_CHAT_TAB_VIEW:ONLINE_COUNT",
                                           ShownOnlineCount(connected, PresenceListener::Instance().OnlineCount())));
}

void ChatTabView::Refresh() {
    if (!_scrollContent) {
        return;
    }
    std::vector<Ptr<ChatMessage>> listed;
    if (_team) {
        for (const Ptr<ChatMessage>& message : _messages) {
            message->Team = _team;
            if (!(Hidden(*message) && IsHidable(*message))) {
                listed.push_back(message);
            }
        }
    }
    if (const Ptr<UserStateMessage> user = App::User().User(); user && _team) {
        user->lastChatRoomID = _team->id;
        user->lastChatMessageID = listed.empty() ? 0 : std::ranges::max(listed, {}, &ChatMessage::id)->id;
    }
    // The rebuild moves the list itself; where the reader was is taken before it.
    _rebuilding = true;
    const float fromTop = ContentHeight(_scrollRect) - _previousScrollPosition;
    DestroyAllChildren(_scrollContent, true);
    bool marked = false;
    for (const Ptr<ChatMessage>& message : listed) {
        if (!IsSupported(*message)) {
            continue;
        }
        if (_lastChatId != 0 && !marked && message->id > _lastChatId) {
            marked = true;
            if (const Ref<GameObject> marker = PrefabLoader::InstantiateOnObject(_scrollContent, kNewMarker)) {
                marker->SetActive(true);
            }
        }
        ChatCellView::Create(_scrollContent, message);
    }
    StartCoroutine(KeepReaderPlace(_previousScrollPosition, fromTop));
    if (const Ref<TeamCentralView> central = TeamCentralView::CurrentInstance()) {
        central->RefreshChatBadge();
    }
}

void ChatTabView::OnSubmit(std::string /*text*/) {
    SendText();
}

void ChatTabView::SendText() {
    if (!_inputField || _inputField->GetText().empty()) {
        return;
    }
    const std::string text(Unicode::Trim(_inputField->GetText()));
    if (!IsValidText(text)) {
        return ToastManager::PresentLocalizedWarning("TEAM_CHAT_TAB_VIEW:INVALID_MESSAGE_ERROR_TEXT");
    }
    if (text == _lastSentText) {
        return;
    }
    _lastSentText = text;
    ChatAPI::Instance().SendText(_team ? _team->id : 0, text, Bind(this, [this](bool success) {
                                     if (success) {
                                         _inputField->SetText("");
                                         return;
                                     }
                                     _lastSentText.clear();
                                     ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
                                     WebSocketManager::Instance().ReconnectIfNeeded(true);
                                 }));
}

DESCRIBE(ChatTabView) {
    FIELD(_inputField);
    FIELD(_scrollContent);
    FIELD(_scrollRect);
    FIELD(_onlineContainer);
    FIELD(_onlineText);
    FIELD(_offlineContainer);
    FIELD(_ftueContainer);
    FIELD(_ftueStep1);
    FIELD(_ftueStep2);
    FIELD(_ftueStep2ChestOnly);
    FIELD(_ftueStep4ChestOnly);
    FIELD(_joinedFirstTeamContainer);
    HANDLER(SendText);
    HANDLER(JoinedTeamTapped);
    HANDLER(FtueNextTapped);
}

std::string ChatCellView::TemplateFor(const ChatMessage& message, bool filterOn) {
    switch (message.type) {
    case ChatMessageType::TextMessage:
        if (message.userID == MyUserId()) {
            return kMyMessage;
        }
        return filterOn && ContainsBadWord(const_cast<ChatMessage&>(message)) ? kTheirBadWordMessage : kTheirMessage;
    case ChatMessageType::LeftTeam: return kLeftTeam;
    case ChatMessageType::JoinedTeam: return kJoinedTeam;
    case ChatMessageType::RemovedMember: return kRemoveMember;
    case ChatMessageType::NewRole: return kNewRole;
    case ChatMessageType::TeamLeaguePromotion: return kLeaguePromotion;
    case ChatMessageType::TeamLeagueDemotion: return kLeagueDemotion;
    case ChatMessageType::TeamLeagueSeasonEnd: return kLeagueSeasonEnd;
    default: return {};
    }
}

std::string ChatCellView::NewRoleText(TeamRole role, const std::string& actionUserName, const std::string& userName) {
    switch (role) {
    case TeamRole::Member: return Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_MEMBER", actionUserName, userName);
    case TeamRole::Captain: return Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_CAPTAIN", actionUserName, userName);
    case TeamRole::Coleader: return Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_COLEADER", actionUserName, userName);
    case TeamRole::Leader: return Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_LEADER", userName);
    }
    return {};
}

std::string ChatCellView::EventText(const ChatMessage& message) {
    const std::string name = UserName(message);
    switch (message.type) {
    case ChatMessageType::JoinedTeam: return Localize("TEAM_CHAT_CELL_VIEW:JOINED_TEAM", name);
    case ChatMessageType::LeftTeam: return Localize("TEAM_CHAT_CELL_VIEW:LEFT_TEAM", name);
    case ChatMessageType::RemovedMember:
        return Localize("TEAM_CHAT_CELL_VIEW:REMOVE_MEMBER", ActionUserName(message), name);
    case ChatMessageType::NewRole: return NewRoleText(message.newRole, ActionUserName(message), name);
    case ChatMessageType::TeamLeaguePromotion: return Localize("TEAM_CHAT:LEAGUE_PROMOTION");
    case ChatMessageType::TeamLeagueDemotion: return Localize("TEAM_CHAT:LEAGUE_DEMOTION");
    case ChatMessageType::TeamLeagueSeasonEnd: return Localize("TEAM_CHAT:LEAGUE_SEASON_END", message.teamLeagueReward);
    default: return {};
    }
}

Ref<ChatCellView> ChatCellView::Create(const Ref<GameObject>& parent, Ptr<ChatMessage> message) {
    if (!message || !IsSupported(*message)) {
        return nullptr;
    }
    const std::string path = TemplateFor(*message, App::User().ChatBadWordFilterEnabled());
    if (path.empty()) {
        Log::Info(Format("Unrecognized message type: {0}", static_cast<int>(message->type)));
        return nullptr;
    }
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, path);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<ChatCellView> cell = made->GetComponent<ChatCellView>();
    if (cell) {
        cell->Message = std::move(message);
        cell->Refresh();
    }
    return cell;
}

void ChatCellView::Refresh() {
    if (!Message) {
        return;
    }
    if (_avatar) {
        const Ptr<TeamMemberJson> member = TeamMember(*Message);
        if (IsMe(*Message)) {
            _avatar->Configure(ProfileFocus::General);
        } else {
            _avatar->Configure(member ? member->avatar : Message->userAvatar, Message->userID,
                               member ? member->latestPurchasedSeasonId : 0, ProfileFocus::General);
        }
    }
    SetTextIfNotNull(_nameText, UserName(*Message));
    const bool masked = _hiddenContainer && !BadWordRevealed(*Message);
    SetActiveIfNotNull(_hiddenContainer, masked);
    if (_messageText) {
        _messageText->GetGameObject()->SetActive(!masked);
        _messageText->SetText(Message->type == ChatMessageType::TextMessage ? Message->text : EventText(*Message));
    }
    SetTextIfNotNull(_timeText, FormattedTimeDelta(*Message));
}

// The first reveal asks whether the player would rather switch the filter off.
void ChatCellView::OnRevealTapped() {
    if (!Message) {
        return;
    }
    if (!App::User().IsTutorialCompleted(Tutorials::DisableChatBwf)) {
        App::User().CompleteTutorial(Tutorials::DisableChatBwf);
        return TeamConfirmationView::PresentDisableChatFilter(Message, Bind(this, &ChatCellView::Refresh));
    }
    SetBadWordRevealed(*Message, true);
    Refresh();
}

DESCRIBE(ChatCellView) {
    OPTIONAL_FIELD(_avatar);
    OPTIONAL_FIELD(_nameText);
    FIELD(_messageText);
    OPTIONAL_FIELD(_timeText);
    OPTIONAL_FIELD(_hiddenContainer);
    HANDLER(OnRevealTapped);
}

} // namespace velmora
