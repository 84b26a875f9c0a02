/*
 * Builds a saved level that holds the marks of several events and passes it to
 * ValidateSavedPuzzle, which changes the message in place. With no event running, the level must
 * stay valid while its event id, counters, event tiles and tickets are taken out.
 */
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/SlotMessage.h"
#include "messages/puzzle/TileMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

class SavedLevel : public PlayerFixture {};

TEST_F(SavedLevel, LosesWhatBelongedToEventsThatAreNotRunning) {
    const auto saved = New<PuzzleMessage>();
    saved->lteID = 42;
    saved->savedState = New<AppBoardLevelState>();
    AppBoardLevelState& state = *saved->savedState;
    state.collectionItems = state.pvpCurrency = state.gdtCurrency = state.infiniteEnergyBoostScore = 3;
    // Colored must stay last: the ticket lines reach it through back(), and the loop over the
    // replaced tiles stops one short of the end.
    const std::vector<TilePropertyType> kinds{TilePropertyType::LimitedTimeCurrency, TilePropertyType::PVPCurrency,
                                              TilePropertyType::GDTCurrency, TilePropertyType::Colored};
    for (const TilePropertyType kind : kinds) {
        saved->slots.push_back(New<SlotMessage>());
        saved->slots.back()->tile =
            kind == TilePropertyType::Colored ? TileMessage::Colored(TileColor::Color1) : TileMessage::Of(kind);
    }
    saved->slots.back()->tile->property->colored->tickets = 2;

    ASSERT_TRUE(PuzzleManager::Instance().ValidateSavedPuzzle(*saved));
    EXPECT_EQ(saved->lteID, 0);
    EXPECT_EQ(state.collectionItems + state.pvpCurrency + state.gdtCurrency + state.infiniteEnergyBoostScore, 0);
    for (size_t i = 0; i + 1 < kinds.size(); ++i) {
        // An event's tile turns into a Plastic one, so its cell does not become empty. The
        // coloured tile keeps its place and loses just its tickets.
        EXPECT_EQ(saved->slots[i]->tile->property->type, TilePropertyType::Plastic) << EnumName(kinds[i]);
    }
    EXPECT_EQ(saved->slots.back()->tile->property->colored->tickets, 0);
}

} // namespace
} // namespace velmora::test
