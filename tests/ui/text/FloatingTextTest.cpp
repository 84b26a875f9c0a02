/*
 * Checks how floating texts share pooled views: which view a text gets, where it sits among the
 * other views, and what remains once it has gone. The fixture builds a main view manager from a
 * template, and the tests put ready-made views into its pool under one name before they present
 * controllers that ask for that name. Time is then advanced by hand, so a text can be caught while
 * it shows and again after its end. The last test covers a label that a spawner makes without the
 * pool.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"
#include "support/TestEngine.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/text/floating/FloatingTextViewControllers.h"
#include "ui/text/floating/TextSpawner.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The name has to be the same when a view is stored and when a controller asks for one, or the
// pooled view is not found.
constexpr char kToast[] = "Toast";

class FloatingText : public testing::Test {
protected:
    void SetUp() override {
        // The canvas starts inactive so that its components do not wake before it has the name by
        // which the main view manager is known. Activating it first would wake the manager under
        // the wrong name.
        canvas = Instantiate(Template::FromXml("<Rect active='false'><c:Canvas mode='overlay'/><c:CanvasScaler/>"
                                               "<c:ViewManager/></Rect>"));
        canvas->SetName(ViewManager::MainViewManagerName);
        canvas->SetActive(true);
    }

    /// Puts a view into the pool, where a floating text looks first.
    Ref<GameObject> PoolToast() const {
        // The view carries a sprite from the start, so a test can tell a controller that leaves
        // the image alone from one that clears it.
        const auto view = Instantiate(
            Template::FromXml("<Rect view='ReusableView FloatingTextView TweenController' _tweenController='.'>"
                              "<Rect bind='_floatingText'><c:Text/><c:FontController/></Rect>"
                              "<Rect bind='_floatingCurrencyImage'><c:Image sprite='fx/glow'/></Rect></Rect>"),
            canvas->GetTransform());
        ViewManagerExtensions::StoreForReuse(ViewManager::Main(), view, kToast);
        return view;
    }

    // Joins the texts of the active views in the order in which the search finds them. Views back
    // in the pool are inactive and add nothing, so no text on screen gives an empty string.
    static std::string Shown() {
        std::string texts;
        for (const Ref<FloatingTextView>& view : FindObjectsOfType<FloatingTextView>()) {
            texts += view->GetComponentInChildren<FontController>()->GetText();
        }
        return texts;
    }

    Ref<GameObject> canvas;
};

TEST_F(FloatingText, EachGetsAViewOfItsOwnAndLeavesNothingBehind) {
    const Ref<GameObject> first = PoolToast();
    const Ref<GameObject> second = PoolToast();
    auto controller = New<UISpaceFloatingTextViewController>(kToast, Vec3(10, 20, 0), "a");
    // The Ref does not keep the controller alive. Emptying the owning pointer as it is presented
    // leaves the test without a hold on it, so the reference turns false at the end only if the
    // showing text has let go of it too.
    const Ref watched(controller);
    std::exchange(controller, nullptr)->Present();
    New<ScreenSpaceFloatingTextViewController>(kToast, Vec2(5, 5), "b", "")->Present();
    test::Advance(0.5);
    EXPECT_EQ(Shown(), "ba");
    EXPECT_EQ(first->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(10, 20));
    // Only the second controller was given an image argument, and only its view loses the sprite
    // from the pool template.
    EXPECT_TRUE(first->GetComponentInChildren<Image>()->GetSprite());
    EXPECT_FALSE(second->GetComponentInChildren<Image>()->GetSprite());

    // By now 1.5 seconds have passed, enough for both texts to finish and for their views to leave
    // the screen.
    test::Advance(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(watched);
}

TEST_F(FloatingText, AReusedViewNeitherFollowsNorObeysItsOldController) {
    const Ref<GameObject> view = PoolToast();
    // This pointer is kept on purpose: the old controller must outlive its showing, so that it can
    // still be told to dismiss after the view has passed to another.
    const auto follower = New<FollowFloatingTextViewController>(kToast, GameObject::Create()->GetTransform(), "a");
    follower->Present();
    // The pool template has no such component, so presenting this controller must have added it.
    // It has to be gone when the view is used again, or text "b" would trail after the old target.
    EXPECT_TRUE(view->GetComponent<FollowTransformUIObject>());
    FloatingTextView::DismissAll();
    test::Advance(0.2);

    New<UISpaceFloatingTextViewController>(kToast, Vec3(0), "b")->Present();
    test::Advance(0.2);
    // A late dismissal from the first controller. One that acted on the view it once held would
    // take "b" off the screen.
    follower->DismissFloatingText();
    test::Advance(0.2);
    EXPECT_EQ(Shown(), "b");
    EXPECT_FALSE(view->GetComponent<FollowTransformUIObject>());
}

TEST_F(FloatingText, OneUnderDialogsSitsAboveTheRootAndBelowADialogThatOpenedFirst) {
    const Ref<ViewManager> manager = ViewManager::Main();
    // The manager learns of the view and its name before the view is attached to the stack, and
    // the order of the calls to this helper becomes the order of the stack.
    const auto addView = [&](const char* xml, const char* name) {
        const Ref<GameObject> view = Instantiate(Template::FromXml(xml), canvas->GetTransform());
        manager->ManageView(view, name);
        manager->AttachView(view);
        return view;
    };
    const Ref<GameObject> root = addView("<Rect view='RootView'/>", "Root");
    const Ref<GameObject> dialog = addView("<Rect/>", "Dialog");
    const Ref<GameObject> under = PoolToast();
    const Ref<GameObject> over = PoolToast();
    // Both texts come after the dialog. The first must slip in beneath it, while the second goes
    // on top as usual.
    New<UISpaceFloatingTextViewController>(kToast, Vec3(0), "under")->PresentUnderDialogs();
    New<UISpaceFloatingTextViewController>(kToast, Vec3(0), "over")->Present();
    test::Advance(0.2);
    // Which pooled view each text took is the pool's affair; their places in the stack are not.
    const Ref<GameObject> underView =
        under->GetComponentInChildren<FontController>()->GetText() == "under" ? under : over;
    const Ref<GameObject> overView = underView == under ? over : under;
    // The list runs from bottom to top and is compared whole, so an extra view or a swapped pair
    // fails as well.
    EXPECT_EQ(manager->GetAttachedViews(), (std::vector<Ref<GameObject>>{root, underView, dialog, overView}));
}

TEST_F(FloatingText, ASpawnedLabelRevealsItselfAndGoes) {
    const auto spawner = canvas->AddComponent<TextSpawner>();
    spawner->TextPrefab = Template::FromXml("<Rect><c:Text/><c:FontController/><c:TweenController style='once'/>"
                                            "<c:TextReveal _richText='.'/><c:TweenTextReveal/></Rect>");
    // The text has four characters. After 0.4 seconds two of them are visible, and 1.4 seconds
    // after it was made the label has removed itself.
    spawner->CreateTextObject("+100");
    const Ref<Text> label = canvas->GetComponentInChildren<Text>();
    test::Advance(0.4);
    EXPECT_EQ(label->MaxVisibleCharacters(), 2);
    test::Advance(1);
    EXPECT_FALSE(label);
}

} // namespace
} // namespace velmora
