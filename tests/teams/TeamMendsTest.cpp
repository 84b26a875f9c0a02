/*
 * The team screens are played through the driver by a logged-in player: taps and typing go in, and
 * shown objects, texts, coins and the backend's chat lines are read back. The socket has to be
 * connected before a team is made or a screen opened, which SetUp sees to and a relaunch must
 * repeat. Failures are made by overriding the network's reachability for a few steps and then
 * lifting the override. Since answers arrive later, the helpers wait for a condition before the
 * next step reads its result.
 */
#include "app/backend/WebSocketManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/net/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/text/InputField.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "store/LoggedInFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/CreateTeamTabView.h"
#include "teams/views/TeamCentralView.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A player of level 200 logged in, with the team screen one call away.
class TeamMendsTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        BeReady();
    }

    void TearDown() override {
        // The override is static and would outlive a test that stops halfway, so it is lifted here
        // before the base class tears down.
        Network::OverrideReachability(std::nullopt);
        LoggedInFixture::TearDown();
    }

    // Kept apart from SetUp because tests that kill and relaunch the app have to run it again.
    void BeReady() {
        SetSavedLevel(200);
        WebSocketManager::Instance().ReconnectIfNeeded(true);
        driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    }

    void Open(TeamCentralTab tab) {
        TeamCentralView::Present(tab);
        driver.WaitFor("TeamCentralDialog");
        driver.Advance(1);
    }

    void CreateTeam(const std::string& name) {
        // Three outcomes are kept apart: empty while no answer has come, then true or false. The
        // callback captures the pointer by value, so it holds no reference to this function's
        // frame.
        const auto done = New<std::optional<bool>>();
        TeamAPI::Instance().CreateTeam(name, "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
        driver.WaitUntil([done] { return done->has_value(); }, "the new team");
        ASSERT_TRUE(**done);
        // The request's success and the team's arrival at the listener are separate events.
        // Callers read the listener next, hence the second wait.
        driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    }

    /// A new team of the player's own, its chat open past the chat's first step.
    void OpenANewTeamsChat() {
        // Tapping the join offer away is what completes this tutorial in a later test; here it is
        // marked done directly, before the screen opens.
        UserTutorials().Complete(Tutorials::JoinTeamOffer);
        UserTutorials().Complete(Tutorials::TeamLeagues);
        CreateTeam("Tea Time");
        Open(TeamCentralTab::Chat);
        driver.Tap("Next");
        driver.Advance(1);
    }

    /// The lines of the team's chat as the backend holds them.
    std::vector<Ptr<ChatMessage>> ChatRoom() {
        const auto fetched = New<std::vector<Ptr<ChatMessage>>>();
        ChatAPI::Instance().GetMessages(
            TeamListener::Instance().Team()->id,
            [fetched](bool, std::vector<Ptr<ChatMessage>> messages) { *fetched = messages; });
        // An empty room does not end this wait, so call this when at least one line is expected.
        driver.WaitUntil([fetched] { return !fetched->empty(); }, "the room");
        return *fetched;
    }

    void Send(const std::string& text) {
        driver.Tap("ChatTabView(Clone)/Chat/Compose/Input");
        const Ref<InputField> field = Driver::Find("ChatTabView(Clone)/Chat/Compose/Input")->GetComponent<InputField>();
        // SetText replaces the whole content, so a text left over from a failed send is not joined
        // to the new one.
        field->SetText(text);
        driver.Tap("Send");
        driver.Advance(2);
    }
};

TEST_F(TeamMendsTest, AFailedEditWarnsAndKeepsTheDialogOpen) {
    CreateTeam("Porch Club");
    EditTeamInfoView::Present(TeamListener::Instance().Team());
    driver.WaitFor("EditTeamInfoDialog");
    driver.Advance(1);
    // The network goes only after the dialog is open, so it is the save that fails and not the
    // opening.
    Network::OverrideReachability(false);
    driver.Tap("Save");
    driver.Advance(3);
    EXPECT_TRUE(Driver::Shown("EditTeamInfoDialog"));

    // The second tap works on the same dialog, which shows that the failed save left it usable.
    Network::OverrideReachability(std::nullopt);
    driver.Tap("Save");
    driver.WaitGone("EditTeamInfoDialog");
}

TEST_F(TeamMendsTest, ASearchThatFailsPutsTheListBack) {
    Open(TeamCentralTab::Join);
    // A team must be listed before the search fails, or the last check could not show that the
    // list came back.
    driver.WaitUntil([] { return Driver::Shown("TeamCellView(Clone)"); }, "the teams");
    Network::OverrideReachability(false);
    driver.Tap("JoinTeamTabView(Clone)/Join/SearchRow/SearchBox");
    driver.Type("Cozy");
    driver.Tap("Search");
    driver.Advance(3);
    EXPECT_FALSE(Driver::Shown("JoinTeamTabView(Clone)/Join/Lists/Loading"));
    EXPECT_TRUE(Driver::Shown("TeamCellView(Clone)"));
}

TEST_F(TeamMendsTest, AFailedSendCanBeSentAgainAndOnlyTheSentTextIsHeldBack) {
    OpenANewTeamsChat();
    Network::OverrideReachability(false);
    Send("hello team");
    Network::OverrideReachability(std::nullopt);
    // The same text goes out twice. A count of one in the room means that the first try did not
    // get there and that the second was not refused as a repeat.
    Send("hello team");
    EXPECT_EQ(std::ranges::count(ChatRoom(), std::string("hello team"), &ChatMessage::text), 1);
}

// The mark of unread lines stood above the line the player had just sent.
TEST_F(TeamMendsTest, TheNewMarkDoesNotStandAboveThePlayersOwnLine) {
    UserTutorials().Complete(Tutorials::JoinTeamOffer);
    UserTutorials().Complete(Tutorials::TeamLeagues);
    CreateTeam("Tea Time");
    Open(TeamCentralTab::Chat);
    driver.Tap("Next");
    // Closing and reopening makes this a second visit to the chat, and the player's line is
    // written during it.
    driver.Tap("TeamCentralDialog/Header/Close");
    driver.WaitGone("TeamCentralDialog");
    Open(TeamCentralTab::Chat);
    Send("hello team");
    // The line must be drawn before the mark is looked for; otherwise its absence would prove
    // nothing.
    driver.WaitUntil([] { return Driver::Texts("ChatTabView(Clone)").find("hello team") != std::string::npos; },
                     "the line");
    EXPECT_FALSE(Driver::Shown("NewChatCellView(Clone)"));
}

TEST_F(TeamMendsTest, TheFirstTeamPaysItsCoinsOnceEvenAcrossAKill) {
    // Read before any step that could pay, so that both later checks compare with the same
    // starting amount.
    const int coins = UserWallet().Coins();
    UserTutorials().Complete(Tutorials::ExtendedTeamIntro);
    Open(TeamCentralTab::Join);
    EXPECT_TRUE(Driver::Shown("JoinOffer"));
    driver.Tap("JoinOffer/Step/Note/Next");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::JoinTeamOffer));
    CreateTeam("Garden Gang");
    Open(TeamCentralTab::Chat);
    EXPECT_EQ(UserWallet().Coins(), coins + 500);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::JoinedTeam));

    // The relaunch uses the same options, so what the first run saved is there to be read. Opening
    // the chat again must then leave the coins at 500 over the start, not 1000.
    Kill();
    Launch(Options());
    WaitForStore();
    BeReady();
    // A held team does not by itself mean the listener is ready, so both are awaited before the
    // chat opens.
    driver.WaitUntil([] { return TeamListener::Instance().Ready() && TeamListener::Instance().Team(); }, "the team");
    Open(TeamCentralTab::Chat);
    EXPECT_EQ(UserWallet().Coins(), coins + 500);
    EXPECT_FALSE(Driver::Shown("EventRewardView"));
}

// The chat's field cut a pasted line at 500 characters and sent the rest, and the name fields dropped a 16th letter:
// the text is kept whole, and refused with its reason.
TEST_F(TeamMendsTest, TextOverItsLimitIsKeptWholeInItsFieldAndRefusedWithItsReason) {
    OpenANewTeamsChat();
    constexpr char kInput[] = "ChatTabView(Clone)/Chat/Compose/Input";
    // Empties the field first, because a refused text stays in it, then types as a player would
    // and returns what the field kept.
    const auto typed = [&](const std::string& text) {
        driver.Tap(kInput);
        Driver::Find(kInput)->GetComponent<InputField>()->SetText("");
        driver.Type(text);
        return Driver::Find(kInput)->GetComponent<InputField>()->GetText();
    };
    // One character over the limit, and a different one: a field that cut the text would lose the
    // b and fail the comparison.
    const std::string tooLong = std::string(ChatTabView::kMaxTextLength, 'a') + "b";
    EXPECT_EQ(typed(tooLong), tooLong);
    driver.Tap("Send");
    const std::string warning = Localize("TEAM_CHAT_TAB_VIEW:INVALID_MESSAGE_ERROR_TEXT");
    driver.WaitUntil([&] { return Driver::Texts("FloatingText") == warning; }, "the warning");
    EXPECT_EQ(Driver::Find(kInput)->GetComponent<InputField>()->GetText(), tooLong) << "the input is kept";
    driver.Advance(1);
    const std::string longest(ChatTabView::kMaxTextLength, 'c');
    typed(longest);
    driver.Tap("Send");
    // An emptied field is the sign of an accepted send, as the refused text above stayed where it
    // was.
    driver.WaitUntil([&] { return Driver::Find(kInput)->GetComponent<InputField>()->GetText().empty(); }, "the send");
    std::vector<std::string> texts;
    for (const Ptr<ChatMessage>& message : ChatRoom()) {
        // The room may hold lines of other writers or lines without text, and these would upset
        // the exact comparison below.
        if (message->userID == MyUserId() && !message->text.empty()) {
            texts.push_back(message->text);
        }
    }
    EXPECT_EQ(texts, std::vector{longest}) << "only the line at the limit is posted, whole";
}

TEST_F(TeamMendsTest, ANameOfSixteenLettersIsKeptInItsFieldAndRefusedWithItsLength) {
    constexpr char kName[] = "Sixteen Letters!";
    // Counted through a string_view because the array itself is one longer, with its closing null:
    // 7 letters, a space and 8 more characters make 16.
    ASSERT_EQ(std::string_view(kName).size(), 16u);
    const std::string length = Localize("PROFILE:NAME_ERROR:INCORRECT_LENGTH");

    Open(TeamCentralTab::Join);
    TeamCentralView::CurrentInstance()->SelectCreateTab();
    driver.Advance(0.5);
    driver.Tap("CreateTeamTabView(Clone)/Form/Name");
    driver.Type(kName);
    EXPECT_EQ(Driver::Find("CreateTeamTabView(Clone)/Form/Name")->GetComponent<InputField>()->GetText(), kName);
    driver.Tap("Create");
    driver.WaitUntil([&] { return Driver::Texts("FloatingText") == length; }, "the length's warning");
    EXPECT_FALSE(TeamListener::Instance().Team()) << "no team is made";
    // The refusal must also come before the create form leads on to the profile dialog.
    EXPECT_FALSE(Driver::Shown("UpdateProfileDialog"));

    // The same name is now tried in the profile's own field, whose message appears in a different
    // floating text.
    UpdateProfileView::Present({});
    driver.WaitFor("UpdateProfileDialog");
    driver.Advance(1);
    driver.Tap("UpdateProfileDialog/Panel/Name");
    driver.Type(kName);
    driver.Tap("Save");
    driver.WaitUntil([&] { return Driver::Texts("FloatingTextWhite") == length; }, "the length's note");
    EXPECT_TRUE(Driver::Shown("UpdateProfileDialog"));
    EXPECT_FALSE(ProfileManager::Instance().IsNameSet());
}

// Under the new economy a join pays far fewer coins than the raw reward says: the offer promises what is credited.
TEST_F(TeamMendsTest, TheJoinOfferPromisesTheCoinsThatJoiningCredits) {
    // The experiment's setting is part of the launch options, so the app that SetUp started has to
    // go first.
    Kill();
    LaunchOptions options = Options();
    options.settings = {{"EXPERIMENT_809", "2"}};
    // A folder of its own keeps this run from reading what the first launch saved.
    options.dataFolder /= "economy";
    Launch(options);
    Experiment809_NewGemEconomy::Instance().Enroll();
    WaitForStore();
    BeReady();
    const int coins = UserWallet().Coins();
    UserTutorials().Complete(Tutorials::ExtendedTeamIntro);
    Open(TeamCentralTab::Join);
    // Read while the offer is still up, since the tap below moves on from it.
    const std::string promised =
        Driver::Find("JoinOffer/Step/Note/Coins/Amount")->GetComponent<FontController>()->GetText();
    driver.Tap("JoinOffer/Step/Note/Next");
    CreateTeam("Garden Gang");
    Open(TeamCentralTab::Chat);
    // Without the experiment a join credits 500, as an earlier test shows. This check keeps the
    // next one from passing when the experiment is not in force.
    EXPECT_NE(UserWallet().Coins(), coins + 500);
    EXPECT_EQ(promised, std::to_string(UserWallet().Coins() - coins));
}

} // namespace
} // namespace velmora::test
