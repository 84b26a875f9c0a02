#include "app/backend/WebSocketManager.h"
#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "messages/app/SocketMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatListener.h"
#include "teams/chat/ChatMessageKinds.h"
#include "teams/views/ChatCellViews.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/TeamCentralView.h"

#include <algorithm>

namespace velmora {

namespace {

/// How many of the chat's last rows `team` prints.
constexpr size_t kChatRows = 10;
/// The presence call answers by itself, without a callback: this is ample for the loopback backend.
constexpr double kPresenceWait = 0.5;

/// Team calls need the login's session, and the socket for the answers that it pushes.
void WaitForBackend(Driver& driver) {
    driver.WaitUntil([] { return TeamAPI::IsEnabled() && WebSocketManager::Instance().IsConnected(); }, "the socket");
}

/// Fetches the player's team afresh, and its chat, and waits for both.
void LoadTeam(Driver& driver) {
    WaitForBackend(driver);
    const auto loaded = New<bool>(false);
    TeamListener::Instance().Reload([loaded](bool, Ptr<TeamProfileJson>) { *loaded = true; });
    driver.WaitUntil([loaded] { return *loaded; }, "the team");
    if (TeamListener::Instance().Team()) {
        const auto chat = New<bool>(false);
        ChatListener::Instance().Reload([chat](bool, std::vector<Ptr<ChatMessage>>) { *chat = true; });
        driver.WaitUntil([chat] { return *chat; }, "the chat");
        PresenceListener::Instance().Reload();
        driver.Advance(kPresenceWait);
    }
}

std::string ChatRow(ChatMessage& message) {
    if (message.type == ChatMessageType::TextMessage) {
        return Concat(UserName(message), ": ", message.text);
    }
    // An entry that a feature lists in a cell of its own reads as that cell does, its pictures after its texts.
    if (ChatMessageKinds::For(message.type) && Driver::Find("MainCanvas")) {
        const Ref<ChatCellView> cell =
            ChatCellView::Create(Driver::Find("MainCanvas"), Ptr<ChatMessage>(New<ChatMessage>(message)));
        if (cell) {
            const std::string row = Concat(Driver::Texts(*cell->GetGameObject()),
                                           " | pictures: ", Driver::Pictures(*cell->GetGameObject()));
            DestroyImmediate(cell->GetGameObject());
            return row;
        }
    }
    return ChatCellView::EventText(message);
}

/// Prints the player's team: its name and place, each member with role and level, and the chat's last rows.
void PrintTeam(Driver& driver) {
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

/// Prints the last rows that the team's chat lists as it shows them, opening it if it is not open; it fetches nothing
/// itself, so the rows are what the open chat was given.
void PrintOpenChat(Driver& driver) {
    if (!Driver::Find("ChatTabView")) {
        TeamCentralView::Present(TeamCentralTab::Chat);
    }
    const Ref<ChatTabView> tab = driver.WaitFor("ChatTabView")->GetComponent<ChatTabView>();
    driver.Advance(kPresenceWait);
    const int rows = tab ? tab->RowCount() : 0;
    for (int row = std::max(0, rows - static_cast<int>(kChatRows)); row < rows; ++row) {
        if (const Ptr<ChatMessage> entry = tab->EntryAt(row)) {
            driver.Out() << "  > " << ChatRow(*entry) << "\n";
        }
    }
}

/// A teammate's burst of `count` texts, pushed as the socket brings them, `aFrame` a frame (four, as 1,000 in four
/// seconds come), or all in one frame for 0.
void PushBurst(Driver& driver, int count, int aFrame) {
    const int64_t now = Clock::UnixSeconds();
    const int first =
        ChatListener::Instance().Messages().empty() ? 1 : ChatListener::Instance().Messages().back()->id + 1;
    for (int line = 0; line < count; ++line) {
        auto push = New<SocketMessage>();
        auto text = push->chat.emplace_back(New<ChatMessage>());
        text->id = first + line;
        text->userID = 7;
        text->userName = "Wren";
        text->type = ChatMessageType::TextMessage;
        text->text = line % 3 == 2 ? Concat("Line ", line + 1, " of a burst, long enough to wrap onto a second line")
                                   : Concat("Line ", line + 1);
        text->time = static_cast<int>(now);
        ChatListener::Instance().OnMessageReceived(push);
        if (aFrame > 0 && line % aFrame == aFrame - 1) {
            driver.Step(1);
        }
    }
    driver.Advance(0.5);
    driver.Out() << ChatListener::Instance().Messages().size() << " lines\n";
}

/// Waits for the backend's answer to a team call, and prints it.
void AwaitAnswer(Driver& driver, const std::function<void(TeamAPI::Handler)>& call, std::string_view what) {
    const auto answer = New<std::optional<bool>>();
    call([answer](bool success) { *answer = success; });
    driver.WaitUntil([answer] { return answer->has_value(); }, what);
    driver.Out() << (**answer ? "done\n" : "refused\n");
}

/// Makes a team that new members must ask to join, and prints its token.
void CreateTeam(Driver& driver, const std::string& name) {
    AwaitAnswer(
        driver,
        [&](TeamAPI::Handler handler) {
            TeamAPI::Instance().CreateTeam(name, "", "star", 0, true, "R_INT", 0, std::move(handler));
        },
        "the new team");
    LoadTeam(driver);
    if (const Ptr<TeamProfileJson> team = TeamListener::Instance().Team()) {
        driver.Out() << "token " << team->token << "\n";
    }
}

/// Approves the oldest request to join the player's team, and waits until the asker is a member.
void ApproveRequest(Driver& driver) {
    LoadTeam(driver);
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    if (!team || team->membershipRequests.empty()) {
        throw std::runtime_error("team approve: nobody asks to join");
    }
    const int asker = team->membershipRequests.front()->userID;
    TeamAPI::Instance().ApproveJoinRequest(team->id, asker);
    driver.WaitUntil(
        [asker] {
            const Ptr<TeamProfileJson> now = TeamListener::Instance().Team();
            return now &&
                   std::ranges::any_of(now->members, [asker](const auto& member) { return member->id == asker; });
        },
        "the approved member");
    driver.Out() << "approved\n";
}

/// Makes the member of that name the team's co-leader, and waits until the team says so.
void PromoteMember(Driver& driver, const std::string& name) {
    LoadTeam(driver);
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    if (!team) {
        throw std::runtime_error("team promote: the player has no team");
    }
    const auto found = std::ranges::find_if(
        team->members, [&name](const Ptr<TeamMemberJson>& member) { return member && Name(*member) == name; });
    if (found == team->members.end()) {
        throw std::runtime_error(Concat("team promote: no member is named ", name));
    }
    AwaitAnswer(
        driver,
        [&](TeamAPI::Handler handler) {
            TeamAPI::Instance().UpdateMemberRole(team->id, (*found)->id, TeamRole::Coleader, std::move(handler));
        },
        "the new role");
}

/// `team` prints the team, `team chat` what its open chat shows, `team burst N [A_FRAME]` pushes a teammate's N lines;
/// `team create NAME`, `team ask TOKEN`, `team approve`,
/// `team promote NAME` and `team leave` change it.
void TeamCommand(Driver& driver, const Driver::Words& words) {
    const std::string action = words.empty() ? "" : words[0];
    WaitForBackend(driver);
    if (action.empty()) {
        PrintTeam(driver);
    } else if (action == "chat") {
        PrintOpenChat(driver);
    } else if (action == "burst" && words.size() >= 2) {
        constexpr int kLinesAFrame = 4;
        PushBurst(driver, static_cast<int>(Driver::Number(words[1])),
                  words.size() >= 3 ? static_cast<int>(Driver::Number(words[2])) : kLinesAFrame);
    } else if (action == "create" && words.size() == 2) {
        CreateTeam(driver, words[1]);
    } else if (action == "ask" && words.size() == 2) {
        AwaitAnswer(
            driver,
            [&](TeamAPI::Handler handler) { TeamAPI::Instance().RequestToJoinTeam(words[1], std::move(handler)); },
            "the request's answer");
    } else if (action == "approve") {
        ApproveRequest(driver);
    } else if (action == "promote" && words.size() >= 2) {
        PromoteMember(driver, Join(Driver::Words(words.begin() + 1, words.end()), " "));
    } else if (action == "leave") {
        LoadTeam(driver);
        const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
        if (!team) {
            throw std::runtime_error("team leave: the player has no team");
        }
        AwaitAnswer(
            driver, [&](TeamAPI::Handler handler) { TeamAPI::Instance().LeaveTeam(team->id, std::move(handler)); },
            "the leave's answer");
    } else {
        throw std::runtime_error(
            "team: expected chat, burst N [A_FRAME], create NAME, ask TOKEN, approve, promote NAME or leave");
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

DRIVER_COMMAND("team [chat|burst|create|ask|approve|promote|leave] [N|NAME|TOKEN] [A_FRAME]", TeamCommand);
DRIVER_COMMAND("chat TEXT...", ChatCommand);

} // namespace

} // namespace velmora
