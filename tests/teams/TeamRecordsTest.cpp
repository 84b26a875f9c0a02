/*
 * The rules for team records are checked on data alone, with no screens: parsing, roles, joining,
 * sorting, places, chest averages, tokens and image paths. Most teams are built by hand and passed
 * to the free functions or asked directly. Those that concern the player find them through the
 * user id and saved level in the fixture's state, while places and avatars are looked up in its
 * context, so a test sets these before it calls.
 */
#include "teams/TeamRecords.h"
#include "app/localization/LocalizationManager.h"
#include "messages/base/Json.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/teams/TeamMessages.h"
#include "support/PlayerFixture.h"
#include "teams/TeamManager.h"

namespace velmora::test {
namespace {

constexpr int kMe = 4242;

class TeamRecordsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        state->userID = Concat("u", kMe);
    }

    // The defaults make members equal in all but their id, so a test can vary one sorting key at a
    // time.
    static Ptr<TeamMemberJson> Member(int id, TeamRole role = TeamRole::Member, int level = 10, int keys = 0,
                                      int helps = 0) {
        auto member = New<TeamMemberJson>();
        member->id = id;
        member->role = static_cast<int>(role);
        member->level = level;
        member->teamChestKeys = keys;
        member->helps = helps;
        return member;
    }

    static std::vector<int> Ids(const TeamProfileJson& team) {
        std::vector<int> ids;
        for (const Ptr<TeamMemberJson>& member : team.members) {
            ids.push_back(member->id);
        }
        return ids;
    }
};

TEST_F(TeamRecordsTest, ARepliedTeamKeepsItsKeysExactAndWideNumbersWhole) {
    // The season's end is 2^53 + 1, which a double cannot hold, and the badge is the largest
    // unsigned 64-bit value; a parser that went through floating point would change them.
    const Ptr<TeamProfileJson> team = Json::FromJson<TeamProfileJson>(
        R"({"id":7,"token":"7,abc","name":"<b>Bold</b> 🌻","seasonEndTimeUtc":9007199254740993,"members":[)"
        R"({"id":1,"displayedMasteryBadges":[18446744073709551615],"contestOptOut":true}],"MinLevel":500})");
    EXPECT_EQ(team->id, 7);
    EXPECT_EQ(team->name, "<b>Bold</b> 🌻");
    EXPECT_EQ(team->seasonEndTimeUtc, 9007199254740993);
    // Keys match by exact case: MinLevel is not minLevel, so the 500 is ignored and the default
    // stays.
    EXPECT_EQ(team->minLevel, 0);
    ASSERT_EQ(team->members.size(), 1u);
    EXPECT_EQ(team->members[0]->displayedMasteryBadges, std::vector<uint64_t>{18446744073709551615ULL});
    EXPECT_TRUE(team->members[0]->contestOptOut);

    const Ptr<TeamProfileJson> bare = Json::FromJson<TeamProfileJson>(R"({"id":3})");
    EXPECT_TRUE(bare->members.empty());
    EXPECT_EQ(GetMe(*bare), nullptr);
}

TEST_F(TeamRecordsTest, TheOwnerLeadsAndRolesDecideWhatAMemberMayDo) {
    TeamProfileJson team;
    team.ownerID = kMe;
    // The owner's id is enough to lead, even though the team lists no members.
    EXPECT_EQ(GetMyRole(team), TeamRole::Leader);

    team.ownerID = 1;
    // A player who neither owns the team nor appears in its list counts as a plain member.
    EXPECT_EQ(GetMyRole(team), TeamRole::Member);
    team.members = {Member(1, TeamRole::Leader), Member(kMe, TeamRole::Captain)};
    EXPECT_TRUE(CanApproveMembershipRequests(team));
    EXPECT_FALSE(CanStartContest(team));
    team.members[1]->role = static_cast<int>(TeamRole::Coleader);
    EXPECT_TRUE(CanStartContest(team));

    // The present leader is passed over, which leaves the player. With the leader alone, below,
    // there is nobody to follow and the result is null.
    EXPECT_EQ(team.FindNextLeader()->id, kMe);
    team.members = {Member(1, TeamRole::Leader)};
    EXPECT_EQ(team.FindNextLeader(), nullptr);
}

TEST_F(TeamRecordsTest, ATeamWithRoomTakesPlayersOfItsLevel) {
    SetSavedLevel(200);
    TeamProfileJson team;
    team.minLevel = 200;
    // The room is judged by this count and not by the list, which is empty here: 49 still leaves a
    // place and 50 does not. The level is inclusive, so a player at 200 meets 200 but not 201.
    team.memberCount = 49;
    EXPECT_TRUE(CanJoin(team));
    team.memberCount = 50;
    EXPECT_FALSE(CanJoin(team));
    team.memberCount = 1;
    team.minLevel = 201;
    EXPECT_FALSE(CanJoin(team));
}

TEST_F(TeamRecordsTest, MembersSortByRoleLevelKeysHelpsThenThePlayerThenId) {
    TeamProfileJson team;
    team.members = {Member(5),
                    Member(9),
                    Member(kMe),
                    Member(3, TeamRole::Captain),
                    Member(8, TeamRole::Member, 10, 5),
                    Member(7, TeamRole::Member, 10, 0, 2)};
    SetSavedLevel(10);
    SortMembers(team);
    // The captain 3 leads by role, then 8 by its five keys and 7 by its two helps. The remaining
    // three tie, so the player comes first, and then the higher id, 9 before 5.
    EXPECT_EQ(Ids(team), (std::vector<int>{3, 8, 7, kMe, 9, 5}));
    // The display order counts from 1, so the last of six rows has 6.
    EXPECT_EQ(team.members.back()->displayOrder, 6);

    // The player's own row is ranked by the player's level now, not the one the backend sent.
    SetSavedLevel(11);
    // The member record still says level 10. The saved 11 lifts the player over everyone but the
    // captain, because role is compared before level.
    SortMembers(team);
    EXPECT_EQ(Ids(team)[1], kMe);
}

TEST_F(TeamRecordsTest, PlacesAndTimeZonesFallBackToTheDefaults) {
    // Each case gives the stored country and zone, then the expected code and offset in seconds. A
    // zone of 0 means unset: AU then gets 36000, ten hours, while a stored 3600 is kept.
    const std::tuple<std::string, int, std::string, int> cases[] = {{"", 0, "R_INT", 0},
                                                                    {"AU", 0, "AU", 36000},
                                                                    {"NZ", 0, "NZ", 43200},
                                                                    {"FR", 0, "FR", 0},
                                                                    {"AU", 3600, "AU", 3600}};
    for (const auto& [country, zone, code, offset] : cases) {
        TeamProfileJson team;
        team.countryCode = country;
        team.timeZone = zone;
        EXPECT_EQ(team.CountryCode(), code);
        EXPECT_EQ(team.TimeZone(), offset) << country;
    }

    const auto name = [](std::string en, std::string de) {
        auto text = New<LocalizableStringMessage>();
        text->en = std::move(en);
        text->de = std::move(de);
        return text;
    };
    context->teamLocations["US"] = name("United States", "");
    context->teamLocations["R_INT"] = name("International", "");
    context->teamLocations["FR"] = name("France", "Frankreich");
    const auto list = TeamManager::GetSortedTeamLocationList();
    ASSERT_EQ(list.size(), 3u);
    // The international entry is put first on purpose: France would come before it both by code
    // and by name.
    EXPECT_EQ(list[0].first, "R_INT");
    EXPECT_EQ(list[1], (std::pair<std::string, std::string>("FR", "France")));
    EXPECT_EQ(list[2].first, "US");

    TeamProfileJson team;
    team.countryCode = "XX";
    EXPECT_EQ(Location(team), "");
    team.countryCode = "FR";
    EXPECT_EQ(Location(team), "France");
}

TEST_F(TeamRecordsTest, ChestAveragesTakeTheLatestFiveAndSkipTheRunningOne) {
    TeamProfileJson team;
    // Three chests are fewer than the five that the averages look at, which shows how each average
    // treats the missing ones.
    for (const auto [event, score] : std::initializer_list<std::pair<int, int>>{{1, 600}, {2, 1300}, {3, 900}}) {
        auto entry = New<TeamChestTotalScore>();
        entry->eventID = event;
        entry->totalScore = score;
        entry->remainingTime = 100;
        team.teamChestTotalScores.push_back(entry);
    }
    // One level for each 100 points, so 1300 points are level 13.
    const auto level = [](int score) { return score / 100; };
    // A score counts for at most 1200 here, and the missing chests count as zero: (600 + 1200 +
    // 900) / 5 = 540.
    EXPECT_FLOAT_EQ(team.AverageTeamChestKeyTotal(0, level), 540);
    // Levels are averaged differently: the 1300 is not capped and the sum is divided by the three
    // chests there are.
    EXPECT_FLOAT_EQ(team.AverageTeamChestLevel(0, level), (6 + 13 + 9) / 3.0f);
    EXPECT_FLOAT_EQ(team.AverageTeamChestRemainingTime(0, level), 60);

    TeamProfileJson running = team;
    // The copy brings along the average that the call above stored. Setting it to zero makes the
    // next call work it out again, now without event 3.
    running._averageTeamChestKeyTotal = 0;
    EXPECT_FLOAT_EQ(running.AverageTeamChestKeyTotal(3, level), (600 + 1200) / 5.0f);
    // A score equal to the goal counts as completed, so 1300 and 900 make two.
    EXPECT_EQ(team.TeamChestsCompleted(900), 2);
}

TEST_F(TeamRecordsTest, ATokensTeamIdIsTheNumberBeforeItsLastComma) {
    EXPECT_EQ(DecodeTeamIdFromToken("123,abc"), 123);
    // The last comma leaves 123,abc in front of it, which is not a number, so there is no id.
    EXPECT_EQ(DecodeTeamIdFromToken("123,abc,def"), std::nullopt);
    EXPECT_EQ(DecodeTeamIdFromToken("123"), std::nullopt);
    EXPECT_EQ(DecodeTeamIdFromToken(""), std::nullopt);
}

TEST_F(TeamRecordsTest, RolesHaveNamesAndOnlyRanksHaveIcons) {
    EXPECT_EQ(TeamManager::RoleToImagePath(TeamRole::Member), "");
    // No role has the number 5, and the answer is an empty text rather than a failure.
    EXPECT_EQ(TeamManager::RoleToString(static_cast<TeamRole>(5)), "");
    EXPECT_EQ(TeamManager::RoleToString(TeamRole::Captain), Localize("TEAM_ROLE_DIALOG:CAPTAIN_LABEL"));
    EXPECT_EQ(TeamManager::RoleToImagePath(TeamRole::Leader), "featureArt/team/team_icon_leader");

    context->teamAvatars = {"star", "cat"};
    EXPECT_EQ(TeamManager::GetLocalAvatarPath("cat"), "featureArt/team/team_badge_cat");
    // An avatar that the context does not list falls back to the default badge.
    EXPECT_EQ(TeamManager::GetLocalAvatarPath("unicorn"), "featureArt/team/team_badge_default");
}

} // namespace
} // namespace velmora::test
