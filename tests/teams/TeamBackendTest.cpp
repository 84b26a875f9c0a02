/*
 * Runs the client's team, chat, web store and contest calls against a live local backend and
 * checks what it accepts, stores and passes on. One process plays several players in turn: Play
 * switches device and logs in, after which Tracker, the session token and the API singletons
 * belong to that player. Calls are asynchronous, so Await turns a callback into a returned tuple
 * and StepUntil keeps the client running until a condition holds. Time is moved with the simulated
 * clock, and the backend's periodic work runs when a test calls RunTimedWork.
 */
#include "app/backend/ClientFixture.h"
#include "app/backend/WebSocketManager.h"
#include "config/game/AppConfig.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "messages/backend/WebstoreReplies.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/views/TeamContestTabView.h"

namespace velmora::test {
namespace {

/// Players of level 200 on two devices, one after the other, against one backend with its bot teams.
class TeamBackendTest : public ClientFixture {
protected:
    // Playing the same device again returns to the same account, which lets tests go back and
    // forth between two players. Objects fetched before a switch stay usable but show the state of
    // that time. A failed login ends only this helper, as ASSERT macros return from the function
    // they stand in.
    void Play(const std::string& device) {
        Launch(device);
        ASSERT_TRUE(Login());
        Tracker::User()->level = 200;
    }

    static TeamAPI& API() { return TeamAPI::Instance(); }

    // Asks the backend anew on each call and drops the success flag. A player without a team gets
    // null, so tests assert on the result where a missing team is possible.
    static Ptr<TeamProfileJson> MyTeam() {
        return get<1>(Await<bool, Ptr<TeamProfileJson>>([](auto done) { API().GetMyTeamInfo(done); }));
    }

    // Tells only whether the backend accepted the name. The "<3" in the description sends a markup
    // character along with each team made here.
    static bool Create(const std::string& name, bool requiresApproval) {
        return get<0>(Await<bool>([&](auto done) {
            API().CreateTeam(name, "We <3 gardens", "cat", 200, requiresApproval, "FR", 3600, done);
        }));
    }

    /// The raw reply of a call, for what the client does not pass on.
    static Ptr<KorrinApiResponseJson> Post(const std::string& path,
                                           std::vector<std::pair<std::string, std::string>> fields) {
        KorrinRequest form;
        // The token is read at the time of the call, so the request is made as whoever is playing
        // now, or with a bad token that a test has set.
        form.AddField("st", Tracker::SessionToken());
        for (const auto& [key, value] : fields) {
            form.AddField(key, value);
        }
        return get<0>(Await<Ptr<KorrinApiResponseJson>>(
            [&](auto done) { Client().ExecuteParallelRequest<KorrinApiResponseJson>(path, form, done); }));
    }

    /// Buys a product in the web store and pays for it on its page, as the player's browser does.
    void BuyOnTheWeb(const std::string& product) {
        KorrinRequest form;
        form.AddField("st", Tracker::SessionToken());
        form.AddField("productID", Concat("in.dovo.velmoraplus.", product, "_web"));
        const auto [checkout] = Await<Ptr<WebstoreCheckoutResponseJson>>([&](auto done) {
            Client().ExecuteParallelRequest<WebstoreCheckoutResponseJson>("/api/3001/v1/webstore/checkout", form, done);
        });
        ASSERT_TRUE(checkout && checkout->success);
        WebForm pay;
        pay.AddField("basket", checkout->basketId);
        const Ptr<WebRequest> paid = WebRequest::Post(Concat("http://127.0.0.1:", server->Port(), "/webshop/pay"), pay);
        paid->Send();
        // The request runs in the background, so its text is read only once it is done.
        ASSERT_TRUE(StepUntil([&] { return paid->IsDone(); }));
        ASSERT_THAT(paid->Text(), testing::HasSubstr("Paid."));
    }

    /// The player's team's contest, as the contest's tab asks for it.
    static Ptr<TeamContestDetailJson> CurrentContest() {
        // Current reports errors through a second callback. Turning those into null lets Await
        // finish either way, so null stands for a failure as well as for having no contest.
        return get<0>(Await<Ptr<TeamContestDetailJson>>(
            [](auto done) { TeamContestAPI::Instance().Current(done, [done](std::string) { done(nullptr); }); }));
    }

    static bool AContestRuns() {
        const Ptr<TeamContestDetailJson> contest = CurrentContest();
        // Pending counts as running too, so a contest is noticed as soon as it is set up.
        return contest &&
               (contest->State() == TeamContestState::Pending || contest->State() == TeamContestState::Active);
    }

    /// The season pass gifts in the team's chat, as its members read them.
    static std::vector<Ptr<ChatSeasonPassGiftMessage>> Gifts(int room) {
        const auto [fetched, messages] = Await<bool, std::vector<Ptr<ChatMessage>>>(
            [room](auto done) { ChatAPI::Instance().GetMessages(room, done); });
        std::vector<Ptr<ChatSeasonPassGiftMessage>> found;
        for (const Ptr<ChatMessage>& message : messages) {
            // A message may carry its gift in either of two fields; the empty ones are skipped.
            for (const Ptr<ChatSeasonPassGiftMessage>& gift : {message->seasonPassGift, message->premiumGift}) {
                if (gift) {
                    found.push_back(gift);
                }
            }
        }
        return found;
    }
};

TEST_F(TeamBackendTest, APlayerCreatesATeamThatAnotherAsksToJoinAndIsLetIn) {
    Play("first");
    // Two characters are too few for a name and sixteen are too many. The accepted name also
    // proves that an ampersand and an emoji survive the trip.
    EXPECT_FALSE(Create("Ab", false));
    EXPECT_FALSE(Create("Sixteen letters!", false));
    ASSERT_TRUE(Create("Tea & Tiles 🌻", true));
    const Ptr<TeamProfileJson> created = MyTeam();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name, "Tea & Tiles 🌻");
    EXPECT_EQ(created->ownerID, Tracker::State()->NumericUserID());
    const std::string token = created->token;
    const int leader = created->ownerID;

    Play("second");
    const int second = Tracker::State()->NumericUserID();
    // The team was created with approval required, so joining directly fails and only a request
    // goes through. Until it is approved, the second player still has no team.
    EXPECT_FALSE(get<0>(Await<bool>([&](auto done) { API().JoinTeam(token, done); })));
    EXPECT_TRUE(get<0>(Await<bool>([&](auto done) { API().RequestToJoinTeam(token, done); })));
    EXPECT_EQ(MyTeam(), nullptr);

    Play("first");
    ASSERT_EQ(Tracker::State()->NumericUserID(), leader);
    const Ptr<TeamProfileJson> withRequest = MyTeam();
    ASSERT_EQ(withRequest->membershipRequests.size(), 1u);
    EXPECT_EQ(withRequest->membershipRequests[0]->userID, second);
    // Approving offers no callback here, so the next line polls the backend until the member count
    // shows it.
    API().ApproveJoinRequest(created->id, second);
    EXPECT_TRUE(StepUntil([&] { return MyTeam()->memberCount == 2; }));

    Play("second");
    const Ptr<TeamProfileJson> joined = MyTeam();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->id, created->id);
    // A member may not act as the leader.
    const auto refused =
        Post("/api/3001/v1/myteam/members/remove", {{"teamID", Concat(joined->id)}, {"userID", Concat(leader)}});
    EXPECT_FALSE(refused->success);
    EXPECT_TRUE(refused->errorMessage.starts_with('1')) << refused->errorMessage;
}

TEST_F(TeamBackendTest, FinalRefusalsBeginWithOneAndSessionTroubleDoesNot) {
    Play("first");
    // The player has no team yet, so no chat room is theirs to read.
    const auto noTeam = Post("/api/3001/v1/chat/999/messages", {});
    EXPECT_FALSE(noTeam->success);
    EXPECT_TRUE(noTeam->errorMessage.starts_with('1')) << noTeam->errorMessage;

    ASSERT_TRUE(Create("Porch Club", false));
    const int room = MyTeam()->id;
    const std::string path = Concat("/api/3001/v1/chat/", room, "/messages/text");
    // Exactly 500 characters pass and 501 do not, which pins the limit to the character.
    EXPECT_TRUE(Post(path, {{"text", std::string(500, 'a')}})->success);
    const auto tooLong = Post(path, {{"text", std::string(501, 'a')}});
    EXPECT_FALSE(tooLong->success);
    EXPECT_TRUE(tooLong->errorMessage.starts_with('1'));

    const auto [sent] = Await<bool>([&](auto done) { ChatAPI::Instance().SendText(room, "<i>hi</i> שלום 🌼", done); });
    EXPECT_TRUE(sent);
    const auto [fetched, messages] =
        Await<bool, std::vector<Ptr<ChatMessage>>>([&](auto done) { ChatAPI::Instance().GetMessages(room, done); });
    ASSERT_TRUE(fetched);
    // Three messages: the join written when the team was created, the 500 letters and the mixed
    // text. The refused text of 501 letters left nothing behind.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0]->type, ChatMessageType::JoinedTeam);
    EXPECT_EQ(messages[1]->text, std::string(500, 'a'));
    EXPECT_EQ(messages[2]->text, "<i>hi</i> שלום 🌼");

    // From here Post sends this broken token. It is the last step because later calls by this
    // player would fail too.
    Tracker::SetSessionToken("not a session");
    const auto session = Post(path, {{"text", "hello"}});
    EXPECT_FALSE(session->success);
    EXPECT_FALSE(session->errorMessage.starts_with('1')) << session->errorMessage;
}

TEST_F(TeamBackendTest, TextThatShowsNothingIsRefusedAndWhatHidesOrTurnsTextIsNotStored) {
    Play("first");
    // Built by length, since a string made from the literal "\0" would end at the null and be
    // empty.
    const std::string nul(1, '\0');
    // Three characters each, as many as a short visible name, but they are nulls, zero-width
    // spaces, blank fillers or direction overrides, so nothing readable would show.
    for (const std::string& name : {nul + nul + nul, std::string("\u200B\u200B\u200B"),
                                    std::string("\u3164\u3164\u3164"), std::string("\u202E\u202E\u202E")}) {
        // The name is printed as Base64 because it would be invisible or garble the line in a
        // failure message.
        EXPECT_FALSE(Create(name, false)) << "a team named " << Base64::Encode(AsBytes(name));
    }
    // Here there are visible letters, so the name is accepted and only the zero-width space, the
    // override and the isolate are taken out.
    ASSERT_TRUE(Create("\u200BPorch\u202E Club\u2066", false));
    const Ptr<TeamProfileJson> team = MyTeam();
    EXPECT_EQ(team->name, "Porch Club");
    const std::string path = Concat("/api/3001/v1/chat/", team->id, "/messages/text");
    for (const std::string& text : {nul, std::string(" \u200B\t\uFEFF "), std::string("\u2067\u2069")}) {
        const auto refused = Post(path, {{"text", text}});
        EXPECT_FALSE(refused->success) << Base64::Encode(AsBytes(text));
        EXPECT_TRUE(refused->errorMessage.starts_with('1')) << refused->errorMessage;
    }
    // The zero-width joiner between the two emojis must stay, since it binds them into one
    // picture. The override, the zero-width space and the trailing null go, though they are
    // invisible too.
    EXPECT_TRUE(Post(path, {{"text", "abc\u202Edef\u200B 👩\u200D🍳" + nul}})->success);
    const auto [fetched, messages] =
        Await<bool, std::vector<Ptr<ChatMessage>>>([&](auto done) { ChatAPI::Instance().GetMessages(team->id, done); });
    ASSERT_TRUE(fetched);
    // The join and the one accepted text. The three refused texts were not stored.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1]->text, "abcdef 👩\u200D🍳");
}

TEST_F(TeamBackendTest, AMemberWhoWritesFasterThanAnyoneReadsIsToldToWait) {
    Play("first");
    ASSERT_TRUE(Create("Porch Club", false));
    const int room = MyTeam()->id;
    const auto send = [room](int line) {
        return Await<bool, std::optional<std::string>>(
            [&](auto done) { ChatAPI::Instance().SendText(room, Concat("line ", line), done); });
    };
    int line = 0;
    for (; line < 10; ++line) {
        ASSERT_TRUE(get<0>(send(line))) << line;
    }
    const auto [sent, why] = send(line);
    EXPECT_FALSE(sent);
    // This reason has no leading '1', so it does not read as final: the same member may write
    // again once time has passed.
    EXPECT_EQ(why, "chatTooFast");
    Advance(11);
    EXPECT_TRUE(get<0>(send(++line))) << "a few seconds later";
}

TEST_F(TeamBackendTest, AMasteryLevelSharedToTheChatKeepsItsBadgeForTheTeam) {
    Play("first");
    ASSERT_TRUE(Create("Porch Club", false));
    const int room = MyTeam()->id;
    // Two numbers share one code, 31 in the upper 32 bits and 5 in the lower, giving 133143986181.
    // The cast comes before the shift because shifting a 32-bit int by 32 is undefined.
    const uint64_t badge = (uint64_t(31) << 32) | 5;
    const auto [sent] = Await<bool>([&](auto done) { ChatAPI::Instance().SendMasteryLevelUp(room, badge, done); });
    EXPECT_TRUE(sent);
    // A bare 5 has zero in its upper half and must be refused, which also keeps the message count
    // below at two.
    EXPECT_FALSE(Post(Concat("/api/3001/v1/chat/", room, "/messages/masteryLevelUp/5"), {})->success)
        << "a code without a badge";
    const auto [fetched, messages] =
        Await<bool, std::vector<Ptr<ChatMessage>>>([&](auto done) { ChatAPI::Instance().GetMessages(room, done); });
    ASSERT_TRUE(fetched);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1]->type, ChatMessageType::MasteryLevelUp);
    // Compares the full 64 bits; a field cut to 32 bits anywhere on the way would come back as
    // plain 5.
    EXPECT_EQ(messages[1]->masteryID, badge);
    EXPECT_EQ(messages[1]->text, "");
}

TEST_F(TeamBackendTest, ABoughtPassSharesOneGiftThatEachTeammateClaimsOnceAndItsGiverNever) {
    Play("first");
    ASSERT_TRUE(Create("Porch Club", false));
    const Ptr<TeamProfileJson> team = MyTeam();
    const int room = team->id;
    Play("second");
    ASSERT_TRUE(get<0>(Await<bool>([&](auto done) { API().JoinTeam(team->token, done); })));

    Play("first");
    // The purchase has to come before the sync, since a claimed season counts only when the web
    // store has sold a pass for it.
    BuyOnTheWeb("seasonpass.wsinf.6");
    const std::string pass = R"({"profile": {"name": "Ann", "premiumSeasonId": 56}})";
    // The sync that follows the purchase shares it; a team call that says the same shares nothing more.
    const auto synced =
        Post("/api/3001/v1/data", {{"socialData", pass},
                                   {"d", "0"},
                                   {"userData", Base64::Encode(Tracker::User()->Serialize())},
                                   {"userDataVersion", Concat(AppConfig::GetTrackerDataVersion(*Tracker::User()))}});
    EXPECT_TRUE(synced->success) << synced->errorMessage;
    const auto gifts = [room] { return Gifts(room); };
    const auto claim = [room](int id) {
        return Await<bool, std::optional<std::string>>(
            [&](auto done) { ChatAPI::Instance().ClaimSeasonPassGift(room, id, done); });
    };
    ASSERT_EQ(gifts().size(), 1u) << "the sync shares it";
    // Another route with the same claim: the call succeeds, yet the gift count stays at one.
    EXPECT_TRUE(Post("/api/3001/v1/myteam", {{"socialData", pass}})->success);
    ASSERT_EQ(gifts().size(), 1u) << "one gift a season";
    EXPECT_EQ(gifts()[0]->seasonID, 56);
    EXPECT_EQ(gifts()[0]->coins, 100);
    EXPECT_EQ(gifts()[0]->maxClaims, 20);
    const auto [fetched, messages] =
        Await<bool, std::vector<Ptr<ChatMessage>>>([&](auto done) { ChatAPI::Instance().GetMessages(room, done); });
    // Claims go by the id of the chat message, not of the gift. The gift was shared after both
    // joins, so its message is the last one.
    const int id = messages.back()->id;
    // Tried before the teammate's claim, so the refusal cannot come from someone having claimed
    // already.
    EXPECT_FALSE(get<0>(claim(id))) << "the giver's own gift";

    Play("second");
    EXPECT_TRUE(get<0>(claim(id)));
    const auto [again, why] = claim(id);
    EXPECT_FALSE(again);
    EXPECT_TRUE(why.value_or("").starts_with('1')) << "a second claim is refused finally";
    EXPECT_TRUE(gifts()[0]->claimedByMe);
    // Still 1 after two attempts, so the refused claim was not counted.
    EXPECT_EQ(gifts()[0]->claimCount, 1);

    Play("first");
    // The count is shared by the team but the flag belongs to the reader: the same gift reads as
    // claimed for the second player and unclaimed for its giver.
    EXPECT_FALSE(gifts()[0]->claimedByMe) << "each reader sees their own claim";
    EXPECT_EQ(gifts()[0]->claimCount, 1);
}

TEST_F(TeamBackendTest, OnlyAPassThatTheWebStoreSoldThisSeasonSharesAGiftAndOnlyOneAPurchase) {
    Play("first");
    ASSERT_TRUE(Create("Porch Club", false));
    const Ptr<TeamProfileJson> team = MyTeam();
    Play("second");
    ASSERT_TRUE(get<0>(Await<bool>([&](auto done) { API().JoinTeam(team->token, done); })));

    Play("first");
    // Claims each season from 1 to 30 in turn, as a client might that merely says it owns a pass.
    // The replies succeed whether or not a gift is shared, so only the number of gifts afterwards
    // tells the outcome.
    const auto claimEverySeason = [](bool deluxe) {
        for (int season = 1; season <= 30; ++season) {
            // Doubled braces are literal ones in Format, so season 7 without deluxe gives
            // {"profile": {"premiumSeasonId": 7}}.
            const std::string profile =
                deluxe ? Format(R"({{"profile": {{"premiumSeasonId": {0}, "deluxeSeasonId": {0}}}}})", season)
                       : Format(R"({{"profile": {{"premiumSeasonId": {0}}}}})", season);
            EXPECT_TRUE(Post("/api/3001/v1/myteam", {{"socialData", profile}})->success);
        }
    };
    claimEverySeason(false);
    claimEverySeason(true);
    EXPECT_TRUE(Gifts(team->id).empty()) << "no pass was bought";

    BuyOnTheWeb("favor.20");
    claimEverySeason(false);
    EXPECT_TRUE(Gifts(team->id).empty()) << "gems are not a pass";

    BuyOnTheWeb("seasonpass.wsinf.6");
    // Sixty claims follow a single purchase, half of them deluxe. One gift of 100 coins shows that
    // repeating or raising the claim gains nothing.
    claimEverySeason(false);
    claimEverySeason(true);
    ASSERT_EQ(Gifts(team->id).size(), 1u) << "one pass, one gift";
    EXPECT_EQ(Gifts(team->id)[0]->coins, 100);

    BuyOnTheWeb("seasonpass.deluxeupgrade.wsinf.6");
    claimEverySeason(true);
    ASSERT_EQ(Gifts(team->id).size(), 2u) << "the upgrade is a purchase of its own";
    // The upgrade's gift is the later one in the chat and so comes second, with 250 coins instead
    // of 100.
    EXPECT_EQ(Gifts(team->id)[1]->coins, 250);

    BuyOnTheWeb("seasonpass.wsinf.6");
    // The clock jumps 29 days between paying and claiming, so the purchase is real but its season
    // is over by the time it is claimed. The count stays at two.
    Clock::Simulate(Clock::UnixSeconds() + 29 * 86400);
    claimEverySeason(false);
    EXPECT_EQ(Gifts(team->id).size(), 2u) << "a pass of a season that has ended";
}

TEST_F(TeamBackendTest, ANameAndAvatarSavedAndSyncedReachTheTeammatesOpenGameAtOnce) {
    Play("first");
    ASSERT_TRUE(Create("Porch Club", false));
    const Ptr<TeamProfileJson> team = MyTeam();
    const int first = Tracker::State()->NumericUserID();
    // Session and data are copied now because Tracker will hold the second player's once the
    // device changes.
    const std::string firstSession = Tracker::SessionToken();
    const std::string firstData = Base64::Encode(Tracker::User()->Serialize());
    const std::string firstVersion = Concat(AppConfig::GetTrackerDataVersion(*Tracker::User()));

    Play("second");
    ASSERT_TRUE(get<0>(Await<bool>([&](auto done) { API().JoinTeam(team->token, done); })));
    // The change is to arrive as a push, so the socket must be connected before the first player
    // syncs.
    WebSocketManager::Instance().ReconnectIfNeeded(true);
    ASSERT_TRUE(StepUntil([] { return WebSocketManager::Instance().IsConnected(); }));
    // Loads the team into the listener, whose member object the push is expected to update.
    Await<bool, Ptr<TeamProfileJson>>([](auto done) { TeamListener::Instance().Reload(done); });
    ASSERT_TRUE(TeamListener::Instance().Team());
    const Ptr<TeamMemberJson> seen = TeamListener::Instance().Team()->GetMemberById(first);
    ASSERT_TRUE(seen);
    const std::string oldAvatar = seen->avatar;

    // The first player's next sync, while the second plays on.
    KorrinRequest sync;
    sync.AddField("st", firstSession);
    sync.AddField("socialData", R"({"profile": {"name": "Marisol", "avatar": "224", "level": 200}})");
    sync.AddField("d", "0");
    sync.AddField("userData", firstData);
    sync.AddField("userDataVersion", firstVersion);
    const auto synced = get<0>(Await<Ptr<KorrinApiResponseJson>>(
        [&](auto done) { Client().ExecuteParallelRequest<KorrinApiResponseJson>("/api/3001/v1/data", sync, done); }));
    ASSERT_TRUE(synced && synced->success);
    // Watches the very object taken from the listener earlier, so the update has to change the
    // member in place. Swapping in a new member object would leave this one stale and let the wait
    // run out.
    EXPECT_TRUE(StepUntil([seen] { return seen->avatar == "224"; }))
        << "still " << seen->avatar << " from " << oldAvatar;
    EXPECT_EQ(seen->name, "Marisol");
    // MyTeam fetches from the backend, so this checks the stored team apart from the pushed
    // change.
    EXPECT_EQ(MyTeam()->GetMemberById(first)->avatar, "224") << "and kept for the team's next load";
}

TEST_F(TeamBackendTest, BotTeamsCanBeFoundAndTheirLeaderLetsAPlayerIn) {
    Play("first");
    // The backend's timed work runs before the search so that there are bot teams to find.
    server->RunTimedWork();
    const auto [found, teams] = Await<bool, std::vector<Ptr<TeamProfileJson>>>(
        [](auto done) { API().SearchByCountryCode(200, "R_INT", done); });
    ASSERT_TRUE(found);
    ASSERT_FALSE(teams.empty());
    const auto byRequest = std::ranges::find_if(teams, [](const auto& team) { return team->requiresApproval; });
    ASSERT_NE(byRequest, teams.end());
    EXPECT_TRUE(get<0>(Await<bool>([&](auto done) { API().RequestToJoinTeam((*byRequest)->token, done); })));

    // A minute passes and the timed work runs again, as the bot leader answers the request there
    // and not while the request is being made.
    Clock::Simulate(Clock::UnixSeconds() + 60);
    server->RunTimedWork();
    const Ptr<TeamProfileJson> joined = MyTeam();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->id, (*byRequest)->id);
    // More than two members shows that the player joined a team with others in it, not one of a
    // lone leader.
    EXPECT_GT(joined->memberCount, 2);
}

TEST_F(TeamBackendTest, APlayerWhoLeadsATeamOfTheirOwnOrJoinsABotTeamSeesItsContestStart) {
    for (const bool ownTeam : {true, false}) {
        SCOPED_TRACE(ownTeam ? "the player's own team" : "a bot team");
        // Each case has its own device, so the team made in the first round does not stand in the
        // way of joining one in the second.
        Play(ownTeam ? "leader" : "member");
        server->RunTimedWork();
        if (ownTeam) {
            ASSERT_TRUE(Create("Our Garden", false));
        } else {
            const auto [found, teams] = Await<bool, std::vector<Ptr<TeamProfileJson>>>(
                [](auto done) { API().SearchByCountryCode(200, "R_INT", done); });
            // Picks a bot team that can be joined without approval and is large enough for a
            // contest, since a smaller one could not start one however long the loop ran.
            const auto open = std::ranges::find_if(teams, [](const Ptr<TeamProfileJson>& team) {
                return !team->requiresApproval && team->memberCount >= TeamContestTabInactiveView::kMinOptedIn;
            });
            ASSERT_NE(open, teams.end());
            ASSERT_TRUE(get<0>(Await<bool>([&](auto done) { API().JoinTeam((*open)->token, done); })));
        }
        // A few hours of the game's clock, the backend's timed work at every minute of them.
        for (int minute = 0; minute < 3 * 60 && !AContestRuns(); ++minute) {
            Clock::Simulate(Clock::UnixSeconds() + 60);
            server->RunTimedWork();
            // In the player's own team nobody else presses Start, so the test does so once enough
            // members have opted in. For the bot team it makes no such call, and the contest has
            // to start by the timed work alone.
            if (ownTeam && ContestOptInMemberCount(*MyTeam()) >= TeamContestTabInactiveView::kMinOptedIn) {
                // The contest's tab offers its leader the Start now.
                const auto refusal = std::make_shared<std::string>();
                TeamContestAPI::Instance().Enroll([refusal](std::string why) { *refusal = why; });
                ASSERT_TRUE(StepUntil(&TeamBackendTest::AContestRuns, 5)) << *refusal;
            }
        }
        EXPECT_TRUE(AContestRuns());
    }
}
} // namespace
} // namespace velmora::test
