/*
 * Builds the rows of the team chat, from a player's text to news of members and leagues. Create
 * picks a prefab by message type, instantiates it and calls Show, which stores the message and
 * then runs the shared parts and the row's own Refresh. The Refresh methods read Message without a
 * check, so the message has to be set first. News rows take their wording from EventText. Whether
 * a filtered text is revealed is kept by message and not in the row, and a row whose size changes
 * tells the ChatTabView it sits in.
 */
#include "teams/views/ChatCellViews.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/base/Json.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileAvatarView.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatMessageKinds.h"
#include "teams/chat/PlayerChat.h"
#include "teams/leagues/TeamLeagueIconDisplay.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/TeamDialogs.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kJoinedTeam[] = "features/chat/JoinedTeamCellView";
constexpr char kLeftTeam[] = "features/chat/LeftTeamCellView";
constexpr char kRemoveMember[] = "features/chat/RemoveMemberCellView";
constexpr char kNewRole[] = "features/chat/NewRoleCellView";
constexpr char kLeaguePromotion[] = "features/chat/TeamLeaguePromotionCellView";
constexpr char kLeagueDemotion[] = "features/chat/TeamLeagueDemotionCellView";
constexpr char kLeagueOutOfLeague[] = "features/chat/TeamLeagueOutOfLeagueCellView";
constexpr char kLeagueSeasonEnd[] = "features/chat/TeamLeagueSeasonEndCellView";

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) {
        SetActiveIfNotNull(object, shown);
    }
}

} // namespace

// Returns the prefab path for a message, or an empty string when there is none, on which Create
// gives up the row. Types without a case here are looked up in ChatMessageKinds, whose entries may
// lack a path.
std::string ChatCellView::TemplateFor(const ChatMessage& message, bool filterOn) {
    switch (message.type) {
    case ChatMessageType::TextMessage:
        if (message.userID == MyUserId()) {
            return MessageCellView::kMyTemplatePath;
        }
        // The player's own texts have returned above, so the filter applies to other people's.
        // ContainsBadWord runs when the filter is on, and takes a non-const message, hence the
        // cast.
        return filterOn && ContainsBadWord(const_cast<ChatMessage&>(message))
                   ? TheirBadWordMessageCellView::kTemplatePath
                   : MessageCellView::kTheirTemplatePath;
    case ChatMessageType::LeftTeam: return kLeftTeam;
    case ChatMessageType::JoinedTeam: return kJoinedTeam;
    case ChatMessageType::RemovedMember: return kRemoveMember;
    case ChatMessageType::NewRole: return kNewRole;
    case ChatMessageType::TeamLeaguePromotion: return kLeaguePromotion;
    case ChatMessageType::TeamLeagueDemotion:
        // NONE means that the team has dropped out of the leagues, which has a row of its own.
        // EventText makes the same split, and the two have to agree.
        return message.newTeamLeague == TeamLeague::NONE ? kLeagueOutOfLeague : kLeagueDemotion;
    case ChatMessageType::TeamLeagueSeasonEnd: return kLeagueSeasonEnd;
    default: {
        const ChatMessageKinds::Entry* kind = ChatMessageKinds::For(message.type);
        return kind && kind->templatePath ? kind->templatePath : std::string();
    }
    }
}

// The actor comes before the member in the text's arguments, except for a new leader, whose line
// is given no actor. A role outside the four gives an empty text.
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
    case ChatMessageType::TeamLeaguePromotion:
        return Localize("TEAM_LEAGUE_CELL_VIEW:PROMOTE",
                        TeamLeagueManager::GetLocalizedLeagueShort(message.newTeamLeague),
                        TeamLeagueManager::RewardCoinBonusPercent(message.newTeamLeague));
    case ChatMessageType::TeamLeagueDemotion:
        return message.newTeamLeague == TeamLeague::NONE
                   ? Localize("TEAM_LEAGUE_CELL_VIEW:OUT_OF_LEAGUE")
                   : Localize("TEAM_LEAGUE_CELL_VIEW:DEMOTE",
                              TeamLeagueManager::GetLocalizedLeagueShort(message.newTeamLeague));
    case ChatMessageType::TeamLeagueSeasonEnd:
        return Localize("TEAM_LEAGUE_CELL_VIEW:RESET_REWARDS",
                        Locate<LocalizationManager>().GetStringForNumber(message.teamLeagueReward));
    default: return {};
    }
}

// A row that cannot show its entry takes itself away, and the rest of the chat stands.
Ref<ChatCellView> ChatCellView::Create(const Ref<GameObject>& parent, Ptr<ChatMessage> message) {
    if (!message || !IsSupported(*message)) {
        return nullptr;
    }
    const std::string path = TemplateFor(*message, PlayerChat::ChatBadWordFilterEnabled());
    if (path.empty()) {
        Log::Info("Unrecognized message type: {0}", static_cast<int>(message->type));
        return nullptr;
    }
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, path);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<ChatCellView> cell = made->GetComponent<ChatCellView>();
    // Show runs if the component was found, and either failure destroys the object, so no
    // half-filled row stays in the chat.
    if (!cell || !cell->Show(std::move(message))) {
        Destroy(made);
        return nullptr;
    }
    return cell;
}

bool ChatCellView::Show(Ptr<ChatMessage> message, bool withFace) {
    try {
        // Set first, as the refreshes below all read it. It is copied rather than moved because
        // the error log still needs the parameter.
        Message = message;
        RefreshTime();
        Refresh();
        if (withFace) {
            RefreshAvatar();
        }
    } catch (const std::exception& error) {
        // A message that throws is logged with its contents and turned into false, which Create
        // answers by removing the row; an exception let through would interrupt whatever is
        // building the chat.
        Log::Error("Failed to configure chat cell view for message: {0}", Json::ToJson(message));
        Log::Exception(error, "ChatCellView::Show");
        return false;
    }
    return true;
}

// A fresh entry has no age to tell, and its line gives its room to the text.
void ChatCellView::RefreshTime() {
    if (!_timeText) {
        return;
    }
    const std::string age = FormattedTimeDelta(*Message);
    _timeText->SetText(age);
    _timeText->GetGameObject()->SetActive(!age.empty());
}

void ChatCellView::RefreshAvatar() {
    if (!_profileAvatar) {
        return;
    }
    if (IsMe(*Message)) {
        return _profileAvatar->Configure(ProfileFocus::General);
    }
    // The team's record of the member is preferred to what the message carries. When there is no
    // such record, the avatar sent with the message is used, with 0 for the season and no badges.
    const Ptr<TeamMemberJson> member = TeamMember(*Message);
    _profileAvatar->Configure(member ? member->avatar : Message->userAvatar, Message->userID,
                              member ? member->latestPurchasedSeasonId : 0, ProfileFocus::General,
                              member ? member->displayedMasteryBadges : std::vector<uint64_t>());
}

void ChatCellView::RefreshNames(const std::vector<Ref<FontController>>& names,
                                const std::vector<Ref<GameObject>>& plain,
                                const std::vector<Ref<GameObject>>& seasonPass) const {
    const std::string name = UserName(*Message);
    for (const Ref<FontController>& text : names) {
        SetTextIfNotNull(text, name);
    }
    // A row without season pass containers keeps the plain name even for a player who could show
    // the other, so hiding one does not leave the row nameless.
    const bool passName = !seasonPass.empty() && ShowSeasonPassUserName(*Message);
    ShowAll(seasonPass, passName);
    ShowAll(plain, !passName);
}

void ChatCellView::RefreshText(const Ref<FontController>& text) const {
    SetTextIfNotNull(text, Message->text);
}

DESCRIBE(ChatCellView) {
    OPTIONAL_FIELD(_timeText);
    OPTIONAL_FIELD(_profileAvatar);
}

void MessageCellView::Refresh() {
    std::vector<Ref<GameObject>> passName;
    // An empty Ref must not go into the list: RefreshNames takes a non-empty list as a pass name
    // that can be shown and would hide the plain one, leaving no name.
    if (_seasonPassNameContainer) {
        passName.push_back(_seasonPassNameContainer);
    }
    RefreshNames(_nameTexts, {_nameContainer}, passName);
    RefreshText(_messageText);
}

DESCRIBE(MessageCellView) {
    OPTIONAL_FIELD(_nameTexts);
    OPTIONAL_FIELD(_nameContainer);
    OPTIONAL_FIELD(_seasonPassNameContainer);
    FIELD(_messageText);
}

void TheirBadWordMessageCellView::Refresh() {
    RefreshNames(_nameTexts, _nameContainers, _seasonPassNameContainers);
    const bool revealed = BadWordRevealed(*Message);
    // While hidden, the message label is not filled and the hidden container gets the entry's age
    // instead. The state is looked up by message, so a row built anew for the same message can
    // come up as it was left.
    if (revealed) {
        RefreshText(_messageText);
    } else {
        SetTextIfNotNull(_hiddenTimeText, FormattedTimeDelta(*Message));
    }
    SetActiveIfNotNull(_revealedContainer, revealed);
    SetActiveIfNotNull(_hiddenContainer, !revealed);
}

void TheirBadWordMessageCellView::OnRevealTapped() {
    if (!Message) {
        return;
    }
    // The first tap does not reveal anything itself: it marks the tutorial done, before the player
    // has answered, and opens the confirmation. The callback redraws and resizes the row in case
    // the answer changed what it shows. Later taps go straight to revealing this message.
    if (!HasCompletedTutorial(Tutorials::DisableChatBwf)) {
        UserTutorials().Complete(Tutorials::DisableChatBwf);
        return TeamConfirmationView::PresentDisableChatFilter(Message, Bind(this, [this] {
                                                                  Refresh();
                                                                  ResizeInChat();
                                                              }));
    }
    // State, then drawing, then size: Refresh reads the flag, and the row's height depends on
    // which container Refresh has turned on.
    SetBadWordRevealed(*Message, true);
    Refresh();
    ResizeInChat();
}

void TheirBadWordMessageCellView::OnHideTapped() {
    if (!Message) {
        return;
    }
    SetBadWordRevealed(*Message, false);
    Refresh();
    ResizeInChat();
}

void TheirBadWordMessageCellView::ResizeInChat() {
    // A row outside a ChatTabView has no list to adjust, and the call does nothing.
    if (const Ref<ChatTabView> chat = GetComponentInParent<ChatTabView>()) {
        chat->RowChanged(*Message);
    }
}

DESCRIBE(TheirBadWordMessageCellView) {
    FIELD(_nameTexts);
    FIELD(_nameContainers);
    OPTIONAL_FIELD(_seasonPassNameContainers);
    FIELD(_messageText);
    FIELD(_revealedContainer);
    FIELD(_hiddenContainer);
    FIELD(_hiddenTimeText);
    HANDLER(OnRevealTapped);
    HANDLER(OnHideTapped);
}

void TeamNewsCellView::Refresh() {
    SetTextIfNotNull(_messageText, EventText(*Message));
}

DESCRIBE(NewEntriesMarkCellView) {}

DESCRIBE(TeamNewsCellView) {
    FIELD(_messageText);
}

void TeamLeaguePromotionCellView::Refresh() {
    if (_leagueIcon) {
        _leagueIcon->Configure(Message->newTeamLeague);
    }
    SetTextIfNotNull(_messageText, EventText(*Message));
}

DESCRIBE(TeamLeaguePromotionCellView) {
    FIELD(_messageText);
    FIELD(_leagueIcon);
}

void TeamLeagueDemotionCellView::Refresh() {
    // TemplateFor gives a fall to NONE its own prefab, so a row that Create makes from the
    // demotion prefab has a league to show.
    if (_leagueIcon) {
        _leagueIcon->Configure(Message->newTeamLeague);
    }
    SetTextIfNotNull(_messageText, EventText(*Message));
}

DESCRIBE(TeamLeagueDemotionCellView) {
    FIELD(_messageText);
    FIELD(_leagueIcon);
}

// Lists no fields, so this row has no label here for EventText to fill.
DESCRIBE(TeamLeagueOutOfLeagueCellView) {}

void TeamLeagueSeasonEndCellView::Refresh() {
    // EventText has already put the season's reward through the localized number format, so the
    // row sets the line as it comes.
    SetTextIfNotNull(_messageText, EventText(*Message));
}

DESCRIBE(TeamLeagueSeasonEndCellView) {
    FIELD(_messageText);
}

} // namespace velmora
