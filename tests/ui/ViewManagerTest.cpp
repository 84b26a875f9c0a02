/*
 * Drives a view manager over a handful of tiny templates, to check how views are found by name,
 * reused, stacked and cancelled while loading. Loads finish only as time is advanced, so the tests
 * ask for a view, let time or frames pass, and then compare objects or the list of active names.
 */
#include "ui/views/ViewManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "services/Hooks.h"
#include "support/TestPackage.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/views/ViewManagerExtensions.h"
#include "ui/views/ViewRoles.h"

namespace velmora::test {

namespace {

class Views : public testing::Test {
protected:
    void SetUp() override {
        // Hint is the one name in the portrait list and has a second template with the _Portrait
        // ending. Root and Other have only their plain form.
        RestartWithResources({
            {Template::kKind, "Root", "<Rect view='RootView'/>"},
            {Template::kKind, "Other", "<Rect view='RootView'/>"},
            {Template::kKind, "Hint", "<Rect view='ReusableView'/>"},
            {Template::kKind, "Hint_Portrait", "<Rect view='ReusableView'/>"},
            {"data", "app/PortraitPrefabs", "<Data type='StringScriptableList' data='Hint'/>"},
        });
        manager = GameObject::Create(ViewManager::MainViewManagerName)->AddComponent<ViewManager>();
    }

    static void UsePortraitLayouts() {
        Hooks().portraitLayoutsEnabled = [] { return true; };
    }

    // The view arrives through a callback, so time is moved on by 0.2 s before it is returned. The
    // result is null if nothing was delivered by then.
    Ref<ViewRole> Obtain(const std::string& path) const {
        Ref<ViewRole> role;
        ViewManagerExtensions::ReuseOrCreate<ViewRole>(manager, path, [&role](Ref<ViewRole> made) { role = made; });
        Advance(0.2);
        return role;
    }

    Ref<ViewManager> manager;
};

TEST_F(Views, APortraitVariantIsFoundAndReusedByItsPlainName) {
    UsePortraitLayouts();
    const Ref<ViewRole> first = Obtain("Hint");
    first->Show();
    EXPECT_EQ(manager->GetAllActiveViewNames(), "Hint_Portrait");
    EXPECT_EQ(manager->GetChildInstance("Hint"), first->GetGameObject());

    first->Hide();
    // Asking again by the plain name must give the same object, though it is active under the name
    // Hint_Portrait.
    const Ref<ViewRole> second = Obtain("Hint");
    EXPECT_EQ(second, first);
    second->Show();
    StepFrames(3);
    EXPECT_EQ(manager->GetAllActiveViewNames(), "Hint_Portrait") << "the earlier hide must not catch up with it";
}

TEST_F(Views, APortraitListCellComesBackFromThePool) {
    UsePortraitLayouts();
    BasicItemViewController<ViewRole> item("Hint", manager->GetGameObject(), 1, 0);
    item.Present();
    const Ref<ViewRole> first = manager->GetViewComponent<ViewRole>();
    item.Dismiss();
    StepFrames();
    item.Present();
    EXPECT_EQ(manager->GetViewComponent<ViewRole>(), first);
}

TEST_F(Views, ANewRootTakesTheOldOnesPlaceUnderEverythingElse) {
    Obtain("Hint")->Show();
    const Ref<RootView> first = Obtain("Root").As<RootView>();
    first->ReplaceRoot();
    EXPECT_TRUE(manager->IsBottomView(first->GetGameObject()));

    // Hint was shown before either root, yet stays last in the list: the new root goes in at the
    // bottom, where the old one was, and the old one is destroyed within two frames.
    Obtain("Other").As<RootView>()->ReplaceRoot();
    StepFrames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(manager->GetAllActiveViewNames(), "Other, Hint");
}

TEST_F(Views, ACancelledLoadDeliversNothingAndLeavesNothing) {
    // The callback fails the test if it is ever run. Cancelling comes before any time passes, and
    // the 0.2 s after it is what Obtain allows a load to finish.
    ViewLoadRequest request = ViewManagerExtensions::Create(manager, "Root", [](Ref<GameObject>) { ADD_FAILURE(); });
    EXPECT_TRUE(request.IsLoading());
    request.Cancel();
    Advance(0.2);
    EXPECT_TRUE(FindObjectsOfType<RootView>(true).empty());
}

} // namespace

} // namespace velmora::test
