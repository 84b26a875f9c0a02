/*
 * Tests the shadow controls first as a bare view with handmade materials, then in the running
 * game. The bare view keeps an index into its materials, which the buttons move and which may end
 * up past a shorter list. In the game the controls are opened from a cell's option list, follow
 * the cell of the list that is open, and come back after the room is reset. Waits on the list
 * separate these steps, since lists come and go over several frames.
 */
#include "tools/debug/ShadowControlsDebug.h"
#include "config/player/AppUser.h"

#include "engine/graphics/Material.h"
#include "home/HomeCells.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "support/NewPlayerHome.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Just the offset differs between the materials made here; the other three values are the same.
Ptr<Material> ShadowMaterial(float offset) {
    auto material = New<Material>();
    material->SetFloat("_ShadowOffset", offset);
    material->SetFloat("_ShadowGamma", 1);
    material->SetFloat("_ShadowMaxInput", 1);
    material->SetFloat("_ShadowMaxOutput", 1);
    return material;
}

TEST(ShadowControlsDebug, BringsASliderToThreeDecimals) {
    // The last case lies at a half and goes down to 0.002, not up to 0.003.
    const std::pair<float, float> cases[] = {{0.12355f, 0.124f}, {0.5f, 0.5f}, {1.0004f, 1.0f}, {0.0025f, 0.002f}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_FLOAT_EQ(CellOptionListDebugSettingsView::Rounded(value), rounded) << value;
    }
}

TEST(ShadowControlsDebug, ShowsNothingForAnIndexPastTheListUntilAButtonBringsItBack) {
    CellOptionListDebugSettingsView view;
    view.SetMaterials({ShadowMaterial(0.1f), ShadowMaterial(0.2f)});
    view.UpdateShadowMaterialSettings();
    EXPECT_TRUE(view.IsUpdated());
    view.RightButtonPressed();
    EXPECT_EQ(view.CurrentMaterialIndex(), 1);
    // The index stays at 1 when the view gets a new cell. With one material in the new list that
    // is past the end, so nothing is shown until the left button brings it to 0.
    view.Configure(nullptr);
    view.SetMaterials({ShadowMaterial(0.3f)});
    view.UpdateShadowMaterialSettings();
    EXPECT_FALSE(view.IsUpdated()) << "a cell with fewer materials shows nothing";
    view.LeftButtonPressed();
    EXPECT_EQ(view.CurrentMaterialIndex(), 0);
    EXPECT_TRUE(view.IsUpdated());
}

/// The parlour with its first cell finished, and the room artists' controls of the list of a cell's options.
class ShadowControlsFromTheOptionList : public NewPlayerHome {
protected:
    void SetUp() override { LaunchWithTools(true); }

    void LaunchWithTools(bool on) {
        LaunchOptions options = DefaultOptions();
        options.settings["DEBUG_TOOLS"] = on ? "1" : "0";
        Launch(options);
    }

    // Gives an empty reference while no list is on screen, so the waits below can use it as a
    // condition.
    static Ref<CellOptionListView> List() {
        const Ref<GameObject> list = Driver::Find("CellOptionListView");
        return list ? list->GetComponent<CellOptionListView>() : Ref<CellOptionListView>();
    }

    static bool SlidersShown() {
        const Ref<ShadowControlsDebug> controls = ShadowControlsDebug::Instance();
        return controls && Driver::Find("ShadowControlsDebug/Sliders");
    }

    // Waiting for the sliders matters, because the tests read the controls' instance straight
    // afterwards.
    void OpenShadowsFromTheList() {
        driver.Run("options 462001");
        driver.Tap("CellOptionListView/DebugOption/Shadows");
        driver.WaitUntil(&SlidersShown, "the shadow values");
    }
};

TEST_F(ShadowControlsFromTheOptionList, TheListsButtonOpensTheControlsOnItsCellAndAnotherListSwitchesThem) {
    OpenShadowsFromTheList();
    EXPECT_EQ(ShadowControlsDebug::Instance()->Cell(), Cell(kTidyUp));
    EXPECT_EQ(Driver::Texts("ShadowControlsDebug/Sliders/Material"), "No shadow materials")
        << "the rooms' materials carry no shadow values";

    const Ref<CellBehaviour> other = Home().RoomCells().Cells()[1];
    // The two cells must differ, or the check that the controls switched would prove nothing.
    ASSERT_NE(other, Cell(kTidyUp));
    List()->Controller()->Hide(true);
    // The first list has to be gone before the next is presented; otherwise the wait for the
    // second could be met by the first.
    driver.WaitUntil([] { return !List(); }, "the first list to go");
    CellOptionListViewController::Present(New<CellOptionListViewController>(other, 0), false);
    driver.WaitUntil([] { return List() && List()->Controller(); }, "the second list");
    EXPECT_EQ(ShadowControlsDebug::Instance()->Cell(), other) << "the open controls follow the list's cell";
}

TEST_F(ShadowControlsFromTheOptionList, ResettingTheRoomOpensTheCellAgainWithItsShadowValues) {
    OpenShadowsFromTheList();
    // The sliders are put away first, so that seeing them at the end can come only from the reset.
    driver.Tap("ShadowControlsDebug/Shadows");
    driver.Advance(0.5);
    ASSERT_FALSE(SlidersShown()) << "the sliders put away";
    ShadowControlsDebug::Instance()->OnDebugResetRoomPressed();
    // The order of the two waits matters: the old list would satisfy the second one at once.
    driver.WaitUntil([] { return !List(); }, "the list over the room that was left to go");
    driver.WaitUntil([] { return List() && List()->Controller(); }, "the cell's list again", 10);
    EXPECT_EQ(List()->Controller()->Cell(), Cell(kTidyUp)) << "the rebuilt room's own cell";
    EXPECT_TRUE(SlidersShown()) << "the cell opens with its shadow values";
    EXPECT_EQ(ShadowControlsDebug::Instance()->Cell(), Cell(kTidyUp));
    // The cell to open is remembered on the player across the reset and is cleared to 0 once used,
    // so a later load does not open it again.
    EXPECT_EQ(Player().debugCellId, 0) << "the cell opens once";
}

TEST_F(ShadowControlsFromTheOptionList, WithoutTheToolsTheListHasNoButtonAndItsOptionOpensNothing) {
    // SetUp has already launched with the tools on, so this launches again with them off.
    LaunchWithTools(false);
    driver.Run("options 462001");
    EXPECT_FALSE(Driver::Find("CellOptionListView/DebugOption"));
    // There is no button to tap, so the option is called directly to show that it opens nothing by
    // itself.
    List()->ToggleOnDebugOption();
    driver.Advance(1);
    EXPECT_FALSE(ShadowControlsDebug::Instance());
    EXPECT_FALSE(Driver::Find("ShadowControlsDebug"));
}

} // namespace
} // namespace velmora::test
