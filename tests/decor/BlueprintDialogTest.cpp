/*
 * Opens the blueprint sheet through its controller in the running game and closes it with the back
 * key or its button, counting callbacks where one is given.
 */
#include "decor/blueprint/BluePrintDialogViewController.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

/// The real game at home in the parlour, whose blueprint the HUD and the story open.
class BlueprintDialog : public GameFixture {};

TEST_F(BlueprintDialog, TwoRequestsShowOneSheetAndClosingItRunsTheCallerOnce) {
    int closed = 0;
    const auto count = [&closed] { ++closed; };
    // Both requests come before any frame runs, so the second meets one still waiting.
    BluePrintDialogViewController::Present(New<BluePrintDialogViewController>(count));
    BluePrintDialogViewController::Present(New<BluePrintDialogViewController>(count));
    driver.WaitFor("BluePrintDialog/Drawing");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("BluePrintDialog");
    // Gives a second sheet or a late callback time to turn up before the count is read.
    driver.Advance(1);
    EXPECT_EQ(closed, 1) << "the second request was dropped while the first was waiting";
    EXPECT_FALSE(Driver::Find("BluePrintDialog"));
}

TEST_F(BlueprintDialog, AClosingWithoutACallbackIsNoFault) {
    BluePrintDialogViewController::Present(New<BluePrintDialogViewController>(Action<>()));
    driver.WaitFor("BluePrintDialog/Drawing");
    driver.Advance(1);
    driver.Tap("BluePrintDialog/Close");
    driver.WaitGone("BluePrintDialog");
}

} // namespace
} // namespace velmora::test
