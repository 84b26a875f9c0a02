/*
 * Feeds garbled, oversized or incomplete team replies through the JSON reader and the tidying
 * after it, then checks what is left for the game to show. The first test runs a table of bodies:
 * TeamBody builds most of them, Read turns each into a Seen, and that is compared whole with the
 * expected one. The second looks at single fields of a member and a join request, the third at the
 * list that a team search yields. The bodies are plain strings, so no test here has to wait on the
 * driver.
 */
#include "messages/teams/TeamMessages.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamRecords.h"

#include <numeric>

namespace velmora::test {
namespace {

/// A reply of the team calls with a team of three, these fields replaced or added (the last of a name is read).
std::string TeamBody(std::string_view fields) {
    // The added fields follow the defaults in the same object: with "memberCount":-5 the body
    // holds 3 first and -5 after it, and -5 is read. The comma depends on there being fields, as a
    // trailing one would make the body invalid JSON.
    return Concat(R"({"success":true,"team":{"id":12,"name":"Tulips","memberCount":3,"minLevel":10)",
                  fields.empty() ? "" : ",", fields, "}}");
}

/// What a player sees of a team, as the team's reply left it once the game had read it.
struct Seen {
    // False if the reply failed, held no team or was turned down by the tidying. The other fields
    // are then empty, so all refusals compare equal.
    bool taken;
    std::string name;
    int memberCount;
    std::vector<int> members;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& seen, std::ostream* out) {
        *out << (seen.taken ? "taken" : "refused") << " \"" << seen.name << "\" " << seen.memberCount << "/50 with "
             << seen.members.size() << " members";
    }
};

Seen Read(std::string_view body) {
    // The order matters: the team pointer is tested before it is dereferenced, and the tidying
    // changes the team in place, so it has to run before the fields are copied out.
    const auto reply = ReplyFromBody<TeamResponseJson>(body);
    if (!Success(reply) || !reply->team || !TidyFromBackend(*reply->team)) {
        return {false, "", 0, {}};
    }
    std::vector<int> members;
    for (const Ptr<TeamMemberJson>& member : reply->team->members) {
        members.push_back(member->id);
    }
    return {true, reply->team->name, reply->team->memberCount, members};
}

using TeamHostileReplyTest = PlayerFixture;

TEST_F(TeamHostileReplyTest, ATeamThatTheBackendGarblesShowsOnlyWhatATeamCouldHold) {
    std::string fullTeam = R"("members":[)";
    for (int i = 1; i <= 100'000; ++i) {
        fullTeam += Concat(i == 1 ? "" : ",", R"({"id":)", i, "}");
    }
    fullTeam += "]";
    // The length follows the constant, while the table writes the cap on memberCount out as 50;
    // the two have to be kept in step.
    std::vector<int> firstFifty(TeamProfileJson::kMaxTeamSize);
    std::iota(firstFifty.begin(), firstFifty.end(), 1);
    // The count and the list are tidied apart from each other: one surviving member leaves
    // memberCount at 3, and a count of 0 comes with no list at all. The bodies with 1e300 and with
    // a name in a list are written out, so that no good value of the same name stands before the
    // bad one.
    const BodyCase<Seen> kCases[] = {
        {"a team", TeamBody(R"("members":[{"id":5},{"id":6},{"id":7}])"), {true, "Tulips", 3, {5, 6, 7}}},
        {"members that are none, nobody or listed twice",
         TeamBody(R"("members":[null,{"id":0},{"id":-3},{"id":"x"},7,{"id":5},{"id":5,"level":-9}])"),
         {true, "Tulips", 3, {5}}},
        {"members that are no list", TeamBody(R"("members":{"id":5})"), {true, "Tulips", 3, {}}},
        {"a hundred thousand members", TeamBody(fullTeam), {true, "Tulips", 3, firstFifty}},
        {"fewer than no members", TeamBody(R"("memberCount":-5)"), {true, "Tulips", 0, {}}},
        {"more members than a team has", TeamBody(R"("memberCount":2147483647)"), {true, "Tulips", 50, {}}},
        {"a count beyond every integer",
         R"({"success":true,"team":{"id":12,"name":"Tulips","memberCount":1e300}})",
         {true, "Tulips", 0, {}}},
        {"a name of ten thousand letters",
         TeamBody(Concat(R"("name":")", std::string(10'000, 'W'), "\"")),
         {true, std::string(30, 'W'), 3, {}}},
        {"a name that steers the terminal",
         TeamBody(R"("name":"Tu\u001b[2Jli\r\nps\u0000")"),
         {true, "Tu[2Jlips", 3, {}}},
        {"a name that is no text",
         R"({"success":true,"team":{"id":12,"name":["Tulips"],"memberCount":3}})",
         {true, "", 3, {}}},
        {"no team that an account could be in", TeamBody(R"("id":-12)"), {false, "", 0, {}}},
        {"a team that is a list", R"({"success":true,"team":[12]})", {false, "", 0, {}}},
        {"cut short", R"({"success":true,"team":{"id":12,"name":"Tu)", {false, "", 0, {}}},
        {"no JSON", "<html>", {false, "", 0, {}}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Read(c.body), c.expected) << c.what;
    }
}

TEST_F(TeamHostileReplyTest, AMembersAndAJoinRequestsFiguresAndNamesAreTidied) {
    const auto reply = ReplyFromBody<TeamResponseJson>(
        TeamBody(R"("members":[{"id":5,"name":"Ann\u0007\u0007","level":-4,"helps":-1,"teamChestKeys":-48}],)"
                 R"("membershipRequests":[null,{"userID":9,"userName":"Bo\nb","level":-2},{"userID":9},{"userID":0}],)"
                 R"("rank":-1,"contestTrophies":-20,"minLevel":-3,"description":"line one\nline two\u001b")"));
    ASSERT_TRUE(TidyFromBackend(*reply->team));
    const TeamProfileJson& team = *reply->team;
    // Throws if the tidying dropped the member, where an index would read past the end.
    const TeamMemberJson& member = *team.members.at(0);
    EXPECT_EQ(std::tuple(member.name, member.level, member.helps, member.teamChestKeys),
              std::tuple(std::string("Ann"), 0, 0, 0));
    ASSERT_EQ(team.membershipRequests.size(), 1u);
    // Of the four requests, null and user 0 go, and the second 9 is a repeat. The first 9 is the
    // one kept, hence a name. Its line feed is removed, while the description below keeps its own
    // and loses just the escape character.
    EXPECT_EQ(std::pair(team.membershipRequests[0]->userName, team.membershipRequests[0]->level),
              std::pair(std::string("Bob"), 0));
    EXPECT_EQ(std::tuple(team.rank, team.contestTrophies, team.minLevel), std::tuple(0, 0, 0));
    EXPECT_EQ(team.description, "line one\nline two");
}

TEST_F(TeamHostileReplyTest, ASearchListsEachReadableTeamOnceAndAtMostAHundred) {
    const auto ids = [](std::string_view teams) {
        const auto reply = ReplyFromBody<TeamListResponseJson>(Concat(R"({"success":true,"teams":)", teams, "}"));
        std::vector<int> listed;
        for (const Ptr<TeamProfileJson>& team : TeamAPI::ListedTeams(*reply)) {
            listed.push_back(team->id);
        }
        return listed;
    };
    // Seven entries leave two: null, the string and the ids 0 and -4 go, and the second 3 is a
    // repeat. A bad memberCount does not cost team 4 its place.
    EXPECT_EQ(ids(R"([{"id":3},null,{"id":0},{"id":-4},"team",{"id":3},{"id":4,"memberCount":-1}])"),
              (std::vector<int>{3, 4}));
    EXPECT_TRUE(ids(R"({"id":3})").empty());
    std::string flood = "[";
    for (int i = 1; i <= 1'000'000; ++i) {
        flood += Concat(i == 1 ? "" : ",", R"({"id":)", i, "}");
    }
    // The ids all differ, so it is the cap and not the removal of repeats that shortens this list.
    EXPECT_EQ(ids(flood + "]").size(), TeamAPI::kMostListedTeams);
}

} // namespace
} // namespace velmora::test
