/*
 * Builds small canvases, takes pictures of the screen and checks their colours, or checks whether
 * a new picture is needed at all. Most scenes come from Show, which puts template children in a
 * square in the bottom left corner; RedQuarters then sums the square up in four digits, and
 * ColorAt reads single points. Several tests change a live scene step by step, so each step starts
 * from what the one before left. Others check the bookkeeping behind the pictures: which canvas a
 * nested one belongs to, who still owns a texture, and what a copied object keeps.
 */
#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"
#include "support/ScreenChanges.h"

namespace velmora {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class CanvasDrawing : public CanvasTest {
protected:
    /// Shows children of a square of 200 pixels in the bottom left corner.
    Ref<GameObject> Show(std::string_view children) {
        const std::string xml = Concat("<Rect anchor='bottom-left' size='200'>", children, "</Rect>");
        const Ref<GameObject> square = Instantiate(Template::FromXml(xml), &Root());
        // Stepped here so that callers can take a picture or measure rects straight away.
        StepFrames();
        return square;
    }

    static Color ColorAt(Vec2 point) {
        return Texture(Graphics::CaptureScreen()).GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    /// The red in the square's quarters: top left, top right, bottom left, bottom right. 0 is none and 2 is full.
    static std::string RedQuarters() {
        Texture screen(Graphics::CaptureScreen());
        std::string levels;
        // y counts upwards, so 150 is the top half. A level is the red doubled and rounded, so
        // half transparent red over no red, 0.5, gives 1. One capture serves the four points.
        for (const auto& [x, y] : {std::pair(40, 150), {160, 150}, {40, 50}, {160, 50}}) {
            levels += Concat(RoundToInt(screen.GetPixel(x, y).r * 2));
        }
        return levels;
    }
};

TEST_F(CanvasDrawing, OrderMasksGroupsAndFillsDecideWhatShows) {
    const std::string red = "<Rect anchor='stretch'><c:Image color='#f00'/></Rect>";
    // Larger than the square on purpose: even centred in a corner of 100 it reaches all four
    // sample points, so whatever is missing was cut by a mask.
    const std::string wideRed = "<Rect size='600'><c:Image color='#f00'/></Rect>";
    // The nested canvas sorts by its own order of 1, not by its place among its siblings.
    const std::string raised = "<Rect size='600'><c:Canvas overrideSorting='true' sortingOrder='1'/>" + red + "</Rect>";
    const std::string topLeft = "<Rect anchor='top-left' size='100'>";
    // Digits run top left, top right, bottom left, bottom right. Blue over red takes the first
    // quarter, "0222", but not from a raised canvas, "2222". A group's alpha and a disabled canvas
    // reach into a raised canvas, "1111" and "0000", while a RectMask does not clip one, "2222".
    // Radial fills start at the top: half clockwise is the right side, "0202", and three quarters
    // the other way leave out the top right, "2022". Turned half round its upright axis, a top
    // left piece shows at the top right, "0200".
    const std::pair<std::string, std::string> cases[] = {
        {red + topLeft + "<c:Image color='#00f'/></Rect>", "0222"},
        {raised + topLeft + "<c:Image color='#00f'/></Rect>", "2222"},
        {"<c:CanvasGroup alpha='0.5'/>" + raised, "1111"},
        {"<c:Canvas enabled='false'/>" + red + raised, "0000"},
        {topLeft + "<c:RectMask/>" + wideRed + "</Rect>", "2000"},
        {topLeft + "<c:RectMask/>" + raised + "</Rect>", "2222"},
        {"<c:Image fill='clockwise' fillAmount='0.5'/><c:Mask showGraphic='false'/>" + wideRed, "0202"},
        {"<c:Image color='#f00' fill='counter-clockwise' fillAmount='0.75'/>", "2022"},
        {"<c:Image color='#f00' fill='bottom-to-top' fillAmount='0.5'/>", "0022"},
        {"<Rect anchor='stretch' rotation='0 180 0' scale='1 1 0'>" + topLeft + red + "</Rect></Rect>", "0200"},
    };
    for (const auto& [xml, expected] : cases) {
        const Ref<GameObject> square = Show(xml);
        EXPECT_EQ(RedQuarters(), expected) << xml;
        // Removed at once, or this square would still show beneath the next case.
        DestroyImmediate(square);
    }
}

// Rows wholly out of a list's sight are passed over with all they hold; a row at the edge, and a part that reaches out
// of its row into sight, still show.
TEST_F(CanvasDrawing, AScrolledListDrawsItsRowsInSightAndWhatReachesIntoIt) {
    RectTransform& viewport = Place(Root(), {0, 0, 200, 200});
    Add<RectMask>(viewport);
    // Row n starts at 50n - 425 on screen, so sight, 0 to 200, runs from row 8 at -25 to row 12 at
    // 175. Content reaches past the view at both ends, so the scroll rect has no cause to pull it
    // back.
    RectTransform& content = Place(viewport, {0, -425, 200, 1000});
    for (int row = 0; row < 20; ++row) {
        // 140 wide leaves the right side free, where the badge of row 7 can show without row 8
        // covering it.
        Add<Image>(Place(content, {0, 50.f * static_cast<float>(row), 140, 50})).SetColor(row % 2 ? kRed : kGreen);
    }
    // Row 7 lies just below sight, and its badge reaches up into it.
    Add<Image>(Place(dynamic_cast<RectTransform&>(*content.GetChild(7)), {150, 40, 40, 40})).SetColor(kBlue);
    Add<ScrollRect>(viewport).SetContent(&content);
    StepFrames();
    // Even rows are green: y 2 is row 8, 40 is row 9, 100 is row 10 and 198 is row 12. The badge
    // starts at -75 + 40 = -35 and is 40 high, so it ends at 5 and still covers y 2.
    for (const auto& [point, expected] : {std::pair(Vec2(50, 2), kGreen),
                                          {Vec2(50, 40), kRed},
                                          {Vec2(170, 2), kBlue},
                                          {Vec2(50, 198), kGreen},
                                          {Vec2(100, 100), kGreen}}) {
        EXPECT_EQ(ColorAt(point), expected) << point.x << " " << point.y;
    }
}

TEST_F(CanvasDrawing, ASpriteSortsBetweenACameraCanvasAndANestedOne) {
    const Ref<Canvas> canvas = Canvas::Of(Root());
    canvas->SetMode(CanvasMode::Camera);
    // The canvas and the sprite have to be drawn by the same camera for their sorting orders to be
    // compared.
    canvas->SetWorldCamera(GameObject::Create("Camera")->AddComponent<Camera>());
    const Ref<GameObject> square = Show(R"(
        <c:Image color="#00f"/>
        <Rect anchor="top-left"><c:Canvas overrideSorting="true" sortingOrder="2"/><c:Image color="#00f"/></Rect>
        <Object pos="100 100"><c:SpriteRenderer sortingOrder="1" color="#f00" size="200"/></Object>)");
    square->GetComponentInChildren<SpriteRenderer>()->SetSprite(New<Sprite>(Texture::White()));
    // The sprite's order of 1 puts its red over the outer canvas's blue, and the nested canvas's 2
    // puts blue over the sprite in the top left.
    EXPECT_EQ(RedQuarters(), "0222");
}

TEST_F(CanvasDrawing, ANestedCanvasFollowsTheCanvasAboveItAsTheHierarchyChanges) {
    const Ref<GameObject> square = Show(R"(<Rect anchor="stretch"><c:Canvas/><c:Image color="#f00"/></Rect>)");
    const Ref<Canvas> nested = square->GetComponentInChildren<Canvas>();
    ASSERT_EQ(nested->ParentCanvas(), Canvas::Of(Root()));
    EXPECT_EQ(RedQuarters(), "2222");

    // Under a world canvas that no camera looks at, it is no longer drawn over the screen.
    RectTransform& world = *GameObject::Create<RectTransform>("World")->GetComponent<RectTransform>();
    const Ref<Canvas> worldCanvas = world.GetGameObject()->AddComponent<Canvas>();
    // No frame is stepped between a change of parent and the checks, so the nested canvas has to
    // find its new one at once.
    square->GetTransform()->SetParent(&world, false);
    EXPECT_EQ(nested->ParentCanvas(), worldCanvas);
    EXPECT_EQ(nested->Mode(), CanvasMode::World);
    EXPECT_EQ(RedQuarters(), "0000");

    RectTransform& between = Child(world);
    // A parent without a canvas is passed over, and the search goes on up to the world canvas.
    square->GetTransform()->SetParent(&between, false);
    EXPECT_EQ(nested->ParentCanvas(), worldCanvas);
    // Here the nested object itself stays put: a canvas gained or lost above it has to be noticed
    // all the same.
    const Ref<Canvas> betweenCanvas = between.GetGameObject()->AddComponent<Canvas>();
    EXPECT_EQ(nested->ParentCanvas(), betweenCanvas);
    DestroyImmediate(Ref<Component>(betweenCanvas));
    EXPECT_EQ(nested->ParentCanvas(), worldCanvas);

    square->GetTransform()->SetParent(&Root(), false);
    EXPECT_EQ(nested->ParentCanvas(), Canvas::Of(Root()));
    EXPECT_EQ(RedQuarters(), "2222");
}

TEST_F(CanvasDrawing, AHiddenPictureLetsGoOfTheTextureItNoLongerShows) {
    const Ref<GameObject> square = Show("<Rect name='Picture'><c:Image/></Rect><Rect name='Raw'><c:RawImage/></Rect>");
    const Ref<Image> image = square->GetComponentInChildren<Image>();
    const Ref<RawImage> raw = square->GetComponentInChildren<RawImage>();
    const Ptr<Texture> pictured = New<Texture>(4, 4);
    const Ptr<Texture> stretched = New<Texture>(4, 4);
    image->SetSprite(New<Sprite>(pictured));
    raw->SetTexture(stretched);
    // Has both graphics build their meshes while they still show the textures, so that anything
    // kept along with a mesh is held by now.
    image->GetMesh();
    raw->GetMesh();
    // Hidden before the textures are taken away, so letting go can't wait for the next time the
    // graphics are drawn.
    square->SetActive(false);

    image->SetSprite(nullptr);
    raw->SetTexture(nullptr);
    // The one owner left is the test's own pointer.
    EXPECT_EQ(pictured->Owners(), 1);
    EXPECT_EQ(stretched->Owners(), 1);
}

// While the frames are held a window draws only when the screen would show something else: the interface over a room
// that holds its picture, or a new picture held.
TEST_F(CanvasDrawing, HeldFramesAreDrawnAgainOnlyWhenTheInterfaceOrAHeldPictureChanges) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ref<Camera> room = GameObject::Create("Room")->AddComponent<Camera>();
    const Ref<SpriteRenderer> sofa = GameObject::Create("Sofa")->AddComponent<SpriteRenderer>();
    sofa->SetSprite(New<Sprite>(Texture::White()));
    const Ref<GameObject> square = Show("<c:Image color='#f00'/><Rect name='Clock'><c:Text text='34:12'/></Rect><Rect "
                                        "name='Card'><c:RawImage/></Rect>");
    const Ptr<RenderTexture> card = New<RenderTexture>(8, 8);
    square->GetComponentInChildren<RawImage>()->SetTexture(card);
    const Ptr<RenderTexture> captured = New<RenderTexture>(8, 8);
    // With a held picture the camera shows that in place of the live room, so the sofa can move
    // unseen.
    room->heldPicture = captured;
    Graphics::HoldFrames(true);
    // One mark serves all calls of `draws`, so each answer is about what changed since the call
    // before.
    uint64_t shown = 0;
    const auto draws = [&] {
        StepFrames();
        return Graphics::ScreenChanged(shown);
    };
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    sofa->GetTransform()->SetPosition({1, 0, 0});
    EXPECT_FALSE(draws()) << "the room moved under the picture it holds";

    // The order matters, as changes are not put back. The text is altered before it is hidden, the
    // held picture is drawn into before it is dropped, and the sofa's move counts only once the
    // room is live.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a countdown's second", [&] { square->GetComponentInChildren<Text>()->SetText("34:11"); }},
        {"a colour", [&] { square->GetComponent<Image>()->SetColor(kBlue); }},
        {"a move", [&] { square->GetComponent<RectTransform>()->SetAnchoredPosition({10, 0}); }},
        {"a part hidden", [&] { square->GetComponentInChildren<Text>()->GetGameObject()->SetActive(false); }},
        {"a picture drawn into", [&] { Graphics::Blit(*Texture::White(), *card); }},
        {"the room's picture taken again", [&] { Graphics::Blit(*Texture::White(), *captured); }},
        {"the room shown live", [&] { room->heldPicture = nullptr; }},
        {"the live room moved", [&] { sofa->GetTransform()->SetPosition({2, 0, 0}); }},
    };
    // A change has to cause one new picture and no more: the frame after it, with nothing altered,
    // asks for none.
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(draws()) << change;
        EXPECT_FALSE(draws()) << change;
    }
    Graphics::HoldFrames(false);
    EXPECT_TRUE(draws());
    EXPECT_TRUE(draws()) << "every frame is drawn while they are not held";
}

// Whatever changes, in a graphic or above it, or among the components that draw it (one gained, lost or switched
// off), is drawn anew the next frame, and put back it draws the very picture it drew before: nothing of a frame before
// may stand in for what changed.
TEST_F(CanvasDrawing, AGraphicThatChangesOrWhoseParentMovesIsDrawnAgain) {
    // The pieces are sized so that each change shows. The blue strip is 100 high in a mask of 60,
    // so 20 stick out above and below once the mask is off; the blue of 60 in "Clipped" likewise
    // loses its rim when a clip of 30 is added.
    const Ref<GameObject> square = Show(R"(
        <Rect name="Parent" anchor="stretch">
            <c:CanvasGroup/>
            <Rect name="Box" anchor="bottom-left" size="80"><c:Image color="#f00"/></Rect>
            <Rect name="Label" anchor="top-left" size="150 40"><c:Text text="Kept"/></Rect>
            <Rect name="Masked" anchor="top-right" size="60">
                <c:Image color="#0f0"/><c:Mask/>
                <Rect size="30 100"><c:Image color="#00f"/></Rect>
            </Rect>
            <Rect name="Empty" anchor="center" size="30"/>
            <Rect name="Clipped" anchor="bottom-right" size="30"><Rect size="60"><c:Image color="#00f"/></Rect></Rect>
        </Rect>)");
    const Ref<Transform> parent = square->GetTransform()->Find("Parent");
    Image& box = *parent->Find("Box")->GetComponent<Image>();
    Text& label = *parent->Find("Label")->GetComponent<Text>();
    Image& masked = *parent->Find("Masked")->GetComponent<Image>();
    // The template names no colour for the label, so the one it starts with is kept for putting it
    // back.
    const Color labelColor = label.GetColor();
    const auto screen = [] {
        StepFrames();
        const Bitmap& shot = Graphics::CaptureScreen();
        // The pixels are copied out, four bytes each in one run from the first, so that `original`
        // stays as it was whatever later captures do.
        return std::vector<uint8_t>(shot.At(0, 0), shot.At(0, 0) + shot.Width() * shot.Height() * 4);
    };
    const std::vector<uint8_t> original = screen();
    // The comparisons below mean nothing unless two frames of the same scene match byte for byte.
    ASSERT_EQ(screen(), original) << "an unchanged canvas draws the same picture";

    const auto rect = [&] { return parent.As<RectTransform>(); };
    const auto rectOf = [&](std::string_view name) { return parent->Find(name).As<RectTransform>(); };
    // Looked up anew at each use, because one of the changes destroys the mask and puts another in
    // its place; a reference kept from the start would dangle.
    const auto maskOf = [&] { return masked.GetComponent<Mask>(); };
    // Each entry names a change, makes it and undoes it. The undo has to restore the scene fully,
    // since the following entries are held against the same original.
    const ScreenChange changes[] = {
        {"a colour", [&] { box.SetColor(kBlue); }, [&] { box.SetColor(kRed); }},
        {"a text", [&] { label.SetText("Moved"); }, [&] { label.SetText("Kept"); }},
        {"a text's colour", [&] { label.SetColor(kRed); }, [&] { label.SetColor(labelColor); }},
        {"a parent moved", [&] { rect()->SetAnchoredPosition({10, 5}); }, [&] { rect()->SetAnchoredPosition({}); }},
        {"a parent scaled", [&] { rect()->SetLocalScale(Vec3(0.5f, 0.5f, 1)); },
         [&] { rect()->SetLocalScale(Vec3(1)); }},
        {"a parent faded", [&] { parent->GetComponent<CanvasGroup>()->SetAlpha(0.5f); },
         [&] { parent->GetComponent<CanvasGroup>()->SetAlpha(1); }},
        {"greyed", [&] { box.SetGrey(true); }, [&] { box.SetGrey(false); }},
        {"hidden", [&] { box.SetEnabled(false); }, [&] { box.SetEnabled(true); }},
        {"a mask's shape recoloured", [&] { masked.SetColor(kRed); }, [&] { masked.SetColor(kGreen); }},
        {"a mask's shape moved", [&] { masked.GetRectTransform().SetAnchoredPosition({-20, 0}); },
         [&] { masked.GetRectTransform().SetAnchoredPosition({}); }},
        {"a graphic added", [&] { Add<Image>(*rectOf("Empty")).SetColor(kBlue); },
         [&] { DestroyImmediate(Ref<Component>(rectOf("Empty")->GetComponent<Image>())); }},
        {"a mask switched off", [&] { maskOf()->SetEnabled(false); }, [&] { maskOf()->SetEnabled(true); }},
        {"a mask taken away", [&] { DestroyImmediate(Ref<Component>(maskOf())); },
         [&] { Add<Mask>(masked.GetRectTransform()); }},
        {"a clip added", [&] { Add<RectMask>(*rectOf("Clipped")); },
         [&] { DestroyImmediate(Ref<Component>(rectOf("Clipped")->GetComponent<RectMask>())); }},
    };
    ExpectEachChangeDrawnAndPutBack(original, changes, screen);
}

TEST_F(CanvasDrawing, AButtonSquashesWithoutMovingAndGreysWhenDisabled) {
    const Ref<GameObject> square = Show("<c:Button/><Rect anchor='stretch'><c:Image color='#f00'/></Rect>");
    // Only 2 pixels inside the left edge, where even a slight squash uncovers what lies behind the
    // red picture.
    PressAt({2, 100});
    StepFrames(10);
    EXPECT_EQ(ColorAt({2, 100}).r, 0);
    // The squash is in the drawing alone: the rect still measures its full 200, so layout and
    // touches see no change.
    ExpectOnScreen(*square->GetComponent<RectTransform>(), {0, 0, 200, 200});
    ReleaseAt({2, 100});
    // Gives the picture time to grow back to the edge.
    StepFrames(30);
    EXPECT_EQ(ColorAt({2, 100}).r, 1);

    square->GetComponent<Selectable>()->SetInteractable(false);
    const Color grey = ColorAt({100, 100});
    // Pure red has no green, so equal red and green mean that the colour was drained, not just
    // darkened.
    EXPECT_GT(grey.g, 0);
    EXPECT_NEAR(grey.r, grey.g, 0.01f);
}

TEST_F(CanvasDrawing, ACopyOfALiveObjectKeepsItsPlaceItsFreeSizesAndItsValues) {
    // The row states no size of its own; its layout group gives it one from its children, and the
    // copy has to keep that freedom rather than the size measured at the time.
    const Ref<GameObject> original = Show(R"(
        <Rect name="Row" anchor="top-right" inset="10 20">
            <c:HorizontalLayoutGroup padding="5" spacing="10"/>
            <Rect size="30 40"><c:Slider max="50" value="20"/></Rect>
            <Rect name="Last" width="20"/>
        </Rect>)");
    const Ref<GameObject> copy = Instantiate(original, &Root());
    const Ref<RectTransform> row = copy->GetTransform()->Find("Row").As<RectTransform>();
    StepFrames();
    // Padding, children and spacing give 5 + 30 + 10 + 20 + 5 = 70 across and 5 + 40 + 5 = 50 up.
    // The inset puts the right edge at 200 - 10 = 190 and the top at 200 - 20 = 180, so the corner
    // is at 120, 130.
    ExpectOnScreen(*row, {120, 130, 70, 50});
    EXPECT_EQ(copy->GetComponentInChildren<Slider>()->GetValue(), 20);

    row->Find("Last")->SetObjectActive(false);
    StepFrames();
    // Without the last child and its spacing the width is 5 + 30 + 5 = 40. The right edge stays at
    // 190, so the left one moves to 150.
    ExpectOnScreen(*row, {150, 130, 40, 50});
}

} // namespace
} // namespace velmora
