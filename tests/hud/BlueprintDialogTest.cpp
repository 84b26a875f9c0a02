/*
 * Opens the blueprint sheet and closes it by the back key or by its own button, checking that the
 * caller's callback runs once, or that a missing one does no harm. Both tests wait for the drawing
 * and then let a second pass before they close the sheet.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "home/rooms/RoomQueries.h"
#include "hud/blueprint/BluePrintDialogViewController.h"
#include "messages/content/ExpansionMessage.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

/// The real game at home in the parlour, whose blueprint the HUD and the story open.
class BlueprintDialog : public GameFixture {};

TEST_F(BlueprintDialog, TwoRequestsShowOneSheetAndClosingItRunsTheCallerOnce) {
    int closed = 0;
    const auto count = [&closed] { ++closed; };
    // Both requests are made before the driver advances, so the second arrives while the first is
    // still waiting. They share one counter, which would reach 2 if both sheets were shown and
    // closed.
    BluePrintDialogViewController::Present(New<BluePrintDialogViewController>(count));
    BluePrintDialogViewController::Present(New<BluePrintDialogViewController>(count));
    driver.WaitFor("BluePrintDialog/Drawing");
    driver.Advance(1);
    EXPECT_EQ(Driver::Find("BluePrintDialog/Sheet/RoomName")->GetComponent<FontController>()->GetText(),
              Name(*App::Context()->GetExpansion(kParlour)))
        << "the sheet is headed with the room's name";
    driver.Back();
    driver.WaitGone("BluePrintDialog");
    // This extra second gives a wrongly kept second sheet time to appear before the checks.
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
