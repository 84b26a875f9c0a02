/*
 * Plays through the team screens, dialogs and chat in a running game and checks what the player
 * would see. The driver finds objects by their path, taps them and lets game time pass; a few
 * tests call a view's handlers or static helpers directly instead. Records are either built by
 * hand and handed to a view, or come from a team created through the backend, which arrives later
 * at the listener shared by the views. Answers and animations take time, so a check follows a wait
 * for its object or a short advance. Layout tests repeat their body over several screen shapes.
 */
#include "teams/views/TeamDialogs.h"
#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Gallery.h"
#include "driver/HomeDriver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "messages/app/AppStateMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileManager.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "support/TeamPlayerFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/PlayerChat.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/ChatCellViews.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/JoinTeamTabView.h"
#include "teams/views/MembershipRequestViews.h"
#include "teams/views/MyTeamTabView.h"
#include "teams/views/SelectTeamAvatarView.h"
#include "teams/views/TeamCentralView.h"
#include "teams/views/TeamInfoView.h"
#include "teams/views/TeamLocationView.h"
#include "ui/text/floating/FloatingTextView.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A player of level 200, logged in with the socket up.
class TeamDialogsTest : public TeamPlayerFixture {
protected:
    TeamDialogsTest() : TeamPlayerFixture(200) {}

    /// A player who has been through every introduction to teams, so that the team screen opens on its tabs.
    void PassTheTeamsIntroductions() {
        UserTutorials().Complete(Tutorials::ExtendedTeamIntro);
        UserTutorials().Complete(Tutorials::TeamFtue);
        UserTutorials().Complete(Tutorials::JoinTeamOffer);
        // The manager holds its state apart from the completed tutorials, so it is set as well.
        TeamFtueManager::Instance().SetCurrentState(TeamFtueState::None);
    }

    /// Once logged in, a player of level 200 past the introductions opens the team screen on `tab`.
    void OpenTeamScreenOnItsTabs(TeamCentralTab tab) {
        // The callers run this inside their loop over screen shapes, so it waits for the login
        // itself and doesn't rely on an earlier one.
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        SetSavedLevel(200);
        PassTheTeamsIntroductions();
        TeamCentralView::Present(tab);
    }

    // A missing object and one without a text both give an empty string, so comparing with real
    // words fails cleanly instead of crashing. An empty result, though, doesn't prove that the
    // label exists. Within this class the name hides the engine's text widget, which is why the
    // tests below write velmora::Text for it.
    static std::string Text(std::string_view name) {
        const Ref<GameObject> object = Driver::Find(name);
        const Ref<FontController> text = object ? object->GetComponent<FontController>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    static std::vector<Ref<TeamAvatarItemView>> Badges() {
        std::vector<Ref<TeamAvatarItemView>> items;
        const Ref<GameObject> grid = Driver::Find("SelectTeamAvatarDialog/Panel/Badges/Grid");
        // The grid is tested in the loop's condition, so without an open dialog the list is simply
        // empty. Children that aren't badges are passed over.
        for (int i = 0; grid && i < grid->GetTransform()->ChildCount(); ++i) {
            if (const Ref<TeamAvatarItemView> item =
                    grid->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<TeamAvatarItemView>()) {
                items.push_back(item);
            }
        }
        return items;
    }

    static Ptr<TeamMemberJson> Member(int id, const std::string& name) {
        auto member = New<TeamMemberJson>();
        member->id = id;
        member->name = name;
        return member;
    }
};

// The team screen's own close button hid it past the menu, which kept the teams' tab chosen; by either way the room's
// icons, put away by the tab's tap, stayed away until something else refreshed the room.
TEST_F(TeamDialogsTest, HoweverTheTeamScreenClosesTheMenuAndTheRoomsIconsComeBack) {
    UserTutorials().Complete(Tutorials::TeamFtue);
    UserTutorials().Complete(Tutorials::JoinTeamOffer);
    TeamFtueManager::Instance().SetCurrentState(TeamFtueState::None);
    driver.Run("popups");
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    const int icons = ShownCellIcons();
    // With no icons at the start, the comparisons after closing would hold as 0 against 0 and
    // prove nothing.
    ASSERT_GT(icons, 0);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its close button", [this] { driver.Tap("TeamCentralDialog/Header/Close"); }},
        {"the back key", [this] { driver.Back(); }},
    };
    // Both ways run in one session, so the second opening starts from whatever the first closing
    // left behind. The label of each way goes into the failure message.
    for (const auto& [way, close] : ways) {
        driver.Tap("Teams");
        driver.WaitFor("TeamCentralDialog");
        driver.Advance(1);
        EXPECT_EQ(ShownCellIcons(), 0) << "the screen covers the room";

        close();
        driver.WaitGone("TeamCentralDialog");
        driver.Advance(1);
        EXPECT_EQ(menu->SelectedTab(), "Career") << way;
        EXPECT_EQ(ShownCellIcons(), icons) << way;
    }
}

TEST_F(TeamDialogsTest, NewsOfARoleNamesWhoGaveItAndTheLeaderAlone) {
    using enum TeamRole;
    // Inside this test the enumerator Member hides the fixture's function of the same name. The
    // leader's text takes one name only, and the number 7, which is no role, must give an empty
    // text.
    const std::tuple<TeamRole, std::string> cases[] = {
        {Member, Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_MEMBER", "Ann", "Bo")},
        {Captain, Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_CAPTAIN", "Ann", "Bo")},
        {Coleader, Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_COLEADER", "Ann", "Bo")},
        {Leader, Localize("TEAM_CHAT_CELL_VIEW:NEW_ROLE_LEADER", "Bo")},
        {static_cast<TeamRole>(7), ""},
    };
    for (const auto& [role, text] : cases) {
        EXPECT_EQ(ChatCellView::NewRoleText(role, "Ann", "Bo"), text) << static_cast<int>(role);
    }
    // The comparisons above would also pass if the translated text had lost its placeholder, since
    // both sides would lose the name alike. Looking for the names themselves closes that gap.
    EXPECT_NE(ChatCellView::NewRoleText(Leader, "Ann", "Bo").find("Bo"), std::string::npos);
    EXPECT_EQ(ChatCellView::NewRoleText(Leader, "Ann", "Bo").find("Ann"), std::string::npos);
}

TEST_F(TeamDialogsTest, ALeaderWhoLeavesIsToldWhoTakesOverAndANoticeHasOneButton) {
    auto team = New<TeamProfileJson>();
    team->id = 5;
    // Owning the team makes the player its leader, and Priya, the only other member, is the one
    // whom the text has to name as successor.
    team->ownerID = MyUserId();
    team->members = {Member(MyUserId(), "Me"), Member(77, "Priya")};
    TeamConfirmationView::PresentLeaveTeam(team);
    driver.WaitFor("TeamConfirmationDialog");
    driver.Advance(1);
    EXPECT_EQ(Text("TeamConfirmationDialog/Panel/Body"), Localize("TEAM_LEAVE_CONFIRMATION:BODY_LEADER", "Priya"));
    EXPECT_TRUE(Driver::Shown("TeamConfirmationDialog/Panel/Red"));
    driver.Tap("Green");
    driver.Advance(1);
    // The notice opened next has the same object name. If this dialog were still there, the wait
    // for the next one could be met by the old one.
    EXPECT_FALSE(Driver::Shown("TeamConfirmationDialog"));

    TeamConfirmationView::PresentTeamRoleInfo();
    driver.WaitFor("TeamConfirmationDialog");
    driver.Advance(1);
    // The red button belongs to a choice between two answers; a notice has nothing to refuse, so
    // it is hidden.
    EXPECT_FALSE(Driver::Shown("TeamConfirmationDialog/Panel/Red"));
    EXPECT_EQ(Text("TeamConfirmationDialog/Panel/Body"), Localize("TEAM_ROLE_INFO_DIALOG:BODY_TEXT_NUDGE"))
        << "with contests and nudges open, the roles' information tells of both";
}

TEST_F(TeamDialogsTest, TheFirstRevealOfAHiddenWordOffersTheSettingsAndThenShowsIt) {
    auto team = New<TeamProfileJson>();
    team->id = 5;
    auto chat = New<ChatMessage>();
    chat->id = 9;
    chat->userID = 77;
    chat->type = ChatMessageType::TextMessage;
    chat->text = "a word";
    chat->Team = team;
    int refreshed = 0;
    // The callback is counted, not just noted, so that a refresh that ran twice would show up
    // below.
    TeamConfirmationView::PresentDisableChatFilter(chat, [&refreshed] { ++refreshed; });
    driver.WaitFor("DisableChatBwfDialog");
    driver.Advance(1);
    // Opening the dialog must not reveal anything by itself; only the tap on Show does.
    EXPECT_FALSE(BadWordRevealed(*chat));
    driver.Tap("Show");
    driver.Advance(1);
    EXPECT_TRUE(BadWordRevealed(*chat));
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(Driver::Shown("DisableChatBwfDialog"));
}

TEST_F(TeamDialogsTest, AMaskedTextShowsItsAgeUntilRevealedAndMasksAgainOnHide) {
    // With this tutorial done the offer of the settings has been made, so a tap on reveal shows
    // the text at once, without the dialog of the test above.
    UserTutorials().Complete(Tutorials::DisableChatBwf);
    auto chat = New<ChatMessage>();
    chat->id = 9;
    chat->userID = 77;
    chat->type = ChatMessageType::TextMessage;
    // The word is broken up with dots and a digit. The filter has to catch it all the same, or the
    // row created below would be of the ordinary kind and the cast would give null.
    chat->text = "what the s.h.1.i.t";
    // The age is counted back from the server's last known time, not from the device's clock, so
    // the row has to show 300 seconds, five minutes.
    chat->time = App::State()->lastKnownServerTime - 300;
    chat->Team = New<TeamProfileJson>();
    chat->Team->id = 5;
    const Ref<GameObject> list = GameObject::Create<RectTransform>("Chat");
    const Ref<TheirBadWordMessageCellView> row = ChatCellView::Create(list, chat).As<TheirBadWordMessageCellView>();
    ASSERT_TRUE(row);
    constexpr char kRow[] = "Chat/TheirBadWordMessageCellView(Clone)/Bubble/";
    // Prefixes the path of the row's bubble, so that each check names only the part it is about.
    const auto shown = [&](std::string_view part) { return Driver::Shown(Concat(kRow, part)); };
    EXPECT_TRUE(shown("Masked"));
    EXPECT_FALSE(shown("Revealed"));
    EXPECT_EQ(Text(Concat(kRow, "Header/Time")), TimeUtils::FormatMinimalTimeDelta(300))
        << "the masked text tells its age";

    row->OnRevealTapped();
    EXPECT_TRUE(shown("Revealed"));
    // The revealed text is the message as it was written, with nothing starred out or replaced.
    EXPECT_EQ(Text(Concat(kRow, "Revealed/Text")), chat->text);
    row->OnHideTapped();
    EXPECT_TRUE(shown("Masked"));
    EXPECT_FALSE(BadWordRevealed(*chat)) << "the choice to mask again is kept";

    // The choice of row depends on the filter as well as on the text: with the filter off, the
    // same message gets the ordinary template for someone else's words.
    PlayerChat::SetChatBadWordFilterEnabled(false);
    EXPECT_EQ(ChatCellView::TemplateFor(*chat, false), MessageCellView::kTheirTemplatePath);
}

TEST_F(TeamDialogsTest, ATeammateWhoHoldsThePassIsNamedInGold) {
    auto team = New<TeamProfileJson>();
    team->id = 5;
    team->members = {Member(77, "Priya"), Member(78, "Bo")};
    // Nothing else about the two members differs in a way that bears on the pass, so the gold name
    // must come from this field.
    team->members[0]->latestPurchasedSeasonId = -1;
    const Ref<GameObject> list = GameObject::Create<RectTransform>("Chat");
    for (const int writer : {77, 78}) {
        auto chat = New<ChatMessage>();
        chat->id = writer;
        chat->userID = writer;
        chat->type = ChatMessageType::TextMessage;
        chat->text = "hi";
        chat->Team = team;
        ChatCellView::Create(list, chat);
    }
    // Rows stand in the order of creation, so row 0 is Priya's and row 1 is Bo's in the checks
    // below.
    ASSERT_EQ(list->GetTransform()->ChildCount(), 2);
    // Looks inside one row only, because both rows hold parts with the same names. A part that is
    // absent and one that is hidden both count as not shown.
    const auto shows = [&list](int row, std::string_view part) {
        const Ref<GameObject> found = FindRecursively(list->GetTransform()->GetChild(row)->GetGameObject(), part);
        return found && found->ActiveInHierarchy();
    };
    EXPECT_TRUE(shows(0, "PassName"));
    EXPECT_FALSE(shows(0, "Name"));
    EXPECT_FALSE(shows(1, "PassName"));
    EXPECT_TRUE(shows(1, "Name"));
}

TEST_F(TeamDialogsTest, SwitchingTheFilterRebuildsOpenChatsOnlyOnARealChange) {
    // The event is static and the handler is never taken off here, so it may outlive the test.
    // Sharing ownership of the counter keeps it valid for as long as the handler exists.
    const auto counter = New<int>(0);
    ChatTabView::ChatBwfUpdated() += [counter] { ++*counter; };
    PlayerChat::SetChatBadWordFilterEnabled(true);
    EXPECT_EQ(*counter, 0) << "the filter was on already";
    PlayerChat::SetChatBadWordFilterEnabled(false);
    // The second call sets what is already set and must stay silent; two calls, one event.
    PlayerChat::SetChatBadWordFilterEnabled(false);
    EXPECT_EQ(*counter, 1);
}

TEST_F(TeamDialogsTest, TheBadgePickerLightsTheChosenBadgeAndHandsBackOnlyASavedChoice) {
    std::vector<std::string> chosen;
    // Each call adds to the list, so the test sees how often a choice was handed back as well as
    // which one.
    SelectTeamAvatarView::Present("cat", [&chosen](std::string name) { chosen.push_back(name); });
    driver.WaitFor("SelectTeamAvatarDialog");
    driver.Advance(1);
    // Gathers every badge whose tick is on, so two lit at once, or none, fail the comparison just
    // as a wrong one does. The badges are fetched afresh at each call.
    const auto lit = [] {
        std::vector<std::string> names;
        for (const Ref<TeamAvatarItemView>& item : Badges()) {
            if (item->GetTransform()->Find("Tick")->GetGameObject()->ActiveSelf()) {
                names.push_back(item->Avatar());
            }
        }
        return names;
    };
    EXPECT_EQ(lit(), std::vector<std::string>{"cat"});
    for (const Ref<TeamAvatarItemView>& item : Badges()) {
        if (item->Avatar() == "star") {
            item->OnTap();
        }
    }
    EXPECT_EQ(lit(), std::vector<std::string>{"star"});
    // The tap moved the tick but told nobody. The caller hears of a badge only after Save.
    EXPECT_TRUE(chosen.empty());
    driver.Tap("SelectTeamAvatarDialog/Panel/Save");
    driver.Advance(1);
    EXPECT_EQ(chosen, std::vector<std::string>{"star"});
}

TEST_F(TeamDialogsTest, TheChatCountsThePlayerOnlineBeforeThePresenceAnswersAndDatesNoEntryWithoutATime) {
    // Each row holds whether the socket is connected, the count that the presence gave, and the
    // count shown. While connected the count is at least 1, for the player; a count of 6 stays 6,
    // because it isn't raised by one. Without a connection the count is shown as it is.
    const std::tuple<bool, int, int> counts[] = {{true, 0, 1}, {true, 6, 6}, {false, 0, 0}, {false, 3, 3}};
    for (const auto& [connected, online, shown] : counts) {
        EXPECT_EQ(ChatTabView::ShownOnlineCount(connected, online), shown) << connected << " " << online;
    }
    // A message left with its default time has no age to tell, so the text is empty and not a huge
    // span of time.
    ChatMessage undated;
    EXPECT_EQ(FormattedTimeDelta(undated), "");
}

TEST_F(TeamDialogsTest, TheRequestsCountStopsAtNinetyNine) {
    // The exact figures end at 98: 99 itself already reads as 99+, as does everything above it.
    const std::pair<int, std::string> cases[] = {{1, "1"}, {98, "98"}, {99, "99+"}, {150, "99+"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(MembershipRequestToaster::CountText(count), text);
    }
}

TEST_F(TeamDialogsTest, ATeamsRowOpensItsMembersAndItsJoinGoesThroughTheRowsRules) {
    PassTheTeamsIntroductions();
    TeamCentralView::Present(TeamCentralTab::Join);
    // The rows come with the backend's answer, some time after the screen is up, so waiting for
    // the screen alone would not do.
    driver.WaitUntil([] { return Driver::Find("TeamCellView(Clone)") != nullptr; }, "the bot teams");
    driver.Advance(1);
    driver.Tap("TeamCellView(Clone)/Tap");
    driver.WaitFor("TeamInfoDialog");
    // The dialog opens before its members have arrived, which makes this a second, separate wait.
    driver.WaitUntil(
        [] { return Driver::Find("TeamInfoDialog/Panel/Members/Viewport/Rows/MemberCellView(Clone)") != nullptr; },
        "the team's members");
    const Ref<TeamInfoView> info = TeamInfoView::CurrentInstance();
    ASSERT_TRUE(info);
    EXPECT_TRUE(Driver::Shown("TeamInfoDialog/Panel/Join"));
    // A player without a name gives one first, as from the row.
    driver.Tap("TeamInfoDialog/Panel/Join");
    driver.WaitFor("UpdateProfileDialog");
}

// Asking to join a closed team tells the player twice: a toast, and the row's button that now says the team has the
// request and takes no second one. An open team's rows still join.
TEST_F(TeamDialogsTest, AnAskedTeamsRowSaysSoAndTakesNoSecondRequest) {
    PassTheTeamsIntroductions();
    // Without a name set, a tap on the join button would open the profile dialog, as in the test
    // above, and no request would go out.
    ProfileManager::Instance().Profile()->isNameSet = true;
    TeamCentralView::Present(TeamCentralTab::Join);
    driver.WaitUntil([] { return Driver::Find("TeamCellView(Clone)") != nullptr; }, "the bot teams");
    driver.Advance(1);
    // Finds the rows whose visible join button reads exactly the given text. It searches again at
    // each call, so the sizes before and after the tap can be compared.
    const auto rowsSaying = [](const std::string& text) {
        std::vector<Ref<GameObject>> rows;
        for (const Ref<TeamCellView>& row :
             Driver::Find("TeamCentralDialog")->GetComponentsInChildren<TeamCellView>()) {
            const Ref<GameObject> join = FindRecursively(row->GetGameObject(), "Join");
            if (join && join->ActiveInHierarchy() && Driver::Texts(*join) == text) {
                rows.push_back(row->GetGameObject());
            }
        }
        return rows;
    };
    const std::vector<Ref<GameObject>> closed = rowsSaying(Localize("TEAM_JOIN_TEAM:BUTTON_ASK"));
    ASSERT_FALSE(closed.empty()) << "a closed bot team";
    // Counted before the tap, to show afterwards that the open teams' rows were left alone.
    const size_t open = rowsSaying(Localize("TEAM_JOIN_TEAM:BUTTON_JOIN")).size();

    const Ref<GameObject> join = FindRecursively(closed[0], "Join");
    // Being tappable now gives the later check its meaning: it is the sent request that makes the
    // button refuse taps.
    ASSERT_TRUE(Driver::CanBeTapped(*join));
    // Every row has a join button of the same name, so this one is tapped by its place on the
    // screen and not by its path.
    driver.TapAt(Driver::ScreenCentre(*join));
    driver.WaitUntil([&] { return Driver::Texts(*join) == Localize("TEAM_JOIN_TEAM:BUTTON_ASKED"); }, "the answer");
    EXPECT_TRUE(driver.TryWaitUntil(
        [] { return Driver::Texts("FloatingTextWhite") == Localize("TEAM_JOIN_TAB_VIEW:REQUEST_SENT_TEXT"); }, 1))
        << "as the toast says";
    EXPECT_FALSE(Driver::CanBeTapped(*join)) << "no second request";
    // Exactly one row has gone from asking to asked. A larger drop would mean that the answer had
    // marked other closed teams too.
    EXPECT_EQ(rowsSaying(Localize("TEAM_JOIN_TEAM:BUTTON_ASK")).size(), closed.size() - 1);
    EXPECT_EQ(rowsSaying(Localize("TEAM_JOIN_TEAM:BUTTON_JOIN")).size(), open);
}

TEST_F(TeamDialogsTest, TheTeamsDetailsFollowItsUpdatesAndOnlyItsLeadersMayEditIt) {
    // Builds a fresh record at each call, always with id 5, so an update reaches the dialog as a
    // different object for the same team. Only the player's role, the description and the way of
    // joining vary.
    const auto makeTeam = [](TeamRole myRole, const std::string& description, bool requiresApproval) {
        auto team = New<TeamProfileJson>();
        team->id = 5;
        // The markup belongs to the name as the player typed it, and the label has to keep it
        // unchanged instead of stripping it.
        team->name = "Tea <b>Time</b>";
        team->description = description;
        team->minLevel = 500;
        team->requiresApproval = requiresApproval;
        team->countryCode = "FR";
        team->memberCount = 2;
        team->contestTrophies = 1250;
        team->members = {Member(MyUserId(), "Me"), Member(77, "Priya")};
        team->members[0]->role = static_cast<int>(myRole);
        return team;
    };
    const auto team = makeTeam(TeamRole::Leader, "Cups", true);
    BasicTeamInfoView::Present(team);
    driver.WaitFor("BasicTeamInfoDialog");
    driver.Advance(1);
    EXPECT_EQ(Text("BasicTeamInfoDialog/Panel/Team/Name"), "Tea <b>Time</b>");
    EXPECT_EQ(Text("BasicTeamInfoDialog/Panel/Joining/MinLevel"), "500");
    EXPECT_EQ(Text("BasicTeamInfoDialog/Panel/Joining/Type"), Localize("TEAM_INFO_EDIT:TYPE_CLOSED_TEXT"));
    // While contests run, the team's contest figures stand in for its chests'.
    EXPECT_FALSE(Driver::Shown("BasicTeamInfoDialog/Panel/Chests"));
    // The two members are set against the 50 that a team can hold, and 1250 trophies get a
    // thousands separator.
    EXPECT_EQ(Text("BasicTeamInfoDialog/Panel/Contests/Members"), "2/50");
    EXPECT_EQ(Text("BasicTeamInfoDialog/Panel/Contests/Trophies"), "1,250");
    EXPECT_TRUE(Driver::Shown("BasicTeamInfoDialog/Panel/Edit"));

    // The dialog follows the event within the call itself, so the checks below need no time to
    // pass in between.
    TeamListener::Instance().TeamUpdated.Invoke(makeTeam(TeamRole::Captain, "Pots", false));
    EXPECT_EQ(Text("BasicTeamInfoDialog/Panel/Team/Description"), "Pots");
    EXPECT_EQ(Text("BasicTeamInfoDialog/Panel/Joining/Type"), Localize("TEAM_INFO_EDIT:TYPE_OPEN_TEXT"));
    EXPECT_FALSE(Driver::Shown("BasicTeamInfoDialog/Panel/Edit")) << "a captain may not edit the team";

    // A null team stands for having none any more. Closing takes a moment, unlike the changes of
    // text above, hence the advance before the check.
    TeamListener::Instance().TeamUpdated.Invoke(nullptr);
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("BasicTeamInfoDialog")) << "the player has left the team";
}

TEST_F(TeamDialogsTest, ThePlacesOfferAnywhereFirstAndTellOnlyOfARealChange) {
    TeamCentralView::Present(TeamCentralTab::Join);
    driver.WaitFor("JoinTeamTabView(Clone)");
    const Ref<TeamLocationView> places =
        Driver::Find("JoinTeamTabView(Clone)")->GetComponentInChildren<TeamLocationView>();
    ASSERT_TRUE(places);
    const Ref<Dropdown> list = places->GetComponent<Dropdown>();
    // The first argument asks for the entry that means any place. The key given next isn't in the
    // list, so the choice falls back to the first entry.
    places->Initialize(true, "nowhere");
    EXPECT_EQ(list->Options().front(), Localize("TEAM_JOIN_TEAM:SEARCH_ANY_LOCATION"));
    EXPECT_EQ(places->SelectedLocation(), TeamLocationView::kAnyLocationKey);

    std::vector<std::string> told;
    places->SelectedLocationChanged += [&told](std::string key) { told.push_back(key); };
    // The list is rebuilt without the entry for any place, and the unknown key falls back to index
    // 0 again. The key behind that index has changed, but the index has not, and so nobody is
    // told.
    places->Initialize(false, "nowhere");
    EXPECT_EQ(places->SelectedLocation(), "R_INT") << "regions lead the list";
    EXPECT_TRUE(told.empty()) << "the first place stayed chosen";

    places->Select("FR");
    // The number of options is one past the last valid index. It has to be ignored: the choice
    // stays on FR and no second call is made.
    places->SetSelectedIndex(static_cast<int>(list->Options().size()));
    EXPECT_EQ(places->SelectedLocation(), "FR");
    EXPECT_EQ(told, std::vector<std::string>{"FR"});
    // Here the widget's own value is set, not the view's, as happens when the player picks from
    // the open list.
    list->SetValue(0);
    EXPECT_EQ(told.back(), "R_INT") << "a pick in the drop-down is told too";
}

TEST_F(TeamDialogsTest, AMembersRowShowsTheirContestFiguresPerContestAndCaptainsSeeWhoTakesPart) {
    // The answer's slot is shared with the callback. The test waits for the team and not for this
    // answer, so the callback may still run later and must find its target alive.
    const auto done = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    // Creating the team makes the player its leader, which the check of who takes part depends on.
    // Priya is added to this local record only.
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    const Ptr<TeamMemberJson> priya = Member(77, "Priya");
    // The figures are averages over this team's three contests: 2 / 3 wins reads 0.7 and 5 / 3
    // attempts reads 1.7.
    priya->contestTeamCount = 3;
    priya->contestTeamWins = 2;
    priya->contestTeamAttempts = 5;
    // Without a team the figures are divided by this total instead. It is zero, and the row must
    // then read 0.0 and not the result of a division by zero.
    priya->contestTotalCount = 0;
    team->members.push_back(priya);
    const Ref<GameObject> list = GameObject::Create<RectTransform>("Members");
    // Clears the list before adding the new row, because the path would fit the old row just as
    // well. The path returned is the same every time, so later calls can ignore it and go on using
    // the first.
    const auto row = [&](const Ptr<TeamProfileJson>& of) {
        DestroyAllChildren(list, true);
        MemberCellView::Create(list, of, priya);
        return std::string("Members/MemberCellView(Clone)/");
    };
    const std::string shown = row(team);
    EXPECT_EQ(Text(shown + "Figures/Wins/Text"), "0.7");
    EXPECT_EQ(Text(shown + "Figures/Attempts/Text"), "1.7");
    EXPECT_FALSE(Driver::Shown(shown + "Figures/Keys")) << "contests stand in for the chest's keys";
    EXPECT_TRUE(Driver::Shown(shown + "Info/NameRow/OptIn/OtherIn")) << "the leader sees who takes part";
    EXPECT_FALSE(Driver::Shown(shown + "Info/RoleRow/CurrentKeys")) << "no team chest runs";

    // Leadership can show in the owner's id or in the member's role, so the player gives up both
    // before the row is built again.
    team->ownerID = 77;
    GetMe(*team)->role = static_cast<int>(TeamRole::Member);
    row(team);
    EXPECT_FALSE(Driver::Shown(shown + "Info/NameRow/OptIn")) << "a plain member does not";
    row(nullptr);
    EXPECT_EQ(Text(shown + "Figures/Wins/Text"), "0.0") << "outside a team, the figures of every team count";
}

TEST_F(TeamDialogsTest, TheRoleDialogTellsAMembersContestsEverywhereAndHere) {
    const auto done = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    const Ptr<TeamMemberJson> priya = Member(77, "Priya");
    // Everywhere, 10 flags over 4 contests make 2.5; in this team, 2 wins over 3 contests make
    // 0.7. The two pairs differ, so a dialog that mixed them up would show it.
    priya->contestTotalCount = 4;
    priya->contestTotalScore = 10;
    priya->contestTeamCount = 3;
    priya->contestTeamWins = 2;
    // Sitting out is the member's own choice, and it has to be set before the dialog is presented.
    priya->contestOptOut = true;
    team->members.push_back(priya);
    TeamRoleView::Present(team, priya);
    driver.WaitFor("TeamRoleDialog");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("TeamRoleDialog/Panel/Chest"));
    EXPECT_EQ(Text("TeamRoleDialog/Panel/Contest/Everywhere/Count"), "4");
    EXPECT_EQ(Text("TeamRoleDialog/Panel/Contest/Everywhere/Flags"), "2.5");
    EXPECT_EQ(Text("TeamRoleDialog/Panel/Contest/Here/Wins"), "0.7");
    EXPECT_TRUE(Driver::Shown("TeamRoleDialog/Panel/Contest/OptIn/otherOut")) << "the leader sees that Priya sits out";
}

// A ranked row gives its place a coin beside the badge, and still reads its figures at their size on a phone.
TEST_F(TeamDialogsTest, ARankedTeamsFiguresReadAtTheirSize) {
    PassTheTeamsIntroductions();
    TeamCentralView::Present(TeamCentralTab::Rankings);
    // Waits for the rank's own label, because rows without a rank have the same name in other
    // tabs.
    driver.WaitUntil([] { return Driver::Find("TeamCellView(Clone)/Rank/Text") != nullptr; }, "the ranked teams");
    driver.Advance(1);
    const Ref<GameObject> figures = Driver::Find("TeamCellView(Clone)/Info/Figures");
    ASSERT_TRUE(figures);
    // Counts the labels that were really measured. Without it, a row with no text at all would
    // pass, as the loop would check nothing.
    int read = 0;
    for (const Ref<velmora::Text>& label : figures->GetComponentsInChildren<velmora::Text>()) {
        if (label->GetText().empty() || label->GetGameObject()->Name() == "Location") {
            continue;
        }
        ++read;
        EXPECT_TRUE(label->FitsBox()) << label->GetText();
        // A label may shrink to fit its box, but by no more than a tenth: one whose largest size
        // is 30 has to stay at 27 or above.
        EXPECT_GE(label->GetLayout().FontSize(), 0.9f * label->Style().LargestFontSize()) << label->GetText();
    }
    EXPECT_GE(read, 3) << "the members, the chests' level and the chests done";
}

// Beside the buttons that answer them, the askers' names read whole on a phone, the contest's flag under them.
TEST_F(TeamDialogsTest, AJoinRequestsNameReadsWholeBesideItsButtons) {
    const auto done = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    // Drops any requests that came with the new team, so the two added below are the only ones and
    // the count at the end is exact.
    team->membershipRequests.clear();
    for (const char* name : {"Zoë", "Priya"}) {
        const auto request = New<MembershipRequestJson>();
        // The size is read before the request is added, so the ids run 900, 901 and stay distinct.
        request->userID = static_cast<int>(team->membershipRequests.size()) + 900;
        request->userName = name;
        request->level = 2043;
        request->teamChestKeys = 22;
        team->membershipRequests.push_back(request);
    }
    // The requests were written into the listener's own team record, so the dialog has to be
    // opened after them to show them.
    MembershipRequestListView::CreateAndShow(nullptr);
    driver.WaitFor("MembershipRequestListDialog/Panel/Requests");
    driver.Advance(1);
    int names = 0;
    for (const Ref<MemberCellView>& row :
         Driver::Find("MembershipRequestListDialog")->GetComponentsInChildren<MemberCellView>()) {
        const Ref<GameObject> name = FindRecursively(row->GetGameObject(), "NameRow");
        ASSERT_TRUE(name);
        for (const Ref<velmora::Text>& label : name->GetComponentsInChildren<velmora::Text>()) {
            ++names;
            EXPECT_TRUE(label->FitsBox()) << label->GetText() << " is cut short";
        }
    }
    // One label for each of the two requests. This also catches an empty list, for which the loops
    // above would check nothing.
    EXPECT_EQ(names, 2);
}

// A country's long name beside "World" reads at the size of its neighbour, not fitted smaller on its own, whichever of
// the two is chosen, and the two tabs take the row that the info button leaves them.
TEST_F(TeamDialogsTest, TheRankingsTabsReadAtOneSizeBesideALongCountrysName) {
    OnEveryShape(
        [&](DeviceShape, bool) {
            OpenTeamScreenOnItsTabs(TeamCentralTab::Rankings);
            const Ref<GameObject> areas = driver.WaitFor("TopRatingsTeamsTabView(Clone)/Areas");
            const Ref<TopRatingsTeamsTabView> tab = areas->GetComponentInParent<TopRatingsTeamsTabView>();
            ASSERT_TRUE(tab);
            // Choosing a tab may change how its words are drawn, so the sizes are compared with
            // either one chosen.
            for (const bool local : {false, true}) {
                SCOPED_TRACE(local ? "the country chosen" : "the world chosen");
                local ? tab->OnLocalTapped() : tab->OnGlobalTapped();
                driver.Advance(1);
                std::vector<std::pair<std::string, float>> read;
                for (const Ref<velmora::Text>& label : areas->GetComponentsInChildren<velmora::Text>()) {
                    if (!label->GetText().empty()) {
                        EXPECT_TRUE(label->FitsBox()) << label->GetText();
                        read.emplace_back(label->GetText(), label->GetLayout().FontSize());
                    }
                }
                // The labels come in the order of the row: the world first, then the country. The
                // checks below index both, so a missing one has to stop the test here.
                ASSERT_EQ(read.size(), 2u);
                EXPECT_EQ(read[1].first, "United States");
                // Half a unit allows for rounding in the fitting; a name shrunk on its own would
                // differ by more.
                EXPECT_NEAR(read[0].second, read[1].second, 0.5f) << read[0].first << " beside " << read[1].first;
            }
            // The info button at the row's end keeps its own width, leaving the tabs the rest.
            const Ref<GameObject> info = FindRecursively(areas, "InfoArea");
            ASSERT_TRUE(info);
            EXPECT_LT(info->GetComponent<RectTransform>()->RectSize().x,
                      0.2f * areas->GetComponent<RectTransform>()->RectSize().x);
        },
        Options());
}

// Before joining, the screen offers three tabs of the seven. Their words read at the size that the longest of those
// three needs, not smaller for the sake of a member's tab that does not show.
TEST_F(TeamDialogsTest, ANewcomersTabsReadAtTheSizeThatTheirOwnLongestNeeds) {
    OnEveryShape(
        [&](DeviceShape, bool) {
            OpenTeamScreenOnItsTabs(TeamCentralTab::Join);
            driver.WaitFor("TeamCentralDialog");
            driver.Advance(1);
            const Ref<GameObject> tabs = FindRecursively(Driver::Find("TeamCentralDialog"), "Tabs");
            ASSERT_TRUE(tabs);
            std::vector<Ref<velmora::Text>> shown;
            // Starts at the largest float, so the first label measured always replaces it, and
            // then keeps the smallest size found.
            float needed = std::numeric_limits<float>::max();
            for (const Ref<velmora::Text>& label : tabs->GetComponentsInChildren<velmora::Text>()) {
                if (label->GetText().empty()) {
                    continue;
                }
                // The style is copied, so the label on the screen isn't touched. Its largest size
                // is held to the written one, otherwise a short word in a wide box could be
                // measured at a size that it was never meant to have.
                TextStyle written = label->Style();
                written.maxFontSize = written.fontSize;
                const Vec2 box = label->GetRectTransform().GetRect().Size();
                // Lays the word out by itself in its real box, free of any size shared with its
                // neighbours. The smallest of these results is the size that all the shown tabs
                // should have in common.
                needed = std::min(needed, TextLayout(label->GetText(), written, box).FontSize());
                shown.push_back(label);
            }
            ASSERT_EQ(shown.size(), 3u) << "join, create and the rankings";
            // A second pass is needed because the smallest size is known only when every label has
            // been measured.
            for (const Ref<velmora::Text>& label : shown) {
                EXPECT_TRUE(label->FitsBox()) << label->GetText();
                EXPECT_NEAR(label->GetLayout().FontSize(), needed, 0.5f) << label->GetText();
            }
        },
        Options());
}

// On a phone the search button stood taller than its field and out past the panel's margin, near the screen's edge.
TEST_F(TeamDialogsTest, TheSearchButtonStandsInLineWithItsFieldInsideThePanelsMargin) {
    OnEveryShape(
        [&](DeviceShape, bool) {
            OpenTeamScreenOnItsTabs(TeamCentralTab::Join);
            driver.WaitUntil(
                [] {
                    // The dialog may not be there yet, so it is checked before it is searched for
                    // the row.
                    const Ref<GameObject> dialog = Driver::Find("TeamCentralDialog");
                    return dialog && FindRecursively(dialog, "SearchRow");
                },
                "the join tab");
            driver.Advance(1);
            const Ref<GameObject> dialog = Driver::Find("TeamCentralDialog");
            // A part that isn't found gives an empty rectangle and not a crash; the asserts on the
            // widths below turn that into a clear failure.
            const auto bounds = [&dialog](std::string_view name) {
                const Ref<GameObject> part = FindRecursively(dialog, name);
                return part ? RectUtility::ScreenBounds(*part->GetComponent<RectTransform>()) : Rect{};
            };
            const Rect field = bounds("SearchBox");
            const Rect button = bounds("Search");
            // The row of tabs stands in for the panel's margin: the field may not start left of
            // it, nor the button end right of it, give or take one unit.
            const Rect margin = bounds("Tabs");
            ASSERT_GT(field.width, 0);
            ASSERT_GT(button.width, 0);
            EXPECT_NEAR(button.height, field.height, 1);
            EXPECT_NEAR(button.y, field.y, 1);
            EXPECT_GE(field.x, margin.x - 1);
            EXPECT_LE(button.x + button.width, margin.x + margin.width + 1);
        },
        Options());
}

TEST_F(TeamDialogsTest, TheRankingsCountDownTheSeasonOnlyForATeamThatHasBeenGold) {
    const auto done = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    for (const bool gold : {false, true}) {
        // Only this flag changes between the passes. The season's end is set in both, so a hidden
        // countdown can't be put down to a missing date.
        team->hasBeenGold = gold;
        team->seasonEndTimeUtc = TimeUtils::Now() + 3 * 3600;
        // The tab is built on a bare stage, without the team screen around it, and reads the team
        // that was changed just above.
        const Ref<GameObject> stage = GameObject::Create<RectTransform>("Stage");
        const Ref<TopRatingsTeamsTabView> tab = TopRatingsTeamsTabView::Create(stage, false);
        ASSERT_TRUE(tab);
        driver.Advance(0.5);
        const Ref<GameObject> season = FindRecursively(tab->GetGameObject(), "Season");
        ASSERT_TRUE(season);
        EXPECT_EQ(season->ActiveInHierarchy(), gold);
        if (gold) {
            const std::string left = FindRecursively(season, "Time")->GetComponent<FontController>()->GetText();
            // A second may pass between setting the end and drawing the label, so both three hours
            // and one second less are right.
            EXPECT_TRUE(left == TimeUtils::FormatTwoDigitDHMSString(3 * 3600) ||
                        left == TimeUtils::FormatTwoDigitDHMSString(3 * 3600 - 1))
                << left;
        }
        // Removed at once, so that the next pass starts without the tab of this one.
        DestroyImmediate(stage);
    }
}

TEST_F(TeamDialogsTest, AReaderWhoScrolledBackKeepsTheirPlaceWhileANewerOneFollowsTheChat) {
    const auto done = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
    driver.WaitUntil([done] { return done->has_value(); }, "the new team");
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    // The team's id also serves as the id of its chat room.
    const int room = TeamListener::Instance().Team()->id;
    int line = 0;
    // Sends the lines one by one, each after the answer to the last. The numbering runs on across
    // calls, so no two lines have the same text, and the last advance gives an open chat time to
    // show them.
    const auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const auto sent = New<std::optional<bool>>();
            ChatAPI::Instance().SendText(room, Concat("line ", ++line), [sent](bool ok) { *sent = ok; });
            driver.WaitUntil([sent] { return sent->has_value(); }, "the line");
            // At the pace that the backend takes lines from one member.
            driver.Advance(1);
        }
        driver.Advance(2);
    };
    // Enough lines to overfill the view; in a chat that fits there would be no position to keep or
    // lose.
    send(30);
    TeamCentralView::Present(TeamCentralTab::Chat);
    driver.WaitFor("ChatTabView(Clone)");
    driver.Advance(2);
    const Ref<ScrollRect> scroll = Driver::Find("ChatTabView(Clone)/Chat/Messages")->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll);
    // The position runs from 0 at the bottom, where the newest line is, to 1 at the top.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.01f) << "opens on the newest";

    send(1);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.01f) << "a reader at the bottom follows";

    scroll->SetVerticalNormalizedPosition(1);
    // Lets the chat take note that its reader has moved before new lines arrive.
    driver.Advance(0.5);
    send(3);
    // The place need not stay at exactly 1: three more lines make the content longer, and the same
    // place is then a slightly smaller share of it.
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.9f) << "a reader at the top stays there";
}

// A chat short enough to fit its view shows its newest lines, so its reader follows it as it grows past the view.
TEST_F(TeamDialogsTest, AChatThatFittedItsViewFollowsItsNewestLinesAsItGrowsPastIt) {
    const auto done = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    // The chat is opened before any line is sent, so it starts out shorter than its view and grows
    // while being read.
    TeamCentralView::Present(TeamCentralTab::Chat);
    driver.WaitFor("ChatTabView(Clone)");
    driver.Advance(2);
    const Ref<ScrollRect> scroll = Driver::Find("ChatTabView(Clone)/Chat/Messages")->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll);
    for (int line = 1; line <= 20; ++line) {
        const auto sent = New<std::optional<bool>>();
        ChatAPI::Instance().SendText(TeamListener::Instance().Team()->id, Concat("line ", line),
                                     [sent](bool ok) { *sent = ok; });
        driver.WaitUntil([sent] { return sent->has_value(); }, "the line");
        driver.Advance(1);
    }
    driver.Advance(1);
    // If the lines still fitted, the check of the position below would say nothing about
    // following.
    ASSERT_GT(scroll->Content()->Height(), scroll->Viewport().Height()) << "grown past its view";
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.01f) << "the newest line in view";
}

// The search for rivals fits its card on a wide screen too, the leader's stop button with it.
TEST_F(TeamDialogsTest, TheSearchForRivalsFitsItsCardAtEitherShape) {
    OnEachShape(
        [&](DeviceShape) {
            driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
            SetSavedLevel(250);
            // The socket is asked for and awaited before the team is made, so each shape starts
            // from a live connection.
            WebSocketManager::Instance().ReconnectIfNeeded(true);
            driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
            CreateTeam("Night Owls");
            TeamCentralView::Present(TeamCentralTab::Contest);
            const Ref<GameObject> central = driver.WaitFor("TeamCentralDialog");
            auto searching = New<TeamContestDetailJson>();
            searching->id = 7;
            // A pending contest that holds only the player's own team is one still looking for
            // rivals.
            searching->state = static_cast<int>(TeamContestState::Pending);
            auto mine = New<TeamContestTeamJson>();
            // The team in the contest must carry the real team's id, or the contest would not find
            // the player's side in it.
            mine->id = TeamListener::Instance().Team()->id;
            searching->teams.push_back(mine);
            TeamContestManager::Instance().SetCurrent(New<TeamContest>(searching));
            driver.Advance(1);
            // The player founded the team and so leads it, which is why the button to stop the
            // search has to be there.
            ASSERT_TRUE(Driver::Find("TeamContestTabView(Clone)/Matching/Cancel"));
            // Comparing with an empty list, and not just testing for emptiness, makes a failure
            // print the flaws by name.
            EXPECT_EQ(Gallery::Flaws(*central), std::vector<std::string>());
        },
        Options());
}

/// A player of level 200 whose game has no backend to reach.
class TeamsWithoutBackendTest : public GameFixture {};

TEST_F(TeamsWithoutBackendTest, TheTeamTabSaysTheTeamCannotBeReachedAndOpensNothing) {
    SetSavedLevel(200);
    // The tab's own entry is run first, without the menu, so its action is checked by itself; the
    // menu's part comes after.
    const HomeTabs::Entry* tab = Contributions<HomeTabs>::Find("teams");
    ASSERT_TRUE(tab && tab->tapped);
    tab->tapped();
    driver.Advance(0.5);
    // The texts of all toasts are joined, so a second message, or the same one twice, would fail
    // the comparison as well.
    std::string shown;
    for (const Ref<FloatingTextView>& toast : FindObjectsOfType<FloatingTextView>()) {
        shown += toast->GetComponentInChildren<FontController>()->GetText();
    }
    EXPECT_EQ(shown, Localize("TEAM:NETWORK_ERROR"));
    // Gives a dialog that opens late the time to appear before its absence is taken as proven.
    driver.Advance(2);
    EXPECT_FALSE(Driver::Find("TeamCentralDialog"));

    // Tapped in the menu, the tab that opened nothing leaves the menu's choice where it was.
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    const Ref<GameObject> teams = FindRecursively(menu->GetGameObject(), "Teams");
    ASSERT_TRUE(teams);
    // The tab may be hidden in the menu, so it is switched on before it is clicked.
    teams->SetActive(true);
    teams->GetComponent<Button>()->Click();
    driver.Advance(1);
    EXPECT_EQ(menu->SelectedTab(), "Career");
    EXPECT_FALSE(Driver::Find("TeamCentralDialog"));
}

} // namespace
} // namespace velmora::test
