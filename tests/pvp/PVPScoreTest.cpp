/*
 * Fixes the points of a match by worked examples, from the option that counts as right for a cell
 * to the total. PVPScore::GetScore is handed the room, seed, options and spare currency, but the
 * player's own progress comes in separately through Choose, which therefore runs first. MatchCells
 * prepares what is scored: the cells' costs, the fallback groups and the list of options.
 */
#include "pvp/match/PVPScore.h"
#include "config/player/PlayerCells.h"
#include "pvp/MatchFixture.h"
#include "pvp/match/MatchCells.h"

namespace velmora::test {
namespace {

class PVPScoreTest : public MatchFixture {};

/// A seed whose nibble at cell n's place (version 2) is chosen by the caller, so the correct option is known.
uint64_t SeedWithNibbles(const std::vector<std::pair<int, int>>& cellNibbles) {
    uint64_t seed = 0;
    for (const auto& [number, nibble] : cellNibbles) {
        // Cells sixteen apart share a place, so the or would merge their nibbles. The nibble is
        // widened before the shift because cell 16 shifts by 60 bits, more than an int holds.
        // Cells 1, 2 and 3 with 0, 5 and 10 give 0xa50.
        seed |= uint64_t(nibble) << (4 * ((number - 1) % 16));
    }
    return seed;
}

TEST_F(PVPScoreTest, ACorrectRequiredCellOfCostFourScoresTwentyTwoHundredAndAWrongOneTwentyOneHundred) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{.cost = 4, .required = true}});
    const uint64_t seed = SeedWithNibbles({{1, 5}}); // nibble 5 makes option 2 correct
    Choose(kRoom, 1, 2);
    // A required cell pays 500 for each unit of cost, here 2000, plus 200 for the right option or
    // 100 for a wrong one. Option 0 means not built and pays nothing, not even the 100.
    EXPECT_EQ(PVPScore::GetScore(2, *room, {}, seed, 0, {2}, 1).TotalScore(), 2200);
    EXPECT_EQ(PVPScore::GetScore(2, *room, {}, seed, 0, {3}, 1).TotalScore(), 2100);
    EXPECT_EQ(PVPScore::GetScore(2, *room, {}, seed, 0, {0}, 1).TotalScore(), 0);
}

TEST_F(PVPScoreTest, SpareCurrencyEarnsFiftyEachUpToFiftyAndOneEachBeyondFromVersionTwo) {
    struct Case {
        int version;
        int currency;
        int bonus;
    };
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{.cost = 1}});
    // Of 60 left, the first 50 pay 50 each, which is 2500, and from version 2 the other 10 add 1
    // each. No cell is built, so the total is the bonus alone.
    for (const Case c : {Case{2, 60, 2510}, Case{1, 60, 2500}, Case{2, 7, 350}, Case{1, 7, 350}}) {
        const PVPScore score = PVPScore::GetScore(c.version, *room, {}, 0, c.currency, {}, 1);
        EXPECT_EQ(score.CurrencyBonus(), c.bonus) << "version " << c.version << ", " << c.currency << " left";
        EXPECT_EQ(score.TotalScore(), c.bonus);
    }
}

TEST_F(PVPScoreTest, AMultiplierBelowOneScoresAsOneAndAboveOneScalesEachPartInSinglePrecision) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{.cost = 3, .required = true}, {.cost = 7}});
    Choose(kRoom, 1, 1);
    Choose(kRoom, 2, 1);
    const PVPScore half = PVPScore::GetScore(2, *room, {}, 0, 9, {1, 1}, 0.5f);
    const PVPScore once = PVPScore::GetScore(2, *room, {}, 0, 9, {1, 1}, 1);
    EXPECT_EQ(half.TotalScore(), once.TotalScore());
    EXPECT_EQ(half.Multiplier(), 1.f);

    const PVPScore tenth = PVPScore::GetScore(2, *room, {}, 0, 9, {1, 1}, 1.1f);
    EXPECT_EQ(tenth.RequiredScore(), 1650);                     // 1.1 x 500 x 3, without the float's 1650.0001
    EXPECT_EQ(tenth.OptionalScore(), static_cast<int>(3465.f)); // 1.1 x 450 x 7
    EXPECT_EQ(tenth.CurrencyBonus(), 495);
    // The potential leaves out the spare currency. Its 440 is the most that the choices can bring
    // without groups: two cells at 200 each, times 1.1.
    EXPECT_EQ(tenth.PotentialScore(), 3465 + 1650 + 440);
    EXPECT_EQ(PVPScore().TotalScore(), 0);
    EXPECT_EQ(PVPScore().Multiplier(), 1.f);
}

TEST_F(PVPScoreTest, AMustHaveGroupPaysOnlyWhenAllItsCellsAreCorrectAndAnEmptyGroupPaysNothing) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{}, {}, {}});
    const uint64_t seed = SeedWithNibbles({{1, 0}, {2, 5}, {3, 10}}); // options 1, 2 and 3 are correct
    for (int n = 1; n <= 3; ++n) {
        Choose(kRoom, n, n);
    }
    const std::vector<int64_t> group = {5001001, 5001002, 5001003};
    // All three right pay 200 each and 320 for the group. One wrong choice drops its cell to 100
    // and loses the whole 320. An empty group needs a check of its own, since "all its cells are
    // correct" holds for no cells.
    EXPECT_EQ(PVPScore::GetScore(2, *room, {group}, seed, 0, {1, 2, 3}, 1).designChoices, 3 * 200 + 320);
    EXPECT_EQ(PVPScore::GetScore(2, *room, {group}, seed, 0, {1, 2, 1}, 1).designChoices, 2 * 200 + 100);
    EXPECT_EQ(PVPScore::GetScore(2, *room, {{}}, seed, 0, {1, 2, 3}, 1).designChoices, 3 * 200);
}

TEST_F(PVPScoreTest, TheOpponentsRightChoiceCountsOnlyInCellsThatThePlayerHasCompleted) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{}, {}});
    const uint64_t seed = SeedWithNibbles({{1, 0}, {2, 0}});
    Choose(kRoom, 1, 3);
    // The opponent is right in both cells, but the player has completed only cell 1, so cell 2
    // pays the 100 of a wrong choice. The player's own option in cell 1 is wrong, so completing
    // the cell is what counts.
    EXPECT_EQ(PVPScore::GetScore(2, *room, {}, seed, 0, {1, 1}, 1).designChoices, 200 + 100);
}

TEST_F(PVPScoreTest, TheCorrectOptionComesFromTheContentOrFromTheSeedsBitsForTheCell) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{.preferred = {2, 3}}});
    const Ptr<CellMessage> preferred = room->cells.begin()->second;
    Choose(kRoom, 1, 3);
    // The content's list goes before the seed, whose 0 would make option 1 right. Its first entry
    // is the one returned, yet 3, the second, passes as correct too.
    EXPECT_EQ(PVPScore::CorrectOptionForCell(2, 0, preferred.Get()), 2);
    EXPECT_TRUE(PVPScore::CellHasCorrectOption(2, 0, preferred.Get(), {3}));
    EXPECT_FALSE(PVPScore::CellHasCorrectOption(2, 0, preferred.Get(), {1}));

    CellMessage cell;
    struct Case {
        int version;
        int number;
        uint64_t seed;
        int option;
    };
    // In version 2 a cell has four bits, repeating after 16 cells: 0 to 4 give option 1, 5 to 9
    // option 2, 10 to 14 option 3, and 15 wraps to 1. In version 1 it has two bits, repeating
    // after 32 cells, and their value is the result itself, so it can be 0, which is none of the
    // options.
    for (const Case c : {Case{2, 1, 0x4, 1}, Case{2, 1, 0x5, 2}, Case{2, 1, 0x9, 2}, Case{2, 1, 0xA, 3},
                         Case{2, 1, 0xE, 3}, Case{2, 1, 0xF, 1}, Case{2, 17, 0xA, 3}, Case{2, 2, 0xA0, 3},
                         Case{1, 1, 0x3, 3}, Case{1, 2, 0x4, 1}, Case{1, 1, 0x0, 0}, Case{1, 33, 0x2, 2}}) {
        cell.id = CellMessage::IdInExpansion(kRoom, c.number);
        EXPECT_EQ(PVPScore::CorrectOptionForCell(c.version, c.seed, &cell), c.option)
            << "version " << c.version << ", cell " << c.number << ", seed " << c.seed;
    }
}

TEST_F(PVPScoreTest, TheCostScheduleGoesToTheRequiredCellsFirstThenByCostAndRepeatsItsLastCost) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{.cost = 3}, {.cost = 8}, {.cost = 5, .required = true}});
    // The costs are dealt out to cell 3, which is required, then to cell 1 at 3 and cell 2 at 8.
    // They get 10, 20 and, with the list used up, 20 again; read back in cell order that is 20,
    // 20, 10.
    MatchCells::PatchCosts(*room, {10, 20});
    std::vector<int> costs;
    for (const auto& [id, cell] : room->cells) {
        costs.push_back(cell->cost);
    }
    EXPECT_EQ(costs, (std::vector{20, 20, 10}));

    // An empty schedule has no last cost to repeat, and the cost becomes 1.
    MatchCells::PatchCosts(*room, {});
    EXPECT_EQ(room->cells.begin()->second->cost, 1);
}

TEST_F(PVPScoreTest, FallbackGroupsAreTheSameForTheSameSeedAndOnlyFullGroupsAreMade) {
    std::vector<int64_t> nine;
    for (int n = 1; n <= 9; ++n) {
        nine.push_back(CellMessage::IdInExpansion(kRoom, n));
    }
    const auto groups = MatchCells::FallbackGroups(nine, 0xdeadbeefcafe1234ull);
    EXPECT_EQ(groups, MatchCells::FallbackGroups(nine, 0xdeadbeefcafe1234ull));
    EXPECT_EQ(groups, MatchCells::FallbackGroups(nine, 0x00000000cafe1234ull)) << "only the low 31 bits draw";
    ASSERT_EQ(groups.size(), 3u);
    std::vector<int64_t> all;
    for (const auto& group : groups) {
        EXPECT_EQ(group.size(), 3u);
        all.insert(all.end(), group.begin(), group.end());
    }
    // Comparing the sorted members with the nine ids shows that each cell lands in exactly one
    // group.
    std::ranges::sort(all);
    EXPECT_EQ(all, nine);
    EXPECT_NE(groups, MatchCells::FallbackGroups(nine, 7));

    // Seven cells make two groups of three with one cell left out, and two cells make none.
    EXPECT_EQ(MatchCells::FallbackGroups({nine.begin(), nine.begin() + 7}, 1).size(), 2u);
    EXPECT_TRUE(MatchCells::FallbackGroups({nine.begin(), nine.begin() + 2}, 1).empty());
}

TEST_F(PVPScoreTest, ACellWhoseNumberLiesPastTheRoomsCountGetsNoOptionSlot) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{}, {}});
    const auto stray = New<CellMessage>();
    stray->id = CellMessage::IdInExpansion(kRoom, 7);
    stray->expansionID = kRoom;
    // The stray raises the number of cells to three, so the list has slots for cells 1 to 3. Cell
    // 7 would need index 6, so its option is dropped instead of being written past the end.
    room->cells[stray->id] = stray;
    Choose(kRoom, 1, 2);
    Choose(kRoom, 7, 3);
    EXPECT_EQ(MatchCells::Options(*room, [](int64_t id) { return UserCells().GetCellOption(id); }),
              (std::vector{2, 0, 0}));
}

} // namespace
} // namespace velmora::test
