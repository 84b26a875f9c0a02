/*
 * Drives the workshop's card and its row of season pieces in a running game: the fixture opens the
 * list and takes its first cell as the card, and the tests then choose pieces, buy the pass, add
 * points and claim. An entry of the row holds both a piece's id and the callback that selects it,
 * so choosing uses that same callback. After a change the tests let the driver advance before they
 * read the card. A derived fixture moves the whole scene to a later moment by replacing the clock.
 */
#include "seasonpass/views/SeasonPassWorkshopPart.h"
#include "app/App.h"
#include "app/content/AppContext.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "home/diy/RewardedFurniture.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "messages/content/DIYMessages.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/views/SeasonPassDIYCellView.h"
#include "seasonpass/views/SeasonPassPremiumInfoView.h"
#include "support/SeasonPassPlayerFixture.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Within the orchard season, whose premium track's last step gives the rocker.
constexpr int64_t kInTheOrchardSeason = 1812419200;
// The same id serves as an entry's subject in the row, as the card's DIY item and as a key of the
// context's diyItems, so it has to match the content data.
constexpr int64_t kRocker = 4001;
/// Later in the same season, once the sofa workshop that ran beside it has ended.
constexpr int64_t kAfterTheSofaWorkshop = 1813000000;

/// A level-45 player in the orchard season of the pass, with the workshop's list of rooms open.
class SeasonPassWorkshopPartTest : public SeasonPassPlayerFixture {
protected:
    int64_t Now() const override { return kInTheOrchardSeason; }

    void SetUp() override {
        SeasonPassPlayerFixture::SetUp();
        EpisodeView::Present(0, EpisodeViewState::DIY);
        driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                         "the list of rooms");
        driver.Advance(1);
        const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
        // A missing list and an empty one both leave the card null, and the assertion below
        // reports them alike. A fatal failure here keeps the test body from running, which is why
        // the helpers use the card without checking it.
        card = list && !list->Cells().empty() ? list->Cells().front().As<DIYEpisodeCellView>() : nullptr;
        ASSERT_TRUE(card);
    }

    /// The season's pieces in the card's row, in the row's order.
    std::vector<int64_t> SeasonPieces() const {
        std::vector<int64_t> pieces;
        for (const DIYEpisodeCellView::DIYCellConfigHandler& entry : card->Entries()) {
            if (entry.prefabName == SeasonPassWorkshopPart::kCellPrefabName) {
                pieces.push_back(entry.subject);
            }
        }
        return pieces;
    }

    // Runs the callback of the matching entry, then advances so that the card can follow. An id
    // that the row lacks selects nothing and raises no failure, so a test has to know first that
    // the piece is there.
    void Choose(int64_t piece) {
        for (const DIYEpisodeCellView::DIYCellConfigHandler& entry : card->Entries()) {
            if (entry.prefabName == SeasonPassWorkshopPart::kCellPrefabName && entry.subject == piece) {
                entry.selectCallback();
            }
        }
        driver.Advance(1);
    }

    Ref<DIYEpisodeCellView> card;
};

// The card follows the piece through its season: locked without the pass, earned with it, ready at its points, and the
// player's to place once collected.
TEST_F(SeasonPassWorkshopPartTest, ARockerOfThePassIsLockedThenEarnedThenCollectedFromTheWorkshopsCard) {
    const std::vector<int64_t> inRow = SeasonPieces();
    ASSERT_NE(std::ranges::find(inRow, kRocker), inRow.end()) << "the running season's rocker is in the workshop's row";
    Choose(kRocker);
    ASSERT_EQ(card->SeasonPass(), season);
    EXPECT_TRUE(Driver::Shown("Picture/Locked"));
    EXPECT_NE(Driver::Texts("Picture/Locked"), "");
    EXPECT_TRUE(Driver::Shown("Activate"));
    EXPECT_FALSE(Driver::Shown("Picture/Ready"));
    driver.Tap("Activate/Rect");
    const Ref<GameObject> offer = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
    driver.Step(5);
    offer->GetComponent<SeasonPassPremiumInfoView>()->Close();
    driver.WaitUntil([&] { return !offer || !offer->ActiveInHierarchy(); }, "the offer to close");

    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, SeasonPassEvent::PurchaseType::Premium, "test"));
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("Picture/Locked")) << "the bought pass shows at once on the open card";
    EXPECT_TRUE(Driver::Shown("Picture/Earning"));
    EXPECT_TRUE(Driver::Shown("Play"));
    EXPECT_FALSE(card->CanClaim());

    // The purchase was read from the open card without a new choice; after the points change the
    // rocker is chosen once more before the claim is checked.
    SeasonPassEvent::SetPoints(*season, 700);
    Choose(kRocker);
    EXPECT_TRUE(card->CanClaim());
    EXPECT_TRUE(Driver::Shown("Picture/Ready"));
    card->GetComponent<SeasonPassWorkshopPart>()->PressedSeasonPassClaimButton();
    // A Continue may lead to a further reward page, so the loop runs until the card no longer
    // reports a season. The limit of three keeps a card that never changes from holding the test
    // here; the expectation below then fails and prints the tree.
    for (int page = 0; page < 3 && card->SeasonPass(); ++page) {
        driver.WaitFor("SeasonPassRewardView/Panel/Continue");
        driver.Advance(1);
        driver.Tap("SeasonPassRewardView/Panel/Continue");
        driver.Advance(1);
    }
    EXPECT_FALSE(card->SeasonPass()) << "the card shows the rocker as the player's" << Driver::Tree();
    EXPECT_TRUE(RewardedFurniture::Owned(*App::Context()->diyItems.at(kRocker)));
    EXPECT_EQ(card->DIYItemId(), kRocker);
    EXPECT_TRUE(card->PlaceButtonShown());
}

// Each of the season's pieces in the row shows its picture above its marker, drawn from its model since its bundle
// packs none; so does the card, once one is chosen.
TEST_F(SeasonPassWorkshopPartTest, TheSeasonsPiecesShowTheirPicturesInTheRowAndOnTheCard) {
    const std::vector<Ref<SeasonPassDIYCellView>> pieces =
        card->GetGameObject()->GetComponentsInChildren<SeasonPassDIYCellView>();
    // With an empty list, all_of below would hold at once and the loop would not run, so the test
    // would pass without looking at a single picture.
    ASSERT_FALSE(pieces.empty());
    // Gives null while the thumbnail is absent, which the wait below takes as not ready yet. The
    // loop after it dereferences the result, so it has to stay behind that wait.
    const auto picture = [](const Ref<SeasonPassDIYCellView>& piece) {
        const Ref<GameObject> thumbnail = FindRecursively(Ref<GameObject>(piece->GetGameObject()), "Thumbnail");
        return thumbnail ? thumbnail->GetComponent<Image>() : nullptr;
    };
    driver.WaitUntil(
        [&] {
            return std::ranges::all_of(pieces, [&](const auto& piece) {
                const Ref<Image> image = picture(piece);
                return image && image->GetGameObject()->ActiveInHierarchy() && image->GetSprite();
            });
        },
        "every piece's picture");
    for (const Ref<SeasonPassDIYCellView>& piece : pieces) {
        SCOPED_TRACE(piece->GetGameObject()->Name());
        const Ref<GameObject> marker = FindRecursively(Ref<GameObject>(piece->GetGameObject()), "NeedsPass");
        ASSERT_TRUE(marker && marker->ActiveInHierarchy()) << "the piece needs the premium pass";
        // Corner 0 is the bottom left and corner 1 the top left, with y growing upwards, so the
        // picture's lower edge may not lie beneath the marker's upper edge. The 1e-4 absorbs float
        // rounding and lets edges that just touch pass.
        const float pictureBottom = RectTransform::Of(*picture(piece)).WorldCorners()[0].y;
        const float markerTop = RectTransform::Of(*marker->GetTransform()).WorldCorners()[1].y;
        EXPECT_GE(pictureBottom + 1e-4f, markerTop) << "the marker covers none of the picture";
    }

    Choose(kRocker);
    const Ref<GameObject> shown = Driver::Find("Picture/Piece");
    driver.WaitUntil([&] { return shown && shown->ActiveInHierarchy() && shown->GetComponent<Image>()->GetSprite(); },
                     "the rocker on the card");
}

// Inherits the same opening of the list and changes only the clock, so a different first pick on
// the card comes from the date.
class SeasonPassWorkshopPartAfterTheWorkshopTest : public SeasonPassWorkshopPartTest {
protected:
    int64_t Now() const override { return kAfterTheSofaWorkshop; }
};

// No piece is chosen here. The card is read just as SetUp left it, so the rocker has to be its own
// first pick, and it is locked because no pass was bought.
TEST_F(SeasonPassWorkshopPartAfterTheWorkshopTest, TheTabOpensOnTheRunningSeasonsPieceWhenNoWorkshopEventComesFirst) {
    EXPECT_FALSE(card->SelectedDIY());
    EXPECT_EQ(card->SeasonPass(), season);
    EXPECT_EQ(card->DIYItemId(), kRocker);
    EXPECT_TRUE(Driver::Shown("Picture/Locked"));
}

} // namespace
} // namespace velmora::test
