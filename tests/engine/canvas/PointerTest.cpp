/*
 * Pins down which object a pointer reaches on a canvas and which events that object then hears.
 * The fixture places rectangles by x, y, width and height. Some tests ask the event system
 * directly for the first object under a point; others play taps and drags and compare a log of
 * event names. The logs are never cleared, so an expected string covers the whole history of its
 * test, and an unchanged string means the last gesture did not arrive.
 */
#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/physics/BoxCollider.h"

namespace velmora {
namespace {

// Appends a word and a trailing blank per event, so one comparison checks both which events came
// and their order.
class PressLog : public Component, public IPressHandler {
public:
    void OnPointerDown(PointerEventData&) override { events += "down "; }
    void OnPointerUp(PointerEventData&) override { events += "up "; }
    void OnPointerClick(PointerEventData&) override { events += "click "; }

    std::string events;
};

// Being a PressLog too, it takes presses as well as drags, which decides whether a drag cancels
// the press it grew from.
class DragLog : public PressLog, public IDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { events += "begin "; }
    void OnDrag(PointerEventData&) override { events += "drag "; }
    void OnEndDrag(PointerEventData&) override { events += "end "; }
};

class CanvasPointer : public CanvasTest {
protected:
    // The Image is what makes the area hittable: a rectangle made with Place alone lets the
    // pointer through, and the tests use such rectangles as bare parents.
    static RectTransform& Panel(RectTransform& parent, Rect area) {
        return Add<Image>(Place(parent, area)).GetRectTransform();
    }

    // Turns a miss into nullptr, so that hits and misses can both be compared by address.
    static Transform* Hit(Vec2 point) {
        const Ref<GameObject> object = EventSystem::Current().RaycastFirst(point).gameObject;
        return object ? &*object->GetTransform() : nullptr;
    }
};

TEST_F(CanvasPointer, HitsFollowDrawingOrder) {
    RectTransform& back = Panel(Root(), {0, 0, 200, 200});
    RectTransform& child = Panel(back, {0, 0, 100, 100});
    RectTransform& front = Panel(Root(), {50, 50, 100, 100});
    EXPECT_EQ(Hit({10, 10}), &child);
    // The point lies in all three rectangles: back ends at 200, child at 100, and front spans 50
    // to 150. The later sibling wins over the earlier one and its child.
    EXPECT_EQ(Hit({60, 60}), &front);
    EXPECT_EQ(Hit({190, 190}), &back);
    EXPECT_EQ(Hit({210, 210}), nullptr);

    auto& nested = Add<Canvas>(child);
    nested.SetSortingOrder(1);
    // A sorting order counts only once the nested canvas overrides sorting, so front still wins
    // here and loses two lines further on.
    EXPECT_EQ(Hit({60, 60}), &front);
    nested.SetOverridesSorting(true);
    EXPECT_EQ(Hit({60, 60}), &child);
    nested.SetEnabled(false);
    // A disabled nested canvas takes its graphics out of the hit test, and the point falls through
    // to the parent. It stays disabled below, which is why back and not child is hit there.
    EXPECT_EQ(Hit({10, 10}), &back);

    // Drawn over its siblings, wherever it stands among them, it is hit before them.
    back.SetDrawnOverSiblings(true);
    EXPECT_EQ(Hit({60, 60}), &back);
}

TEST_F(CanvasPointer, MasksGroupsAndFlagsLetThePointerThrough) {
    RectTransform& window = Place(Root(), {0, 0, 100, 100});
    Add<RectMask>(window);
    RectTransform& content = Panel(window, {0, 0, 200, 200});
    EXPECT_EQ(Hit({50, 50}), &content);
    // Inside the content, which is 200 wide, but outside the 100 wide window that clips it.
    EXPECT_EQ(Hit({150, 50}), nullptr);

    auto& group = Add<CanvasGroup>(window);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Hit({50, 50}), nullptr);
    // The content's own group blocks raycasts by default, and by ignoring its parents it escapes
    // the window's setting.
    Add<CanvasGroup>(content).SetIgnoresParentGroups(true);
    EXPECT_EQ(Hit({50, 50}), &content);
    content.GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(Hit({50, 50}), nullptr);
}

TEST_F(CanvasPointer, FlippedAndFlatObjectsAreHitButShrunkenOnesAreNot) {
    RectTransform& panel = Panel(Root(), {100, 0, 100, 100});
    // Half a turn about the vertical axis swings the panel over its left edge at x = 100, so it
    // covers 0 to 100 instead of 100 to 200. The zero depth scale flattens it without changing
    // what it covers on screen.
    panel.SetLocalRotation(EulerRotation({0, 180, 0}));
    panel.SetLocalScale({1, 1, 0});
    EXPECT_EQ(Hit({50, 50}), &panel);
    EXPECT_EQ(Hit({150, 50}), nullptr);
    panel.SetLocalScale(Vec3(0));
    // Scaled to nothing, the panel is missed even at the point it shrinks to.
    EXPECT_EQ(Hit({100, 0}), nullptr);
}

TEST_F(CanvasPointer, TransparentPixelsAreMissedOnRequest) {
    const Ptr<Texture> texture = New<Texture>(2, 1);
    // Only the right one of two pixels is painted. Stretched over 100 units, x = 20 falls on the
    // left pixel and x = 80 on the right one.
    texture->SetPixel(1, 0, Color::White());
    auto& image = Add<Image>(Place(Root(), {0, 0, 100, 100}));
    image.SetSprite(New<Sprite>(texture));
    EXPECT_NE(Hit({20, 50}), nullptr);
    image.SetAlphaHitTestMinimumThreshold(1);
    EXPECT_EQ(Hit({20, 50}), nullptr);
    EXPECT_NE(Hit({80, 50}), nullptr);
}

TEST_F(CanvasPointer, CollidersAreReachedWhereNoGraphicCoversThem) {
    const Ref<GameObject> eye = GameObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    eye->AddComponent<PhysicsRaycaster>();
    const Ref<GameObject> box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    PressLog& log = *box->AddComponent<PressLog>();

    // The camera stands at z = -10 and the box at the origin, so the middle of the screen looks
    // straight at the box.
    Tap(Screen::Size() / 2.0f);
    EXPECT_EQ(log.events, "down up click ");
    // A graphic over the same point takes the second tap, though it has no handler of its own.
    Add<Image>(Child(Root()));
    Tap(Screen::Size() / 2.0f);
    EXPECT_EQ(log.events, "down up click ");
}

TEST_F(CanvasPointer, APressBubblesUpAndClicksOnlyWhenReleasedInside) {
    RectTransform& holder = Place(Root(), {0, 0, 100, 100});
    Panel(holder, {0, 0, 100, 100});
    // The log sits on the parent, which has no graphic: the press lands on the panel and climbs to
    // the nearest handler.
    auto& log = Add<PressLog>(holder);
    Drag({10, 10}, {90, 90});
    // Released at x = 190, outside the holder's 100, the press ends without a click. The drag
    // before it moved 80 units each way but stayed inside, and with nobody handling drags it still
    // clicks.
    Drag({10, 10}, {190, 90});
    EXPECT_EQ(log.events, "down up click down up ");
}

TEST_F(CanvasPointer, AnAncestorsDragCancelsThePress) {
    RectTransform& list = Panel(Root(), {0, 0, 300, 300});
    auto& listLog = Add<DragLog>(list);
    auto& itemLog = Add<PressLog>(Panel(list, {0, 0, 300, 300}));
    // A move of 2 units each way is too short to begin a drag, so the item gets its click and the
    // list hears nothing.
    Drag({10, 10}, {12, 12}, 1);
    Drag({10, 10}, {200, 10}, 2);
    EXPECT_EQ(itemLog.events, "down up click down up ");
    // The list handles presses too, yet logs no "down": the item below the pointer took the press
    // first.
    EXPECT_EQ(listLog.events, "begin drag drag end ");
}

TEST_F(CanvasPointer, ADragSurvivesReparentingAndEndsAfterTheRelease) {
    RectTransform& tray = Place(Root(), {0, 0, 100, 100});
    RectTransform& icon = Panel(tray, {0, 0, 100, 100});
    auto& log = Add<DragLog>(icon);
    PressAt({50, 50});
    MoveTo({150, 50});
    // Leaving the tray before it is switched off keeps the icon active, and the drag goes on with
    // the same object.
    icon.SetParent(&Root(), true);
    tray.GetGameObject()->SetActive(false);
    MoveTo({250, 50});
    ReleaseAt({250, 50});
    // The first move gives both "begin" and "drag", the second only "drag". The icon handles the
    // drag itself, so its "up" waits for the release and comes before "end".
    EXPECT_EQ(log.events, "down begin drag drag up end ");
}

TEST_F(CanvasPointer, AnObjectDestroyedMidPressLeavesThePointerUsable) {
    auto& log = Add<PressLog>(Panel(Root(), {0, 0, 100, 100}));
    RectTransform& cover = Panel(Root(), {0, 0, 100, 100});
    Add<DragLog>(cover);
    PressAt({50, 50});
    Destroy(cover.GetGameObject());
    MoveTo({90, 90});
    ReleaseAt({90, 90});
    // The panel under the destroyed cover never received the press, so it hears neither the move
    // nor the release that happen above it.
    EXPECT_EQ(log.events, "");
    Tap({50, 50});
    EXPECT_EQ(log.events, "down up click ");
}

TEST_F(CanvasPointer, ARaisedObjectLeavesItsClipAndItsCoversButStaysUnderWhatComesAfterItsScreen) {
    RectTransform& screen = Place(Root(), {0, 0, 300, 300});
    RectTransform& window = Place(screen, {0, 0, 100, 100});
    Add<RectMask>(window);
    RectTransform& tip = Panel(window, {50, 0, 100, 50});
    RectTransform& cover = Panel(screen, {0, 0, 60, 60});
    RectTransform& dialog = Panel(Root(), {130, 0, 100, 100});
    // The tip spans 50 to 150 and the cover 0 to 60, so both hold this point and the later one
    // wins.
    EXPECT_EQ(Hit({55, 10}), &cover);
    EXPECT_EQ(Hit({120, 10}), nullptr) << "clipped by its window";

    Canvas::Raise(*tip.GetGameObject(), *screen.GetGameObject());
    EXPECT_EQ(Hit({55, 10}), &tip);
    EXPECT_EQ(Hit({120, 10}), &tip);
    // Raising lifts the tip above everything in its screen, but the dialog, which starts at 130,
    // follows that screen under the root and stays on top.
    EXPECT_EQ(Hit({140, 10}), &dialog);

    // A raised object still follows the parent it came from: moving the window by 20 moves the tip
    // from 50 to 70.
    window.SetAnchoredPosition({20, 0});
    StepFrames();
    ExpectOnScreen(tip, {70, 0, 100, 50});
    screen.GetGameObject()->SetActive(false);
    EXPECT_EQ(Hit({120, 10}), nullptr) << "hidden with its parent";
    screen.GetGameObject()->SetActive(true);
    EXPECT_EQ(Hit({120, 10}), &tip);

    Canvas::Lower(*tip.GetGameObject());
    EXPECT_FALSE(Canvas::IsRaised(*tip.GetGameObject()));
    EXPECT_EQ(tip.Parent().Get(), &window);
    EXPECT_EQ(tip.SiblingIndex(), 0);
    // The window now ends at 120 and the dialog starts at 130, so 125 tests the restored clip
    // alone.
    EXPECT_EQ(Hit({125, 10}), nullptr);

    Canvas::Raise(*tip.GetGameObject(), *screen.GetGameObject());
    // Taken before the destruction, because the plain reference to the tip must not be used once
    // its object is gone.
    const Ref<GameObject> raised = tip.GetGameObject();
    Destroy(screen.GetGameObject());
    StepFrames(2);
    EXPECT_FALSE(raised) << "destroyed with its parent";
}

} // namespace
} // namespace velmora
