#include "app/backend/WebSocketManager.h"
#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatListener.h"
#include "teams/views/ChatTabView.h"

namespace velmora {

namespace {

/// How many of the chat's last rows `team` prints.
constexpr size_t kChatRows = 10;

/// Fetches the player's team afresh, and its chat, and waits for both.
void LoadTeam(Driver& driver) {
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    const auto loaded = New<bool>(false);
    TeamListener::Instance().Reload([loaded](bool, Ptr<TeamProfileJson>) { *loaded = true; });
    driver.WaitUntil([loaded] { return *loaded; }, "the team");
    if (TeamListener::Instance().Team()) {
        const auto chat = New<bool>(false);
        ChatListener::Instance().Load([chat](bool, std::vector<Ptr<ChatMessage>>) { *chat = true; });
        driver.WaitUntil([chat] { return *chat; }, "the chat");
    }
}

std::string ChatRow(ChatMessage& message) {
    if (message.type == ChatMessageType::TextMessage) {
        return Concat(UserName(message), ": ", message.text);
    }
    return ChatCellView::EventText(message);
}

/// Prints the player's team: its name and place, each member with role and level, and the chat's last rows.
void TeamCommand(Driver& driver, const Driver::Words&) {
    LoadTeam(driver);
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    if (!team) {
        driver.Out() << "no team\n";
        return;
    }
    driver.Out() << Concat(team->name, " (", team->id, ", ", team->CountryCode(), ", ", team->memberCount, "/",
                           TeamManager::MaxTeamSize, team->requiresApproval ? ", by request" : "", ")\n");
    SortMembers(*team);
    for (const Ptr<TeamMemberJson>& member : team->members) {
        const std::string role = TeamManager::RoleToString(static_cast<TeamRole>(member->role));
        driver.Out() << Concat("  ", Name(*member), " - ", role, ", level ", Level(*member),
                               PresenceListener::Instance().IsOnline(member->id) ? ", online" : "",
                               IsMe(*member) ? " (you)" : "", "\n");
    }
    for (const Ptr<MembershipRequestJson>& request : team->membershipRequests) {
        driver.Out() << Concat("  asks to join: ", request->userName, ", level ", request->level, "\n");
    }
    std::vector<Ptr<ChatMessage>> rows;
    for (const Ptr<ChatMessage>& message : ChatListener::Instance().Messages()) {
        message->Team = team;
        if (IsSupported(*message) && !Hidden(*message)) {
            rows.push_back(message);
        }
    }
    const size_t first = rows.size() > kChatRows ? rows.size() - kChatRows : 0;
    for (size_t index = first; index < rows.size(); ++index) {
        driver.Out() << "  > " << ChatRow(*rows[index]) << "\n";
    }
}

/// Sends a text to the team's chat and waits for the backend's answer.
void ChatCommand(Driver& driver, const Driver::Words& words) {
    LoadTeam(driver);
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    if (!team) {
        throw std::runtime_error("chat: the player has no team");
    }
    const std::string text = Join(words, " ");
    const auto answer = New<std::optional<bool>>();
    ChatAPI::Instance().SendText(team->id, text, [answer](bool success) { *answer = success; });
    driver.WaitUntil([answer] { return answer->has_value(); }, "the chat's answer");
    driver.Out() << (**answer ? "sent\n" : "refused\n");
}

DRIVER_COMMAND("team", TeamCommand);
DRIVER_COMMAND("chat TEXT...", ChatCommand);

} // namespace

} // namespace velmora
