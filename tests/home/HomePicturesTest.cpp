/*
 * Checks that textures give up their GPU copies once the screen that showed them has closed, and
 * that they return when it opens again. Each test draws the home, opens something over it,
 * collects the textures found there, closes it and draws on. The collected list outlives the
 * screen, so the textures can still be asked when they were last drawn and whether they are on the
 * GPU. Time alone is not enough here: the checks compare picture numbers, so the tests wait
 * through DrawFor, which captures the screen as it steps.
 */
#include "engine/canvas/Image.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "home/HomeCells.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "support/NewPlayerHome.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The home drawn as a window draws it, with a screen over it that comes and goes.
class HomePictures : public GameFixture {
protected:
    /// Steps the game, drawing a picture of the screen every quarter of a second.
    void DrawFor(double seconds) {
        constexpr double kBetweenPictures = 0.25;
        // One second makes four pictures, at 0, 0.25, 0.5 and 0.75. A quarter is exact in binary,
        // so the sum gathers no rounding error that could add or drop a picture.
        for (double drawn = 0; drawn < seconds; drawn += kBetweenPictures) {
            driver.Advance(kBetweenPictures);
            (void)Graphics::CaptureScreen();
        }
    }

    /// The pictures that the objects under `root` draw with, once each.
    static std::vector<Ptr<Texture>> PicturesUnder(const Ref<GameObject>& root) {
        std::vector<Ptr<Texture>> pictures;
        // Drops empty pictures and repeats, so the callers can pass on whatever they find without
        // checking it.
        const auto add = [&pictures](const Ptr<Texture>& picture) {
            if (picture && std::ranges::find(pictures, picture) == pictures.end()) {
                pictures.push_back(picture);
            }
        };
        for (const Ref<Image>& image : root->GetComponentsInChildren<Image>(true)) {
            add(image->GetSprite() ? image->GetSprite()->GetTexture() : nullptr);
        }
        const auto addAll = [&add](const PropertyBlock& properties) {
            // An entry can hold other kinds of value, which are passed over. A sprite counts
            // through the texture behind it, and an empty sprite is skipped before it is
            // dereferenced.
            for (const PropertyBlock::Entry& entry : properties.Entries()) {
                if (const auto* texture = std::get_if<Ptr<Texture>>(&entry.value)) {
                    add(*texture);
                } else if (const auto* sprite = std::get_if<Ptr<Sprite>>(&entry.value); sprite && *sprite) {
                    add((*sprite)->GetTexture());
                }
            }
        };
        for (const Ref<MeshRenderer>& mesh : root->GetComponentsInChildren<MeshRenderer>(true)) {
            // A mesh may have no material but still carry properties of its own, so the two
            // sources are read independently.
            if (mesh->SharedMaterial()) {
                addAll(*mesh->SharedMaterial());
            }
            addAll(mesh->Properties());
        }
        return pictures;
    }

    /// Of the pictures that the screen over the home drew, those that the home no longer draws have let go of their
    /// GPU copies, and those that it still draws keep them.
    static void ExpectOnlyTheStillDrawnOnTheGpu(const std::vector<Ptr<Texture>>& shownOver) {
        // Pictures are numbered from zero: after 8 of them the latest is number 7. A texture whose
        // last number equals this one is still part of what the home draws.
        const int latest = Graphics::PicturesDrawn() - 1;
        int away = 0;
        for (const Ptr<Texture>& picture : shownOver) {
            if (picture->LastDrawnPicture() == latest) {
                // Textures that cannot be produced again are left out of the check, as nothing is
                // expected of them here.
                EXPECT_TRUE(picture->IsOnGpu()) << picture->Name() << " is still drawn";
            } else if (picture->CanProduceAgain()) {
                EXPECT_FALSE(picture->IsOnGpu()) << picture->Name() << " was last drawn in picture "
                                                 << picture->LastDrawnPicture() << " of " << latest;
                away += picture->IsOnGpu() ? 0 : 1;
            }
        }
        // Without this the test would also pass if every texture were still drawn and none had
        // been released.
        EXPECT_GT(away, 0) << "none of the pictures that the screen drew alone";
    }

    static Ref<CellBehaviour> Cell(int64_t id) { return HomeController::Instance()->RoomCells().GetCellForId(id); }
};

TEST_F(HomePictures, WhatADialogAloneDrewLetsGoOfItsGpuCopyOnceItClosesAndComesBackWhenItOpensAgain) {
    DrawFor(2);
    driver.Tap("Settings");
    driver.WaitFor("SettingsDialog");
    DrawFor(1);
    const std::vector<Ptr<Texture>> dialog = PicturesUnder(Driver::Find("SettingsDialog"));
    ASSERT_FALSE(dialog.empty());
    for (const Ptr<Texture>& picture : dialog) {
        // Establishes that the copies existed while the dialog was open, so their absence later
        // means that they were released.
        ASSERT_TRUE(picture->IsOnGpu()) << picture->Name();
    }

    driver.Back();
    driver.WaitGone("SettingsDialog");
    DrawFor(3);
    ExpectOnlyTheStillDrawnOnTheGpu(dialog);

    driver.Tap("Settings");
    driver.WaitFor("SettingsDialog");
    DrawFor(1);
    // Collected again from the newly opened dialog, since the earlier list belongs to the one that
    // closed.
    for (const Ptr<Texture>& picture : PicturesUnder(Driver::Find("SettingsDialog"))) {
        EXPECT_TRUE(picture->IsOnGpu()) << picture->Name() << " is drawn again";
    }
}

TEST_F(HomePictures, TheLooksPreviewedInACellsOptionsLetGoOfTheirGpuCopiesOnceTheOptionsClose) {
    SkipStoryIfShowing(driver);
    DrawFor(2);
    CellOptionListViewController::Present(New<CellOptionListViewController>(Cell(kFloor), 0), false);
    driver.WaitFor("CellOptionListView");
    DrawFor(1);
    const Ref<CellOptionListView> list = Driver::Find("CellOptionListView")->GetComponent<CellOptionListView>();
    ASSERT_EQ(list->Options().size(), 3u);
    std::vector<Ptr<Texture>> previewed;
    for (const size_t option : {1u, 2u}) {
        driver.TapAt(Driver::ScreenCentre(*list->Options()[option]->GetGameObject()));
        DrawFor(1);
        for (const Ptr<Texture>& picture : PicturesUnder(Cell(kFloor)->NewItems()[option])) {
            // Only textures that reached the GPU are kept, as the others would pass for released
            // without ever having been there. One that both options use is listed twice, which
            // raises the count of released ones but cannot make it wrong about zero.
            if (picture->IsOnGpu()) {
                previewed.push_back(picture);
            }
        }
    }
    ASSERT_FALSE(previewed.empty());

    driver.Back();
    driver.WaitGone("CellOptionListView");
    DrawFor(3);
    ExpectOnlyTheStillDrawnOnTheGpu(previewed);
}

} // namespace
} // namespace velmora::test
