/*
 * Checks a dial's fill, the facts that support is told about a player, and the callbacks of a
 * cancelled test purchase. The first two tests write their inputs straight into the dial or the
 * player's state and read the answer back; the last one works the dialog by taps and collects what
 * its callbacks report.
 */
#include "app/App.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "hud/support/ContactSupportView.h"
#include "hud/views/PartialRadialImage.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/user/UserStateMessage.h"
#include "store/views/FakeIAPView.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {
namespace {

using AppViews = GameFixture;

TEST_F(AppViews, APartialRadialFillStaysBetweenItsLimits) {
    const Ref<GameObject> object = GameObject::Create<RectTransform>("Dial", ViewManager::Main()->GetTransform());
    const Ref<PartialRadialImage> dial = object->AddComponent<PartialRadialImage>();
    dial->partialRadial = object->AddComponent<Image>();
    // Each row holds the minimum, the maximum, the share and the expected fill. The share is
    // spread between the limits: 0.2 + 0.25 * (0.6 - 0.2) = 0.3. Shares of -0.5 and 2 lie outside
    // and must end on the limits 0 and 1.
    for (const auto& [min, max, share, fill] : std::vector<std::tuple<float, float, float, float>>{
             {0, 1, -0.5f, 0}, {0, 1, 2, 1}, {0.1f, 0.9f, 0.5f, 0.5f}, {0.2f, 0.6f, 0.25f, 0.3f}}) {
        dial->minimumPercentage = min;
        dial->maximumPercentage = max;
        dial->SetFill(share);
        EXPECT_FLOAT_EQ(dial->partialRadial->FillAmount(), fill) << min << " " << max << " " << share;
    }
}

TEST_F(AppViews, SupportHearsOfTheSpendingBandAndTheAttemptsAtTheCurrentLevel) {
    // 1 and 9 must share a status while 10 starts the next one, so a boundary moved by one shows
    // up here.
    for (const auto& [revenue, status] :
         std::vector<std::pair<int, std::string>>{{0, "G0"}, {1, "G2"}, {9, "G2"}, {10, "G3"}, {999, "G4"}}) {
        if (!App::State()->userConfig) {
            App::State()->userConfig = New<UserConfigMessage>();
        }
        App::State()->userConfig->totalRevenue = revenue;
        Saved().creditedGems = 0;
        EXPECT_EQ(ContactSupportView::GetVIPStatus(), status) << revenue;
    }
    SetSavedLevel(5);
    // Four entries leave none for level 5, which counts as 0 attempts; the fifth entry, at index
    // 4, is the one read for that level.
    Saved().attempts = {1, 2, 3, 4};
    EXPECT_EQ(ContactSupportView::GetAttempts(), 0);
    Saved().attempts.push_back(7);
    EXPECT_EQ(ContactSupportView::GetAttempts(), 7);
    EXPECT_TRUE(ContactSupportView::EmailBody().starts_with("Ref: [")) << ContactSupportView::EmailBody();
}

TEST_F(AppViews, ACancelledTestPurchaseReportsItAndTheProduct) {
    std::string error;
    std::string cancelled;
    FakeIAPView::Present(
        "in.dovo.velmoraplus.favor.20", {}, [&](bool, std::string, std::string text) { error = std::move(text); },
        [&](std::string product) { cancelled = std::move(product); }, false, true);
    driver.WaitFor("Success");
    driver.Tap("FakeIAPDialog/Cancel");
    driver.Advance(0.5);
    EXPECT_EQ(error, "cancelled");
    EXPECT_EQ(cancelled, "in.dovo.velmoraplus.favor.20");
    EXPECT_EQ(FakeIAPView::HeaderText(true, false, "Gems"), "(App store) Process Pending: Gems");
}

} // namespace
} // namespace velmora::test
