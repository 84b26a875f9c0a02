#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/templates/Template.h"

namespace velmora {
namespace {

/// Notes whether its camera was drawn or left out as hidden.
class DrawnOrCovered : public Component, public CameraCallbacks {
public:
    void OnCameraCovered(Camera&) override { calls.push_back("covered"); }
    void OnCameraPreCull(Camera&) override { calls.push_back("drawn"); }
    void OnCameraPreRender(Camera&) override {}
    void OnCameraPostRender(Camera&) override {}
    bool TakesImage(const Camera&) const override { return takesImage; }
    void OnRenderImage(Camera&, RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(source, destination);
    }

    std::vector<std::string> calls;
    /// Draws through a texture of its own, as the room's camera does for its effects.
    bool takesImage = false;
};

/// A screen's picture that notes what the GPU held when it was brought in: whether another picture had a copy there,
/// and how much the renderer's textures took.
class BroughtIn : public Texture {
public:
    explicit BroughtIn(Ptr<Texture> other) : Texture(8, 8), _other(std::move(other)) { Fill(Color(1, 0, 0)); }

    void Bind() override {
        if (!IsOnGpu()) {
            otherHeld = _other->IsOnGpu();
            heldThen = TallyOnGpu().bytes;
        }
        Texture::Bind();
    }

    bool otherHeld = true;
    size_t heldThen = 0;

private:
    Ptr<Texture> _other;
};

/// A room's camera that clears to blue and draws a piece, under an overlay whose interface has a green button in the
/// bottom left corner and a label, over which the cases put a screen.
class CoveringScreen : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ASSERT_TRUE(Graphics::OpenOffscreen());
        const Ref<GameObject> room = GameObject::Create("Room");
        room->GetTransform()->SetPosition({0, 0, -10});
        room->AddComponent<Camera>()->backgroundColor = Color(0, 0, 1);
        _hooks = room->AddComponent<DrawnOrCovered>();
        _piece = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
        _piece->SetSprite(New<Sprite>(Texture::White()));
        Instantiate(Template::FromXml(R"(
            <Rect anchor="stretch">
                <Rect anchor="bottom-left" size="100"><c:Image color="#0f0"/></Rect>
                <Rect anchor="top" size="300 60"><c:Text text="1,350"/></Rect>
            </Rect>)"),
                    &Root());
    }

    Ref<GameObject> ShowScreen(std::string_view xml) {
        const Ref<GameObject> screen = Instantiate(Template::FromXml(xml), &Root());
        StepFrames();
        return screen;
    }

    /// A picture of content, as the atlas places one, whose pixels are opaque but for the bottom left one when asked.
    static Ptr<Sprite> ContentSprite(bool clearCorner, SpriteBorder border = {}) {
        const Ptr<Texture> texture = New<Texture>(8, 8);
        texture->Fill(Color(1, 0, 0));
        if (clearCorner) {
            texture->SetPixel(0, 0, Color::Clear());
        }
        return New<Sprite>(Sprite::Layout{.size = {8, 8}, .border = border},
                           [texture] { return Sprite::Placement{.texture = texture}; });
    }

    std::vector<std::string> RoomCalls() { return std::exchange(_hooks->calls, {}); }

    /// The room's camera draws through an image of its own, as the room's does for its effects and its paused picture,
    /// and its piece shows a red picture that can be made again: the picture, whose GPU copy the cases watch.
    Ptr<Texture> RoomDrawnThroughItsImage() {
        _hooks->takesImage = true;
        Texture red(8, 8);
        red.Fill(Color(1, 0, 0));
        const Ptr<Texture> picture = New<Texture>(8, 8);
        picture->PasteLater(0, 0, [pixels = red.Pixels()] { return pixels; });
        _piece->SetSprite(New<Sprite>(picture));
        return picture;
    }

    static Color ColorAt(Vec2 point) {
        return Texture(Graphics::CaptureScreen()).GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Ref<DrawnOrCovered> _hooks;
    Ref<SpriteRenderer> _piece;
};

// The room's camera and the interface under a screen over the whole picture are not drawn; what lies over the screen,
// as the counters do, still is.
TEST_F(CoveringScreen, LeavesWhatItHidesUndrawnAndDrawsWhatLiesOverIt) {
    const std::string counter = R"(<Rect anchor="top-left" size="150 40"><c:Text text="200"/></Rect>)";
    const std::pair<std::string, std::function<void(Image&)>> cases[] = {
        {"a colour", [](Image&) {}},
        {"a tiled picture", [](Image& image) { image.SetSprite(ContentSprite(false)); }},
        {"a sliced picture",
         [](Image& image) {
             image.SetSprite(ContentSprite(false, {.left = 2, .top = 2, .right = 2, .bottom = 2}));
             image.SetType(ImageType::Sliced);
         }},
    };
    for (const auto& [name, dress] : cases) {
        const Ref<GameObject> screen =
            ShowScreen(R"(<Rect anchor="stretch"><Rect name="Page" anchor="stretch"><c:Image color="#f00" type="tiled"/>
                          </Rect>)" +
                       counter + "</Rect>");
        dress(*screen->GetComponentInChildren<Image>());
        (void)Graphics::CaptureScreen();
        RoomCalls();
        EXPECT_EQ(ColorAt({50, 50}), Color(1, 0, 0)) << name;
        EXPECT_EQ(RoomCalls(), std::vector<std::string>{"covered"}) << name;
        EXPECT_EQ(Graphics::Statistics().drawCalls, 2) << name << ": the screen and the counter over it";

        screen->GetTransform()->Find("Page")->SetObjectActive(false);
        EXPECT_EQ(ColorAt({50, 50}), Color(0, 1, 0)) << name;
        EXPECT_EQ(RoomCalls(), std::vector<std::string>{"drawn"}) << name;
        DestroyImmediate(screen);
    }
}

// A screen that lets anything through hides nothing: the green button and the room's blue both show at a point.
TEST_F(CoveringScreen, ThatLetsAnythingThroughHidesNothing) {
    const float height = Screen::Size().y;
    struct Case {
        std::string name;
        std::string xml;
        Vec2 buttonPoint;
        Vec2 roomPoint;
        bool clearCorner = false;
    };
    const std::string red = R"(<c:Image color="#f00"/>)";
    const std::string wide = R"(<Rect size="4000">)" + red + "</Rect>";
    const Case cases[] = {
        {"half transparent", R"(<Rect anchor="stretch"><c:Image color="#FF000080"/></Rect>)", {50, 50}, {150, 150}},
        {"fading in", R"(<Rect anchor="stretch"><c:CanvasGroup alpha="0.9"/>)" + red + "</Rect>", {50, 50}, {150, 150}},
        {"short of an edge", R"(<Rect anchor="stretch" inset="1 0 0 0">)" + red + "</Rect>", {0, 50}, {0, 150}},
        {"with a clear pixel", R"(<Rect anchor="stretch"><c:Image/></Rect>)", {2, 2}, {2, 110}, true},
        {"clipped",
         R"(<Rect anchor="top-stretch" height="100"><c:RectMask/>)" + wide + "</Rect>",
         {50, 50},
         {150, 150}},
        {"masked",
         R"(<Rect anchor="top-right" size="100"><c:Image/><c:Mask showGraphic="false"/>)" + wide + "</Rect>",
         {50, 50},
         {150, 150}},
        {"added to what lies beneath",
         R"(<Rect anchor="stretch"><c:Image color="#f00" additive="true"/></Rect>)",
         {50, 50},
         {150, 150}},
        {"filled in part",
         R"(<Rect anchor="stretch"><c:Image color="#f00" fill="top-to-bottom" fillAmount="0.5"/>
                              </Rect>)",
         {50, 50},
         {150, 150}},
        {"kept to its shape", R"(<Rect anchor="stretch"><c:Image preserveAspect="true"/></Rect>)", {50, 2}, {150, 2}},
    };
    for (const Case& test : cases) {
        const Ref<GameObject> screen = ShowScreen(test.xml);
        if (test.name == "with a clear pixel" || test.name == "kept to its shape") {
            screen->GetComponentInChildren<Image>()->SetSprite(ContentSprite(test.clearCorner));
        }
        ASSERT_LT(test.roomPoint.y, height / 8) << "the clear pixel's part of the screen";
        RoomCalls();
        const Color button = ColorAt(test.buttonPoint);
        const Color room = ColorAt(test.roomPoint);
        EXPECT_GT(button.g, 0) << test.name;
        EXPECT_GT(room.b, 0) << test.name;
        EXPECT_EQ(RoomCalls(), (std::vector<std::string>{"drawn", "drawn"})) << test.name;
        DestroyImmediate(screen);
    }
}

// Once a screen hides the room, the room's own picture and the texture that its camera draws through hold nothing for
// the GPU beside the screen's, from the first picture that the screen is in: they go before the screen's own picture
// is brought in, which that picture shows as the next does. When the screen goes, the room comes back as it was.
TEST_F(CoveringScreen, LetsGoOfWhatOnlyTheHiddenRoomDrewBeforeItsOwnPicturesCome) {
    const Ptr<Texture> picture = RoomDrawnThroughItsImage();
    StepFrames();
    const Bytes before = Graphics::CaptureScreen().EncodePng();
    ASSERT_TRUE(picture->IsOnGpu());
    const size_t held = Texture::TallyOnGpu().bytes;
    // The room's image, a colour and a depth value a pixel.
    const size_t image = static_cast<size_t>(Screen::Size().x * Screen::Size().y) * 8;
    RoomCalls();

    const Ptr<BroughtIn> cover = New<BroughtIn>(picture);
    const Ref<GameObject> screen = ShowScreen(R"(<Rect anchor="stretch"><c:Image/></Rect>)");
    screen->GetComponentInChildren<Image>()->SetSprite(
        New<Sprite>(Sprite::Layout{.size = {8, 8}}, [cover] { return Sprite::Placement{.texture = cover}; }));
    const Bytes first = Graphics::CaptureScreen().EncodePng();
    ASSERT_TRUE(cover->IsOnGpu());
    EXPECT_FALSE(cover->otherHeld) << "the room's picture stayed while the screen's came";
    EXPECT_LE(cover->heldThen + image, held);
    EXPECT_FALSE(picture->IsOnGpu());
    EXPECT_EQ(Graphics::CaptureScreen().EncodePng(), first) << "the first picture of the screen shows as the next";
    EXPECT_EQ(RoomCalls(), (std::vector<std::string>{"drawn", "covered"}));
    EXPECT_FALSE(picture->IsOnGpu());

    DestroyImmediate(screen);
    StepFrames();
    EXPECT_EQ(Graphics::CaptureScreen().EncodePng(), before);
    EXPECT_TRUE(picture->IsOnGpu());
}

// A screen that is to cover the room asks its first picture, still drawn over the room, to let go of what it does not
// read: the room, drawn through an image of its own as a paused room draws its picture, gives up its pictures before
// the screen's are brought in, and the picture is the same; the next brings the room's back.
TEST_F(CoveringScreen, FirstPictureOfAScreenToComeLetsGoOfWhatItDoesNotRead) {
    const Ptr<Texture> picture = RoomDrawnThroughItsImage();
    const Ref<GameObject> screen = ShowScreen(
        R"(<Rect anchor="top-right" size="100"><Rect name="Card" anchor="stretch"><c:Image/></Rect></Rect>)");
    const Bytes asIs = Graphics::CaptureScreen().EncodePng();
    ASSERT_TRUE(picture->IsOnGpu());

    const Ptr<BroughtIn> card = New<BroughtIn>(picture);
    const auto show = [&](const Ptr<Texture>& texture) {
        screen->GetTransform()->Find("Card")->GetGameObject()->GetComponent<Image>()->SetSprite(New<Sprite>(texture));
    };
    show(card);
    const Bytes shown = Graphics::CaptureScreen().EncodePng();
    const Ptr<BroughtIn> next = New<BroughtIn>(picture);
    show(next);
    Graphics::LetGoOfWhatTheNextPictureDoesNotRead();
    const Bytes letGo = Graphics::CaptureScreen().EncodePng();
    EXPECT_NE(shown, asIs);
    EXPECT_EQ(letGo, shown);
    EXPECT_TRUE(card->otherHeld) << "without the call, the room's picture stays";
    EXPECT_FALSE(next->otherHeld) << "the room's picture stayed while the screen's came";
    EXPECT_FALSE(picture->IsOnGpu());
    EXPECT_EQ(Graphics::CaptureScreen().EncodePng(), shown);
    EXPECT_TRUE(picture->IsOnGpu());
}

} // namespace
} // namespace velmora
