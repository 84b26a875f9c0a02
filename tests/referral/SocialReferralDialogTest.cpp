/*
 * Checks in a started game what a player sees on the referral dialog. One test opens it over an
 * emptied list of referrals, adds a friend and raises the manager's refresh action to see the hint
 * go. The other opens two titled dialogs on the device shapes it is given and holds their info
 * button against the title's ribbon, by sibling order and by whether it can be tapped.
 */
#include "messages/referral/ReferralMessages.h"
#include "referral/SocialReferralManager.h"
#include "referral/views/SocialReferralView.h"
#include "support/GameFixture.h"
#include "support/RunningSweepstakes.h"
#include "sweepstakes/views/SweepstakesView.h"

namespace velmora::test {
namespace {

using SocialReferralDialogTest = GameFixture;

// Before anyone joined, the well under the invite stood empty with no word of what it was for.
TEST_F(SocialReferralDialogTest, TheListSaysWhereFriendsWillShowUntilTheFirstJoins) {
    // The list is static and shared with the dialog, so it is emptied before the dialog opens.
    SocialReferralManager::Referrals().clear();
    SocialReferralView::Present(false);
    driver.WaitFor("SocialReferralDialog");
    EXPECT_TRUE(Driver::Shown("NoFriendsYet")) << Driver::Texts("SocialReferralDialog");

    auto joined = New<ReferredUserMessage>();
    joined->id = 7;
    joined->level = 120;
    joined->name = "Marigold";
    SocialReferralManager::Referrals().push_back(joined);
    // The friend was added straight to the list, so the refresh that tells of the change is raised
    // by hand.
    SocialReferralManager::Refreshed().Invoke();
    driver.Step(2);
    EXPECT_FALSE(Driver::Shown("NoFriendsYet")) << Driver::Texts("SocialReferralDialog");
}

// The dialogs' "i" in the top-left corner lay half hidden under the end of the title's ribbon.
TEST_F(SocialReferralDialogTest, TheInfoButtonsOfTitledDialogsStandClearOfTheirRibbons) {
    const std::pair<const char*, void (*)()> kDialogs[] = {
        {"SocialReferralDialog", [] { SocialReferralView::Present(false); }},
        {"SweepstakesDialog",
         [] {
             RunSweepstakes()->eventLiveShown = true;
             SweepstakesView::Present(false);
         }},
    };
    OnEachShape([&](DeviceShape shape) {
        for (const auto& [name, present] : kDialogs) {
            present();
            const Ref<GameObject> dialog = driver.WaitFor(name);
            driver.Advance(1);
            const Ref<GameObject> corner = Driver::Find("Panel/InfoCorner");
            const Ref<GameObject> ribbon = Driver::Find("Panel/Header");
            ASSERT_TRUE(corner && ribbon) << name;
            // Siblings are drawn in order, a later one over an earlier, so the corner needs the
            // higher index.
            EXPECT_GT(corner->GetTransform()->SiblingIndex(), ribbon->GetTransform()->SiblingIndex())
                << name << " on shape " << int(shape) << ": drawn over the ribbon's end";
            EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find("Panel/InfoCorner/Info"))) << name;
            // Both dialogs use the same paths under Panel, so this one must be gone before Find
            // looks for the next one's parts.
            Destroy(dialog);
            driver.Advance(1);
        }
    });
}

} // namespace
} // namespace velmora::test
