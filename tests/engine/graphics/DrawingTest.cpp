/*
 * Draws small scenes offscreen and checks them by reading back pixels or the counts of draw calls
 * and triangles. The fixture opens the graphics and places a camera, its helpers add sprites,
 * meshes or hand-drawn geometry, and `Shows` takes a new capture at each call, so a test can
 * change something and simply ask again. Counts read right after a capture tell of that capture.
 * Tests of mipmaps call `ReadLevels` once and then `LevelOf` for the level they want. The tests
 * outside the fixture check sampling settings, camera conversions, sliced sprites and picture
 * files without drawing a scene.
 */
#include "engine/app/Screen.h"
#include "engine/assets/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/ShaderProgram.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Template.h"
#include "support/ScreenChanges.h"
#include "support/TestEngine.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include <epoxy/gl.h>

namespace velmora {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Rect kWhole{0, 0, 1, 1};
// The scale at which `Shows` captures the screen and by which it multiplies screen points. Both
// uses must agree, or the pixel looked up would not be the one under the world position.
constexpr float kCaptureScale = 0.25f;

// Lets a test draw with a function of its own in place of a renderer class. The function is kept
// and called whenever the renderer draws, so what it captures by reference must outlive the last
// capture. It overrides nothing but `Draw`, and therefore has no bounds by which a camera could
// leave it out.
class Scribble : public Renderer {
public:
    explicit Scribble(std::function<void(DrawList&)> draw) : _draw(std::move(draw)) {}
    void Draw(DrawList& list) override { _draw(list); }

private:
    std::function<void(DrawList&)> _draw;
};

// Adds an untextured rectangle in the drawing state's defaults. The list copies nothing from the
// caller but this one quad, whose corners are already in world units.
void AddRect(DrawList& list, Rect area, Color color) {
    std::vector<Vertex> quad;
    AppendQuad(quad, area, kWhole, color);
    list.AddQuads({}, quad);
}

// Makes a sprite one unit wide and high whatever its `side`, as the pixels per unit equal the
// side: 10 pixels at 10 per unit or 256 at 256. The functions capture by value because the picture
// is placed and painted only when it is asked for, after this call has returned. The group and key
// name the picture, so a different picture of the same group needs another key.
Ptr<Sprite> AtlasSprite(Color color, const std::string& key, int side = 10, const std::string& group = "test") {
    return New<Sprite>(Sprite::Layout{.size = Vec2(side), .pixelsPerUnit = static_cast<float>(side)}, [=] {
        return Atlas::Place(group, key, side, side, [=] {
            Texture picture(side, side);
            picture.Fill(color);
            return picture.Pixels();
        });
    });
}

class Drawing : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in `SetUp` keeps the test's body from running, so the bodies can use
        // `camera` without a check. The camera stands at z -10 and sees what lies at z 0, hence a
        // smaller z is nearer to it.
        ASSERT_TRUE(Graphics::OpenOffscreen());
        camera = Add<Camera>({0, 0, -10});
    }

    // The arguments are passed by value, so a component gets its own copies. The object's position
    // is set before the component exists, which means that the component starts where it belongs.
    template <class T, class... Args>
    static Ref<T> Add(Vec3 position, Args... args) {
        Ref<GameObject> object = GameObject::Create();
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<T>(args...);
    }

    // A one-unit square centred on `position`. The picture is the same white one for squares of
    // any colour, and the renderer's colour tints it, so squares of different colours still draw
    // from one atlas page.
    static Ref<SpriteRenderer> Square(Color color, Vec3 position = {}) {
        Ref<SpriteRenderer> square = Add<SpriteRenderer>(position);
        square->SetSprite(AtlasSprite(Color::White(), "white"));
        square->SetColor(color);
        return square;
    }

    // Gives the quad a material read from XML. The text must parse, as the result is dereferenced
    // unchecked. A separate material is read at each call, so changing one quad's shared material
    // leaves the other quads alone.
    static Ref<MeshRenderer> Quad(std::string_view material, Vec3 position = {}) {
        Ref<MeshRenderer> quad = Add<MeshRenderer>(position);
        quad->SetSharedMaterial(Material::FromNode(*Node::ParseXml(material, "test")));
        return quad;
    }

    // Compares the pixel under a world position on the plane z 0 with a colour, alpha included.
    // The distance allowed is 0.02 over the four channels together: one channel off by 5 of 255
    // (0.0196) still passes, one off by 6 (0.0235) does not. The scene is drawn anew at each call.
    testing::AssertionResult Shows(Color expected, Vec2 world = {}) const {
        const Vec2 pixel = Vec2(camera->WorldToScreenPoint({world, 0})) * kCaptureScale;
        const Color seen =
            Texture(Graphics::CaptureScreen(kCaptureScale)).GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
        if (glm::distance(seen.ToVec4(), expected.ToVec4()) < 0.02f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << Format("shows {0} {1} {2} {3}", seen.r, seen.g, seen.b, seen.a);
    }

    /// Sets the camera to read textures' levels, texel by texel (`LevelOf`).
    void ReadLevels() {
        // The camera is turned off so that it draws only when `LevelOf` calls `Render`. The quad
        // is scaled to 100 units to cover the view two units high, and drawn opaque so that texels
        // reach the target unblended, alpha included.
        camera->SetEnabled(false);
        camera->orthographicSize = 1;
        levelReader = Quad(R"(<Material blend="opaque"/>)");
        levelReader->GetTransform()->SetLocalScale(Vec3(100));
        levelReader->SharedMaterial()->shader = New<Shader>("", R"(uniform sampler2D _MainTex; uniform float _Level;
        void main() { outColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), int(_Level)); })");
    }

    /// One level of a texture as the GPU holds it.
    Bitmap LevelOf(const Ptr<Texture>& texture, int depth) {
        // The target gets exactly the level's size, so that each of its pixels fetches the texel
        // of the same coordinates without filtering. A side never falls below 1: a texture of 75
        // by 41 has a level 6 of 1 by 1, although 41 >> 6 is 0. Needs `ReadLevels` to have been
        // called.
        levelReader->SharedMaterial()->SetTexture("_MainTex", texture);
        levelReader->SharedMaterial()->SetFloat("_Level", static_cast<float>(depth));
        camera->targetTexture =
            New<RenderTexture>(std::max(texture->Width() >> depth, 1), std::max(texture->Height() >> depth, 1));
        camera->Render();
        return camera->targetTexture->Pixels();
    }

    Ref<Camera> camera;
    Ref<MeshRenderer> levelReader;
};

// Each step gives one square the advantage by a stronger rule than the one before. Green wins
// first as the younger, then red by being nearer at z -1, then green by its order, and then red by
// its layer in spite of green's higher order. Turning each off afterwards uncovers what lay below
// it, down to the black background.
TEST_F(Drawing, SortsByLayerThenOrderThenDistanceThenAge) {
    Ref<SpriteRenderer> red = Square(kRed);
    Ref<SpriteRenderer> green = Square(kGreen);
    EXPECT_TRUE(Shows(kGreen));
    red->GetTransform()->SetPosition({0, 0, -1});
    EXPECT_TRUE(Shows(kRed));
    green->SetSortingOrder(1);
    EXPECT_TRUE(Shows(kGreen));
    red->SetSortingLayerName("UI Dialog 02");
    EXPECT_TRUE(Shows(kRed));
    red->SetEnabled(false);
    EXPECT_TRUE(Shows(kGreen));
    green->SetObjectActive(false);
    EXPECT_TRUE(Shows(Color::Black()));
}

// A change of a sprite's or a mesh's own or a move of any of its parents draws it anew the next frame, and put back it
// draws the very picture it drew before.
TEST_F(Drawing, ASpriteOrAMeshThatChangesOrWhoseParentMovesIsDrawnAgain) {
    // Sprite and mesh hang two levels deep, so that a move of the grandparent has to reach them
    // through a parent which did not change itself.
    const Ref<GameObject> grandparent = GameObject::Create("Grandparent");
    const Ref<GameObject> parent = GameObject::Create("Parent");
    parent->GetTransform()->SetParent(grandparent->GetTransform());
    const Ref<SpriteRenderer> sprite = Square(kRed, {-1, 0, 0});
    sprite->GetTransform()->SetParent(parent->GetTransform());
    const Ref<MeshRenderer> mesh = Quad("<Material/>", {1, 0, 0});
    mesh->GetTransform()->SetParent(parent->GetTransform());
    // The corners are copied before anything touches the mesh, as they are what the changes below
    // put back.
    const std::vector<Vec3> corners = mesh->SharedMesh()->Vertices();
    std::vector<Vec3> narrower = corners;
    for (Vec3& corner : narrower) {
        corner.x *= 0.5f;
    }
    // Copies the bytes out, four to a pixel, because `CaptureScreen` gives a reference and the
    // next capture may write over what it refers to.
    const auto screen = [] {
        const Bitmap& shot = Graphics::CaptureScreen(kCaptureScale);
        return std::vector<uint8_t>(shot.At(0, 0), shot.At(0, 0) + shot.Width() * shot.Height() * 4);
    };
    const std::vector<uint8_t> original = screen();
    // Two captures of an unchanged scene must agree to the byte. Without that, a difference seen
    // below would not prove that a change was drawn.
    ASSERT_EQ(screen(), original);
    const ScreenChange changes[] = {
        {"a sprite's colour", [&] { sprite->SetColor(kBlue); }, [&] { sprite->SetColor(kRed); }},
        {"a sprite's flash", [&] { sprite->flash = 0.5f; }, [&] { sprite->flash = 0; }},
        {"a sprite's picture", [&] { sprite->SetSprite(AtlasSprite(kGreen, "green")); },
         [&] { sprite->SetSprite(AtlasSprite(Color::White(), "white")); }},
        {"a mesh's colour", [&] { mesh->SetColor(kGreen); }, [&] { mesh->SetColor(Color::White()); }},
        {"a mesh's corners", [&] { mesh->GetMesh()->SetVertices(narrower); },
         [&] { mesh->GetMesh()->SetVertices(corners); }},
        {"a parent moved", [&] { parent->GetTransform()->SetPosition({0.5f, 0, 0}); },
         [&] { parent->GetTransform()->SetPosition({}); }},
        {"a parent turned", [&] { parent->GetTransform()->SetRotation(Quat(Vec3(0, 0, 0.5f))); },
         [&] { parent->GetTransform()->SetRotation(Quat()); }},
        {"a grandparent scaled", [&] { grandparent->GetTransform()->SetLocalScale(Vec3(0.5f)); },
         [&] { grandparent->GetTransform()->SetLocalScale(Vec3(1)); }},
        {"the camera moved", [&] { camera->GetTransform()->SetPosition({0.5f, 0, -10}); },
         [&] { camera->GetTransform()->SetPosition({0, 0, -10}); }},
    };
    ExpectEachChangeDrawnAndPutBack(original, changes, screen);

    // The mesh alone, so that a mesh drawn where it was cannot hide behind the sprite's move.
    sprite->SetEnabled(false);
    const ScreenChange meshMoves[] = {
        {"a mesh's parent moved", [&] { parent->GetTransform()->SetPosition({0.5f, 0, 0}); },
         [&] { parent->GetTransform()->SetPosition({}); }},
        {"a mesh's grandparent scaled", [&] { grandparent->GetTransform()->SetLocalScale(Vec3(0.5f)); },
         [&] { grandparent->GetTransform()->SetLocalScale(Vec3(1)); }},
        {"a mesh's corners, alone", [&] { mesh->GetMesh()->SetVertices(narrower); },
         [&] { mesh->GetMesh()->SetVertices(corners); }},
    };
    // The picture to return to is taken anew here, as `original` still shows the sprite that has
    // just been turned off.
    ExpectEachChangeDrawnAndPutBack(screen(), meshMoves, screen);
}

// Red's order of 100 counts only among the group's own members. Against green the whole group
// competes with its order of 0 and loses to 1, then wins with 2. Red then shows rather than blue,
// since inside the group 100 still beats 0.
TEST_F(Drawing, AGroupSortsAsOne) {
    Ref<SortingGroup> group = Add<SortingGroup>({});
    Ref<SpriteRenderer> red = Square(kRed);
    red->SetSortingOrder(100);
    red->GetTransform()->SetParent(group->GetTransform());
    Square(kBlue)->GetTransform()->SetParent(group->GetTransform());
    Square(kGreen)->SetSortingOrder(1);
    EXPECT_TRUE(Shows(kGreen));
    group->sortingOrder = 2;
    EXPECT_TRUE(Shows(kRed));
}

// The squares stand one unit apart and so do not overlap. Over blue, half-clear red gives (0.5, 0,
// 0.5) and additive red gives (1, 0, 1). A flash of 0.5 goes halfway to white, making red (1, 0.5,
// 0.5), and full grey turns green into its brightness, 0.587. That all four take one call shows
// that none of these effects needs a drawing state of its own.
TEST_F(Drawing, TranslucentAdditiveFlashingAndGreySpritesShareOneCall) {
    camera->backgroundColor = kBlue;
    Square(kRed.WithAlpha(0.5f), {-2, 0, 0});
    Square(kRed, {-1, 0, 0})->additive = true;
    Square(kRed, {0, 0, 0})->flash = 0.5f;
    Ref<SpriteRenderer> grey = Square(Color::White(), {1, 0, 0});
    grey->SetSprite(AtlasSprite(kGreen, "green"));
    grey->grey = 1;
    EXPECT_TRUE(Shows({0.5f, 0, 0.5f}, {-2, 0}));
    EXPECT_TRUE(Shows({1, 0, 1}, {-1, 0}));
    EXPECT_TRUE(Shows({1, 0.5f, 0.5f}, {0, 0}));
    EXPECT_TRUE(Shows({0.587f, 0.587f, 0.587f}, {1, 0}));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

TEST_F(Drawing, FiveHundredAtlasPicturesTakeOneCallAndDoNotBleed) {
    // The 250 odd pictures are drawn by sprites and the 250 even ones by meshes, so one call is
    // possible only if both kinds join a batch. The single green picture, number 250, stands alone
    // in the middle among red neighbours on the page.
    for (int i = 0; i < 500; ++i) {
        const Ptr<Sprite> sprite = AtlasSprite(i == 250 ? kGreen : kRed, Concat(i), 61);
        if (i % 2 == 1) {
            Square(Color::White(), {2, i / 100.f, 0})->SetSprite(sprite);
        } else {
            Quad("<Material/>", {i == 250 ? 0 : -2, 0, 0})->SharedMaterial()->SetMainSprite(sprite);
        }
    }
    // The points lie 0.02 units inside the picture's edge, which is 1.22 texels at 61 to the unit.
    // Filtering that reached into a neighbour on the page would mix red into the green here.
    for (Vec2 corner : {Vec2(-0.48f, -0.48f), Vec2(0.48f, 0.48f)}) {
        EXPECT_TRUE(Shows(kGreen, corner));
    }
    // Two triangles for each of the 500 quads.
    EXPECT_EQ(Graphics::Statistics().triangles, 1000);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

// A board's pictures leave with the board: their page goes once nothing has drawn with it for a frame, and a picture
// asked for again is placed anew.
TEST_F(Drawing, APageThatNothingDrawsWithIsHandedBackAndItsPicturesArePlacedAgain) {
    // Counts are compared with the pages present at the start, as the atlas is shared and may hold
    // pages from other tests.
    const int pages = Atlas::PageCount();
    const Ref<SpriteRenderer> kept = Add<SpriteRenderer>({-2, 0, 0});
    kept->SetSprite(AtlasSprite(kRed, "kept", 10, "menu"));
    const Ref<SpriteRenderer> board = Add<SpriteRenderer>({});
    board->SetSprite(AtlasSprite(kGreen, "piece", 10, "board"));
    EXPECT_TRUE(Shows(kGreen));
    // The groups "menu" and "board" do not share a page, which is what allows one to go while the
    // other stays.
    EXPECT_EQ(Atlas::PageCount(), pages + 2);
    EXPECT_EQ(Atlas::HandBackUnheldPages(), 0);

    Destroy(board->GetGameObject());
    // The object is destroyed in the course of the frames stepped here, and its page must then go
    // undrawn for a frame before it counts as unheld.
    test::StepFrames(2);
    EXPECT_EQ(Atlas::HandBackUnheldPages(), 1);
    EXPECT_EQ(Atlas::PageCount(), pages + 1);
    EXPECT_TRUE(Shows(kRed, {-2, 0}));

    // The same group and key as before, but now blue. Had the old placement been remembered past
    // its page, the green picture or a page that is gone would be drawn.
    Add<SpriteRenderer>({})->SetSprite(AtlasSprite(kBlue, "piece", 10, "board"));
    EXPECT_TRUE(Shows(kBlue));
    EXPECT_EQ(Atlas::PageCount(), pages + 2);
}

// A sprite that something keeps but nothing draws, as a hidden icon keeps its picture, does not keep its page, or one
// small icon would keep a whole page of a board that has gone. What draws from a sprite without a mesh of its own, as a
// material that names one does, keeps the page while it draws.
TEST_F(Drawing, OnlyWhatDrawsWithASpriteKeepsItsPage) {
    const int pages = Atlas::PageCount();
    // The test holds on to this sprite to its end, so when the page goes below, it goes in spite
    // of the sprite being alive.
    const Ptr<Sprite> icon = AtlasSprite(kGreen, "icon", 10, "board");
    const Ref<MeshRenderer> painted = Quad("<Material/>");
    painted->SharedMaterial()->SetMainSprite(icon);
    EXPECT_TRUE(Shows(kGreen));
    EXPECT_EQ(Atlas::HandBackUnheldPages(), 0);

    painted->SetEnabled(false);
    test::StepFrames(2);
    EXPECT_EQ(Atlas::HandBackUnheldPages(), 1);
    EXPECT_EQ(Atlas::PageCount(), pages);

    // The material still names the same sprite, whose page is gone. Drawing it must place the
    // picture again, which brings the page count back up by one.
    painted->SetEnabled(true);
    EXPECT_TRUE(Shows(kGreen));
    EXPECT_EQ(Atlas::PageCount(), pages + 1);
}

// Three quads start from one material. The second adds a block with half the alpha and so shows
// (0.5, 0, 0) over black. The third is a copy of the second that takes the block along, then mixes
// fully to blue in a material of its own, and shows (0, 0, 0.5). The first must stay plain red.
TEST_F(Drawing, ABlockOrAnOwnMaterialLeavesTheSharedOneAlone) {
    Ref<MeshRenderer> shared = Quad(R"(<Material color="#f00" mixColor="#00f"/>)");
    Ref<MeshRenderer> blocked = Add<MeshRenderer>({1, 0, 0});
    blocked->SetSharedMaterial(shared->SharedMaterial());
    ASSERT_TRUE(blocked->SetField("_Alpha", Value(0.5f)));
    Ref<MeshRenderer> copy = Instantiate(Ref(blocked->GetGameObject()))->GetComponent<MeshRenderer>();
    copy->GetTransform()->SetPosition({2, 0, 0});
    copy->GetMaterial()->SetFloat("_ColorMixRatio", 1);
    EXPECT_TRUE(Shows(kRed));
    EXPECT_TRUE(Shows({0.5f, 0, 0}, {1, 0}));
    EXPECT_TRUE(Shows({0, 0, 0.5f}, {2, 0}));
}

// The first camera sees layer 0 alone and the second layer 5 alone. At depth 1 the second draws
// later and clears no colour, so blue covers red despite red's order of 9, and green beside it
// remains. At depth -1 it draws first, and the other camera's clearing wipes its blue away.
TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    Square(kGreen, {2, 0, 0});
    Square(kRed)->SetSortingOrder(9);
    Square(kBlue)->GetGameObject()->SetLayer(5);
    camera->cullingMask = 1;
    Ref<Camera> second = Add<Camera>({0, 0, -10});
    second->cullingMask = 1 << 5;
    second->clear = CameraClear::Depth;
    second->depth = 1;
    EXPECT_TRUE(Shows(kBlue));
    EXPECT_TRUE(Shows(kGreen, {2, 0}));
    second->depth = -1;
    EXPECT_TRUE(Shows(kRed));
}

// The green square is sorted on top by its order but lies one unit behind the wall, so only the
// depth that the opaque wall writes can hide it. Turned by 180 degrees, the wall shows its back,
// which is culled, and green appears.
TEST_F(Drawing, OpaqueMeshesHideWhatLiesBehindThemAndCullTheirBacks) {
    camera->orthographic = false;
    Ref<MeshRenderer> wall = Quad(R"(<Material color="#f00" blend="opaque" cull="back"/>)");
    Square(kGreen, {0, 0, 1})->SetSortingOrder(9);
    EXPECT_TRUE(Shows(kRed));
    wall->GetTransform()->SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Shows(kGreen));
}

TEST_F(Drawing, ClipsAndMasksNestAndEndWhenPopped) {
    // The clip leaves x -2 to 2 and y -1 to 1, and the first mask narrows x to -1 to 1, where red
    // is painted. The second mask, nested in it, starts at x 0, so green covers only 0 to 1. Hence
    // (1.5, 0) is black for lying outside the first mask, and (0.5, 2) is black for lying outside
    // the clip. What is drawn between `BeginMask` and `EndMask` gives the mask's shape.
    Add<Scribble>({}, [](DrawList& list) {
        list.PushClip({-2, -1, 4, 2});
        list.BeginMask();
        AddRect(list, {-1, -3, 2, 6}, Color::White());
        list.EndMask();
        AddRect(list, {-9, -9, 18, 18}, kRed);
        list.BeginMask();
        AddRect(list, {0, -9, 9, 18}, Color::White());
        list.EndMask();
        AddRect(list, {-9, -9, 18, 18}, kGreen);
        list.PopMask();
        list.PopMask();
        list.PopClip();
        // Drawn once everything is popped, this band at y 3 to 4 lies outside both the earlier
        // clip and the first mask. Blue appears there only if neither still applies.
        list.BeginMask();
        AddRect(list, {-9, 3, 18, 1}, Color::White());
        list.EndMask();
        AddRect(list, {-9, -9, 18, 18}, kBlue);
        list.PopMask();
    });
    EXPECT_TRUE(Shows(kRed, {-0.5f, 0}));
    EXPECT_TRUE(Shows(kGreen, {0.5f, 0}));
    EXPECT_TRUE(Shows(Color::Black(), {1.5f, 0}));
    EXPECT_TRUE(Shows(Color::Black(), {0.5f, 2}));
    EXPECT_TRUE(Shows(kBlue, {0, 3.5f}));
}

// The renderer leaves an empty clip and a half-built mask open when it throws. Unless the list
// undoes both, the square drawn after it would be cut away entirely. The exception is reported
// once, for the one capture taken, and taken out here so that it does not count against the test.
TEST_F(Drawing, ARendererThatThrowsSpoilsNoOther) {
    Add<Scribble>({}, [](DrawList& list) {
        list.PushClip({});
        list.BeginMask();
        throw std::runtime_error("broken");
    });
    Square(kRed);
    EXPECT_TRUE(Shows(kRed));
    EXPECT_EQ(test::TakeExceptions().size(), 1u);
}

TEST_F(Drawing, ADistanceFieldHasAFaceAndAnOutline) {
    // A row whose values run from 0 to 255, which makes the distance read at a point equal to how
    // far across the picture it lies.
    Bitmap ramp(256, 1, PixelFormat::SingleChannel);
    std::iota(ramp.At(0, 0), ramp.At(0, 0) + ramp.Width(), 0);
    // The function owns the texture, as the list is handed only a bare pointer. Across the quad
    // from x -2 to 2, the field is (x + 2) / 4. The edge at 0.5 therefore falls on x 0, and the
    // outline, 0.25 further out, ends at x -1: red to the right of 0, blue from -1 to 0 and
    // nothing beyond.
    Add<Scribble>({}, [field = New<Texture>(ramp)](DrawList& list) {
        std::vector<Vertex> quad;
        AppendQuad(quad, {-2, -1, 4, 2}, kWhole, kRed, {.edge = 0.5f, .outline = 0.25f, .overlay = kBlue});
        list.AddQuads({field.Get()}, quad);
    });
    EXPECT_TRUE(Shows(kRed, {0.1f, 0}));
    EXPECT_TRUE(Shows(kBlue, {-0.1f, 0}));
    EXPECT_TRUE(Shows(kBlue, {-0.9f, 0}));
    EXPECT_TRUE(Shows(Color::Black(), {-1.1f, 0}));
}

// The three texels a side are each a third of a unit wide, counted from the lower left. The point
// (0.4, 0.4) falls in texel (2, 2), the middle in (1, 1) and (0.4, -0.4) in (2, 0), which stays
// red. Nearest filtering keeps neighbouring texels out of the colours compared.
TEST_F(Drawing, PaintingATextureThatWasDrawnShowsInTheNextPicture) {
    const Ptr<Texture> texture = New<Texture>(3, 3);
    texture->SetFilter(TextureFilter::Nearest);
    texture->Fill(kRed);
    Quad("<Material/>")->Properties().SetTexture("_MainTex", texture);
    EXPECT_TRUE(Shows(kRed, {0.4f, 0.4f}));
    texture->SetPixel(2, 2, kGreen);
    texture->SetPixel(1, 1, kBlue);
    EXPECT_TRUE(Shows(kGreen, {0.4f, 0.4f}));
    EXPECT_TRUE(Shows(kBlue));
    EXPECT_TRUE(Shows(kRed, {0.4f, -0.4f}));
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatCanBeReadAndFiltered) {
    // The view is two units high on 32 pixels, so the square covers rows 16 to 31. Row 24 is red
    // and row 8 is clear, which also shows that the picture keeps its way up through reading,
    // encoding and decoding.
    Square(kRed, {0, 0.5f, 0});
    camera->orthographicSize = 1;
    camera->backgroundColor = Color::Clear();
    camera->targetTexture = New<RenderTexture>(32, 32);
    camera->targetTexture->SetAntiAliasing(16);
    camera->SetEnabled(false);
    camera->Render();
    const Ptr<Texture> reread = Texture::Decode(camera->targetTexture->EncodePng());
    EXPECT_EQ(reread->GetPixel(16, 24), kRed);
    EXPECT_EQ(reread->GetPixel(16, 8), Color::Clear());

    // The shader swaps red and blue, so a blue result proves that the blit ran this material and
    // did not merely copy.
    Material swap;
    swap.shader = New<Shader>("", R"(uniform sampler2D _MainTex; in vec2 vUv;
                                     void main() { outColor = texture(_MainTex, vUv).bgra; })");
    RenderTexture filtered(32, 32, 0);
    Graphics::Blit(*camera->targetTexture, filtered, &swap);
    EXPECT_EQ(filtered.GetPixel(16, 24), kBlue);
}

TEST_F(Drawing, ACameraLeavesOutMeshesBeyondItsViewButKeepsWhatHasNoBounds) {
    camera->orthographicSize = 1;
    const Ref<MeshRenderer> seen = Quad(R"(<Material color="#f00"/>)", {0.5f, 0, 0});
    // One quad is out of view to the side and the next lies behind the camera, at z -20 against
    // its -10. The renderer at (9, 9) is as far out, but has no bounds to judge by and must be
    // kept.
    const Ref<MeshRenderer> aside = Quad(R"(<Material color="#f00"/>)", {4, 0, 0});
    const Ref<MeshRenderer> behind = Quad(R"(<Material color="#f00"/>)", {0, 0, -20});
    const Ref<Scribble> unbounded = Add<Scribble>({9, 9, 0}, [](DrawList&) {});
    const auto drawn = [&](const Ref<Camera>& by, Renderer* renderer) {
        return std::ranges::count(RenderersInDrawOrder(by.Get()), renderer) == 1;
    };
    EXPECT_TRUE(drawn(camera, seen.Get()));
    EXPECT_FALSE(drawn(camera, aside.Get()));
    EXPECT_FALSE(drawn(camera, behind.Get()));
    EXPECT_TRUE(drawn(camera, unbounded.Get()));

    // A smaller culling view, as a mirror's, leaves out what it does not reach; resetting it brings that back.
    camera->SetCullingMatrix(glm::translate(Mat4(1), {-4, 0, 0}) * camera->ProjectionMatrix() * camera->ViewMatrix());
    // The matrix shifts positions by -4 across the view, so it holds what usually lies at 3 to 5,
    // where the edges are at -1 and 1. The quad near the middle falls outside it.
    EXPECT_FALSE(drawn(camera, seen.Get()));
    camera->ResetCullingMatrix();
    EXPECT_TRUE(drawn(camera, seen.Get()));
}

// The renderers that run are kept from one list to the next; whatever starts or stops one reaches the next list.
TEST_F(Drawing, EachListDrawsTheRenderersRunningWhenItIsCollected) {
    using Renderers = std::vector<Renderer*>;
    const Ref<GameObject> parent = GameObject::Create("Parent");
    const Ref<SpriteRenderer> first = Square(kRed);
    const Ref<SpriteRenderer> second = Square(kGreen);
    second->GetTransform()->SetParent(parent->GetTransform());
    // Asks twice and compares, so that a list made from renderers already gathered must equal the
    // one for which they were gathered.
    const auto drawn = [&] {
        const Renderers renderers = RenderersInDrawOrder(camera.Get());
        EXPECT_EQ(RenderersInDrawOrder(camera.Get()), renderers);
        return renderers;
    };
    EXPECT_EQ(drawn(), (Renderers{first.Get(), second.Get()}));
    first->SetEnabled(false);
    EXPECT_EQ(drawn(), (Renderers{second.Get()}));
    first->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(drawn(), (Renderers{first.Get()}));
    parent->SetActive(true);
    const Ref<SpriteRenderer> added = Square(kBlue);
    // The object that was switched off and on again keeps its place before the new square: the
    // order goes by age, not by when a renderer last started.
    EXPECT_EQ(drawn(), (Renderers{first.Get(), second.Get(), added.Get()}));
    DestroyImmediate(Ref(second->GetGameObject()));
    EXPECT_EQ(drawn(), (Renderers{first.Get(), added.Get()}));
    // Destroys the component alone and leaves its object, unlike the call above, which takes the
    // whole object. Either way the renderer must be gone from the next list.
    DestroyImmediate(Ref<Component>(first));
    EXPECT_EQ(drawn(), (Renderers{added.Get()}));
}

// The camera is off and rendered by hand, so nothing but these calls can draw into its texture. A
// picture that is kept shows itself as a render that adds no draw call.
TEST_F(Drawing, ACameraThatKeepsUnchangedPicturesDrawsAgainOnlyWhenWhatItDrawsChanges) {
    const Ref<MeshRenderer> quad = Quad(R"(<Material color="#f00" blend="opaque"/>)");
    camera->orthographicSize = 1;
    camera->targetTexture = New<RenderTexture>(16, 16);
    camera->keepsUnchangedPicture = true;
    camera->SetEnabled(false);
    const auto draws = [&] {
        const int before = Graphics::Statistics().drawCalls;
        camera->Render();
        return Graphics::Statistics().drawCalls > before;
    };
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    const std::vector<std::function<void()>> changes = {
        [&] { quad->GetTransform()->SetPosition({0.25f, 0, 0}); },
        [&] { quad->SharedMaterial()->SetColor("_Color", kBlue); },
        [&] { quad->Properties().SetFloat("_Alpha", 0.5f); },
        [&] { quad->GetMesh()->SetVertices({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}); },
        [&] { Shader::Globals().SetFloat("_SomethingShadersRead", 1); },
        [&] { camera->GetTransform()->SetPosition({0, 0.25f, -10}); },
        // Anything else drawn into the texture spoils the picture kept there.
        [&] { Graphics::Blit(*Texture::White(), *camera->targetTexture); },
    };
    // Each change must be drawn exactly once. The second, idle render also makes sure that the
    // picture is settled before the next change, so that one change cannot hide behind another.
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(draws()) << "change " << i;
        EXPECT_FALSE(draws()) << "change " << i;
    }
    // The white of the blit is gone again under the quad.
    EXPECT_LT(camera->targetTexture->GetPixel(8, 8).r, 0.1f);
    // The globals outlive the test, so the value is taken out for those that follow.
    Shader::Globals().Remove("_SomethingShadersRead");
}

// A GPU copy may be let go only where something can make it again. The camera can redraw its
// target, while the blitted texture has nothing to do so and has to stay. The render after the
// release must draw although the scene is unchanged, because the kept picture no longer exists.
TEST_F(Drawing, APictureThatACameraKeepsLetsGoOfItsGpuCopyWhenUndrawnAndIsDrawnAgainWhenAskedFor) {
    Quad(R"(<Material color="#f00" blend="opaque"/>)");
    camera->orthographicSize = 1;
    camera->targetTexture = New<RenderTexture>(16, 16);
    camera->keepsUnchangedPicture = true;
    camera->SetEnabled(false);
    const Ptr<RenderTexture> blitted = New<RenderTexture>(16, 16);
    Graphics::Blit(*Texture::White(), *blitted);
    camera->Render();

    // Passing the coming frame makes everything drawn up to now count as undrawn, without waiting
    // for frames to pass.
    Texture::ReleaseGpuCopiesUndrawnSince(Time::FrameCount() + 1);
    EXPECT_FALSE(camera->targetTexture->IsOnGpu());
    EXPECT_TRUE(blitted->IsOnGpu()) << "nothing would draw it again";
    camera->Render();
    EXPECT_TRUE(camera->targetTexture->IsOnGpu());
    EXPECT_GT(camera->targetTexture->GetPixel(8, 8).r, 0.9f);
}

// Two owners are the pool and the variable here. Holding the frames makes the pool drop the free
// texture, which leaves one owner, while the texture in use keeps both. The frames are released
// again at the end, as holding them would reach into later tests.
TEST_F(Drawing, AFreePooledTextureGoesOnceTheFramesAreHeld) {
    const Ptr<RenderTexture> taken = RenderTexture::GetTemporary(8, 8);
    const Ptr<RenderTexture> free = RenderTexture::GetTemporary(16, 16);
    RenderTexture::ReleaseTemporary(free);
    Graphics::HoldFrames(true);
    EXPECT_EQ(free->Owners(), 1) << "the pool let go of it, as no drawn picture would age it";
    EXPECT_EQ(taken->Owners(), 2);
    Graphics::HoldFrames(false);
    RenderTexture::ReleaseTemporary(taken);
}

// Filtering that is disabled gives 1 at any level, and enabled filtering takes the texture's own
// level. Forcing raises a low level to `kForcedAnisoLevel` but leaves 16 as it is. The second
// texture has level 4 throughout and still gets 1, as it has no mipmaps. The setting is shared, so
// the last line leaves it disabled.
TEST(TextureSampling, TakesAnisotropyFromItsLevelAsTheQualitySettingsAllow) {
    Texture mipmapped(8, 8);
    mipmapped.SetFilter(TextureFilter::Mipmapped);
    Texture smooth(8, 8);
    smooth.SetAnisoLevel(4);
    struct Case {
        AnisotropicFiltering filtering;
        int level;
        int expected;
    };
    const Case cases[] = {{AnisotropicFiltering::Disable, 4, 1},
                          {AnisotropicFiltering::Enable, 1, 1},
                          {AnisotropicFiltering::Enable, 4, 4},
                          {AnisotropicFiltering::ForceEnable, 1, QualitySettings::kForcedAnisoLevel},
                          {AnisotropicFiltering::ForceEnable, 16, 16}};
    for (const Case& test : cases) {
        QualitySettings::SetAnisotropicFiltering(test.filtering);
        mipmapped.SetAnisoLevel(test.level);
        EXPECT_EQ(mipmapped.Anisotropy(), test.expected) << EnumName(test.filtering) << " " << test.level;
        // Without mipmaps there is nothing to filter along a slant.
        EXPECT_EQ(smooth.Anisotropy(), 1);
    }
    QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering::Disable);
}

// The largest difference of any one channel, in steps of 255. Both pictures must have the same
// format, and `other` must be at least as large as `one`, since only the size of `one` is looked
// at. The bytes are widened to int before subtracting, so the sign does not matter.
int LargestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width() * one.BytesPerPixel(); ++x) {
            largest = std::max(largest, std::abs(one.At(0, y)[x] - other.At(0, y)[x]));
        }
    }
    return largest;
}

/// White, clear inside half its radius and outside nine tenths of it, and most opaque at the outside of that band.
Bitmap RingPicture(int side) {
    Texture picture(side, side);
    const Vec2 middle(side / 2.f);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre and as a share of the half side. The opacity rises
            // from 0 at radius 0.5 to nearly 1 at 0.9: a radius of 0.7 gives (0.7 - 0.5) / 0.4 =
            // 0.5.
            const float radius = glm::distance(Vec2(x, y) + 0.5f, middle) / middle.x;
            const float alpha = radius > 0.5f && radius < 0.9f ? (radius - 0.5f) / 0.4f : 0;
            picture.SetPixel(x, y, Color::White().WithAlpha(alpha));
        }
    }
    return picture.Pixels();
}

// Draws one ring twice: from the atlas, where it is cut to its band and takes more than two
// triangles, and from a texture of its own as a plain quad of two. The two may differ by rounding,
// one step in 255. The turn and the odd position keep the band's edges from lining up with pixels.
TEST_F(Drawing, ARingDrawsOnlyItsBandAndLooksAsTheWholeQuadWould) {
    constexpr int kSide = 128;
    const Bitmap ring = RingPicture(kSide);
    camera->backgroundColor = kBlue;
    Ref<SpriteRenderer> renderer = Add<SpriteRenderer>({0.3f, 0.2f, 0});
    renderer->GetTransform()->SetRotation(glm::angleAxis(glm::radians(20.f), Vec3(0, 0, 1)));
    renderer->SetColor(kRed.WithAlpha(0.8f));
    renderer->SetSprite(New<Sprite>(Sprite::Layout{.size = Vec2(kSide), .pixelsPerUnit = kSide / 5.f},
                                    [=] { return Atlas::Place("test", "ring", kSide, kSide, [=] { return ring; }); }));
    const Bitmap cut = Graphics::CaptureScreen();
    EXPECT_GT(Graphics::Statistics().triangles, 2);

    const Ptr<Texture> alone = New<Texture>(ring);
    alone->SetFilter(TextureFilter::Mipmapped);
    renderer->SetSprite(New<Sprite>(alone, Rect{0, 0, kSide, kSide}, Vec2(0.5f), kSide / 5.f));
    const Bitmap whole = Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::Statistics().triangles, 2);

    EXPECT_LE(LargestDifference(cut, whole), 1);
    // The ring's hollow middle must show the plain background.
    EXPECT_TRUE(Shows(kBlue, {0.3f, 0.2f}));
}

// Read from its full-size level alone, a ring shows less of its rectangle than through its mipmaps, and its narrower
// band still looks as the whole quad would, however small it is drawn.
TEST_F(Drawing, ASoftRingDrawsANarrowerBandThatLooksAsTheWholeQuadWould) {
    constexpr int kSide = 128;
    const Bitmap ring = RingPicture(kSide);
    const Ptr<Sprite> placed = New<Sprite>(Sprite::Layout{.size = Vec2(kSide), .pixelsPerUnit = kSide / 5.f}, [=] {
        return Atlas::Place("test", "soft ring", kSide, kSide, [=] { return ring; });
    });
    const Ptr<Texture> alone = New<Texture>(ring);
    alone->SetFilter(TextureFilter::Mipmapped);
    camera->backgroundColor = kBlue;
    // One particle, fully visible as nothing fades out, stands in for the sprite renderer, since a
    // particle system can ask for soft sampling.
    Ref<ParticleSystem> system = Add<ParticleSystem>({0.3f, 0.2f, 0});
    system->burst = 1;
    system->fadeOut = 0;
    system->soft = true;
    system->color = kRed.WithAlpha(0.8f);
    // At size 5 the ring is drawn near its full resolution, while 1.5 shrinks it to less than a
    // third of that, where a smaller mipmap would normally be read. The same emitted particle is
    // drawn with both sprites, so only the sprite can make a difference.
    for (const float size : {5.f, 1.5f}) {
        system->size = size;
        system->Clear(false);
        system->Emit(1);
        system->sprite = placed;
        const Bitmap cut = Graphics::CaptureScreen();
        EXPECT_GT(Graphics::Statistics().triangles, 2);
        system->sprite = New<Sprite>(alone, Rect{0, 0, kSide, kSide}, Vec2(0.5f), kSide / 5.f);
        const Bitmap whole = Graphics::CaptureScreen();
        EXPECT_EQ(Graphics::Statistics().triangles, 2);
        EXPECT_LE(LargestDifference(cut, whole), 1) << size;
    }
    // The flag asks for the shape as seen through the full-size level alone. Mipmaps spread the
    // band over its surroundings, so the shape that allows for them has to cover more.
    EXPECT_LT(placed->ShapeThrough(nullptr, true).Coverage(), placed->ShapeThrough(nullptr).Coverage());
}

// A sprite made anew over the same part of a page, as a picture loaded again is, finds that part's shape measured
// without producing its pixels again; a change that reaches the part, and only such a change, measures it anew.
TEST_F(Drawing, ASpriteMadeAnewFindsItsShapeKeptUntilItsPartOfThePageChanges) {
    constexpr int kSide = 128;
    const Bitmap ring = RingPicture(kSide);
    // The page may produce the picture after the test is over.
    const auto produced = std::make_shared<int>(0);
    // Makes a new sprite at each call, under the same group and key, so the sprites share one
    // place on the page. The group is this test's own, which keeps other tests' pictures off the
    // page that is painted on below. The count goes up whenever the ring's pixels are produced.
    const auto ringSprite = [&] {
        return New<Sprite>(Sprite::Layout{.size = Vec2(kSide), .pixelsPerUnit = kSide / 5.f}, [=] {
            return Atlas::Place("kept shapes", "ring", kSide, kSide, [=] {
                ++*produced;
                return ring;
            });
        });
    };
    const SpriteShape first = ringSprite()->ShapeThrough(nullptr);
    ASSERT_FALSE(first.IsWhole());
    ASSERT_EQ(*produced, 1);

    const Ptr<Sprite> again = ringSprite();
    EXPECT_EQ(again->ShapeThrough(nullptr).hole, first.hole);
    EXPECT_EQ(*produced, 1) << "measured again";

    const Ptr<Texture> page = again->GetTexture();
    // The picture's lower left corner on the page in pixels. The texture coordinates are fractions
    // of the page's size, so the product is rounded to get back the whole number.
    const glm::ivec2 corner = glm::round(again->UvRect().Min() * page->Size());
    Texture opaque(kSide / 4, kSide / 4);
    opaque.Fill(Color::White());
    const auto pasteAt = [&](glm::ivec2 at) {
        page->Paste(at.x, at.y, opaque.Pixels());
        return ringSprite()->ShapeThrough(nullptr);
    };
    // The patch of 32 by 32 lands 144 pixels along and up from the corner, past the ring's 128, so
    // the shape measured before must still hold.
    EXPECT_EQ(pasteAt(corner + kSide + 16).hole, first.hole) << "a change beside it";
    // At 64 - 16 = 48 the patch covers pixels 48 to 80 each way, the very middle of the hole. With
    // the hole no longer clear, the quad has to be drawn whole.
    EXPECT_TRUE(pasteAt(corner + kSide / 2 - kSide / 8).IsWhole()) << "its middle painted over";
    EXPECT_TRUE(again->ShapeThrough(nullptr).IsWhole()) << "the sprite that had measured it";
}

TEST_F(Drawing, ASoftPictureIsSampledWithoutMipmapsAndLooksTheSameAtFullSize) {
    constexpr int kSide = 128;
    const Ptr<Texture> mipmapped = New<Texture>(RingPicture(kSide));
    mipmapped->SetFilter(TextureFilter::Mipmapped);
    const Ptr<Texture> smooth = New<Texture>(RingPicture(kSide));
    // The drawing function reads this flag by reference, so setting it between the two captures
    // changes how the same scene is sampled.
    bool soft = false;
    Add<Scribble>({}, [&](DrawList& list) {
        std::vector<Vertex> quad;
        AppendQuad(quad, Rect{-2.5f, -2.5f, 5, 5}, kWhole, kRed.WithAlpha(0.8f));
        list.AddQuads({.texture = mipmapped.Get(), .soft = soft}, quad);
        list.AddQuads({.texture = smooth.Get(), .soft = soft}, quad);
    });
    camera->backgroundColor = kBlue;
    const Bitmap plain = Graphics::CaptureScreen();
    // One call for each texture.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
    soft = true;
    const Bitmap sampledSoftly = Graphics::CaptureScreen();

    EXPECT_LE(LargestDifference(plain, sampledSoftly), 1);

    // Only a mipmapped picture that is clamped at its edges is sampled softly; a repeated one keeps its own sampler.
    DrawList list(Mat4(1));
    std::vector<Vertex> quad;
    AppendQuad(quad, kWhole, kWhole);
    list.AddQuads({.texture = mipmapped.Get(), .soft = true}, quad);
    list.AddQuads({.texture = mipmapped.Get()}, quad);
    list.AddQuads({.texture = smooth.Get(), .soft = true}, quad);
    mipmapped->SetWrap(TextureWrap::Repeat);
    list.AddQuads({.texture = mipmapped.Get(), .soft = true}, quad);
    std::vector<bool> softly;
    for (const DrawList::Batch& batch : list.Batches()) {
        softly.push_back(batch.state.soft);
    }
    // The first quad alone meets every condition: the second does not ask for soft sampling, the
    // third has no mipmaps and the fourth repeats. All four cover the same square, so the last
    // cannot join the second across the third, and four batches remain.
    EXPECT_EQ(softly, (std::vector<bool>{true, false, false, false}));
}

// Particles of a burst that lie one over the other are drawn once where their light adds up, and the picture is
// what drawing each would give, also where the sum is brighter than white; covering light is drawn particle by
// particle.
// A ribbon of quads out to the right along y -0.5 to 0 and back along 0 to 0.5, far past both sides of the view: its
// runs in view are two stretches apart, each drawn by itself, and the rest is never sent.
TEST_F(Drawing, AMeshThatReachesPastTheViewSendsOnlyTheRunsThatItCanShowAndLooksTheSame) {
    // Each way is 80 quads of half a unit, 40 units in all, so the ribbon reaches from -20 to 20.
    // The way back is laid from right to left, which puts its middle far from the first way's
    // middle in the order of triangles.
    constexpr int kQuadsEachWay = 80;
    constexpr float kWidth = 0.5f;
    constexpr float kReach = kQuadsEachWay * kWidth / 2;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int way = 0; way < 2; ++way) {
        for (int i = 0; i < kQuadsEachWay; ++i) {
            const float left = way == 0 ? -kReach + i * kWidth : kReach - (i + 1) * kWidth;
            const float bottom = way == 0 ? -0.5f : 0;
            const auto first = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), {{left, bottom, 0},
                                             {left + kWidth, bottom, 0},
                                             {left, bottom + 0.5f, 0},
                                             {left + kWidth, bottom + 0.5f, 0}});
            indices.insert(indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
        }
    }
    const Ref<MeshRenderer> ribbon = Quad("<Material/>");
    ribbon->SharedMaterial()->shader = New<Shader>(
        "", "in vec3 vPosition; void main() { outColor = vec4(fract(vPosition.x), vPosition.y + 0.5, 0.5, 1); }");
    ribbon->GetMesh()->SetVertices(std::move(vertices));
    ribbon->GetMesh()->SetTriangles(std::move(indices));
    // Two ways of 80 quads at two triangles each, 320 in all. In ten runs that is 32 triangles or
    // 16 quads to a run, which is eight units of the ribbon.
    const int allTriangles = kQuadsEachWay * 4;
    ASSERT_EQ(ribbon->SharedMesh()->TriangleRuns().size(), 10u);

    camera->orthographicSize = 1;
    const Bitmap cut = Graphics::CaptureScreen();
    // The runs meet at x -20, -12, -4, 4, 12 and 20 on both ways, so the view sees the run from -4
    // to 4 of each. These are the third and the eighth run, not neighbours, hence two calls of one
    // run each.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
    EXPECT_EQ(Graphics::Statistics().triangles, 2 * static_cast<int>(Mesh::kTrianglesARun));

    // A culling view that holds the whole ribbon sends all of it, in one draw.
    camera->SetCullingMatrix(glm::scale(Mat4(1), {0.01f, 1, 1}) * camera->ProjectionMatrix() * camera->ViewMatrix());
    const Bitmap whole = Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().triangles, allTriangles);
    EXPECT_EQ(LargestDifference(cut, whole), 0);

    // Moved by its object, the runs are tested where they are drawn: the view's middle is now where two runs meet.
    camera->ResetCullingMatrix();
    // A move by 4 brings the seam at -4 to the middle of the view, so two runs of each way are
    // seen. Those two follow each other in the triangles and go out in one call, which keeps the
    // calls at two while the triangles double.
    ribbon->GetTransform()->SetPosition({kReach / 5, 0, 0});
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
    EXPECT_EQ(Graphics::Statistics().triangles, 4 * static_cast<int>(Mesh::kTrianglesARun));

    // Queued for the camera by hand, as a sky's shells are, the mesh sends only its runs in view as well.
    ribbon->SetEnabled(false);
    // The identity matrix puts the mesh where the first capture had it, whatever the move of the
    // ribbon's object since, so the picture must equal `cut`.
    Graphics::DrawMesh(ribbon->SharedMesh(), Mat4(1), ribbon->SharedMaterial(), 0, camera.Get());
    EXPECT_EQ(LargestDifference(Graphics::CaptureScreen(), cut), 0);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
    EXPECT_EQ(Graphics::Statistics().triangles, 2 * static_cast<int>(Mesh::kTrianglesARun));
}

TEST_F(Drawing, ACameraThatDrawsIntoPartOfItsPictureDrawsThereWhatTheWholeWouldAndLeavesTheRestCleared) {
    const Ref<MeshRenderer> quad = Quad("<Material/>");
    // The colour follows the position on the quad, so pixels differ from place to place, and a
    // picture drawn shifted or squeezed into the part would be noticed.
    quad->SharedMaterial()->shader =
        New<Shader>("", "in vec3 vPosition; void main() { outColor = vec4(vPosition.xy + 0.5, 0.25, 1); }");
    Square(kRed, {0.25f, 0.25f, -1});
    camera->orthographicSize = 0.5f;
    camera->backgroundColor = Color::Clear();
    camera->targetTexture = New<RenderTexture>(32, 32);
    camera->SetEnabled(false);
    camera->Render();
    const Bitmap whole = camera->targetTexture->Pixels();

    // Rows 12 to 20 from either edge.
    camera->drawnArea = {0.25f, 0.375f, 0.5f, 0.25f};
    camera->Render();
    const Bitmap part = camera->targetTexture->Pixels();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The area is a share of the picture: 0.25 of 32 is column 8, half the width on is 24,
            // and the rows run from 12 to 20. Outside, all four channels must be 0, the clear
            // background. A fatal check stops at the first wrong pixel.
            const bool inside = x >= 8 && x < 24 && y >= 12 && y < 20;
            const uint8_t* expected = inside ? whole.At(x, y) : nullptr;
            for (int channel = 0; channel < 4; ++channel) {
                ASSERT_EQ(part.At(x, y)[channel], expected ? expected[channel] : 0) << x << " " << y;
            }
        }
    }
}

TEST_F(Drawing, ParticlesOfOnePlaceAddTheirLightInOneDrawing) {
    constexpr int kSide = 64;
    const Bitmap ring = RingPicture(kSide);
    const Ptr<Sprite> sprite = New<Sprite>(Sprite::Layout{.size = Vec2(kSide), .pixelsPerUnit = kSide / 5.f}, [=] {
        return Atlas::Place("test", "ring for bursts", kSide, kSide, [=] { return ring; });
    });
    camera->backgroundColor = kBlue.WithAlpha(1);
    // Puts `count` particles in one place, fully visible, halfway through their life. Bursts made
    // by separate calls match one another, so three bursts of one can be compared with one burst
    // of three.
    const auto burst = [&](int count, bool additive) {
        Ref<ParticleSystem> system = Add<ParticleSystem>({0.2f, -0.1f, 0});
        system->burst = count;
        system->lifetime = 1;
        system->fadeOut = 0;
        system->additive = additive;
        system->color = Color{1, 0.6f, 0.2f, 0.7f};
        system->sprite = sprite;
        system->Simulate(0.5f, false);
        return system;
    };
    int triangles = 0;
    // The order matters: `triangles` keeps the count of the last round, where covering light was
    // drawn particle by particle, and the check after the loop needs that count for three
    // particles.
    for (const bool additive : {true, false}) {
        const Ref<ParticleSystem> together = burst(3, additive);
        const Bitmap once = Graphics::CaptureScreen();
        triangles = Graphics::Statistics().triangles;
        DestroyImmediate(Ref(together->GetGameObject()));
        std::vector<Ref<ParticleSystem>> apart;
        for (int i = 0; i < 3; ++i) {
            apart.push_back(burst(1, additive));
        }
        // A difference of 2 is allowed because three separate additions each round to a whole
        // step, where a single drawing rounds once.
        EXPECT_LE(LargestDifference(once, Graphics::CaptureScreen()), 2) << additive;
        // Additive particles together send a third of what three systems send. The others send
        // just as much together as apart.
        EXPECT_EQ(triangles * (additive ? 3 : 1), Graphics::Statistics().triangles) << additive;
        for (const Ref<ParticleSystem>& system : apart) {
            DestroyImmediate(Ref(system->GetGameObject()));
        }
    }
    const Ref<ParticleSystem> spread = burst(3, true);
    // Cleared and emitted anew once the speed is set, so that half a second later the three
    // particles have left their common place and can no longer be drawn as one.
    spread->Clear(false);
    spread->speed = 1;
    spread->Emit(3);
    spread->Simulate(0.5f, false);
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::Statistics().triangles, triangles) << "particles apart are drawn apart";
}

Bitmap Filled(int side, Color color) {
    Texture picture(side, side);
    picture.Fill(color);
    return picture.Pixels();
}

// Once uploaded, pixels that a function can produce again need not be kept in memory. Reading one
// runs the function, and does not touch what is on the GPU.
TEST_F(Drawing, PixelsPastedLaterAreDroppedOnceDrawnAndProducedAgainToBeRead) {
    const Ptr<Texture> texture = New<Texture>(4, 4);
    texture->SetFilter(TextureFilter::Nearest);
    texture->PasteLater(0, 0, [] { return Filled(4, kRed); });
    Quad("<Material/>")->Properties().SetTexture("_MainTex", texture);
    EXPECT_TRUE(Shows(kRed, {0.4f, 0.4f}));
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(texture->GetPixel(3, 3), kRed);

    // Pasted after the drop, it goes to the GPU by itself, and a read produces both pastes in their order.
    texture->PasteLater(0, 0, [] { return Filled(2, kGreen); });
    // The later paste covers the lower left two by two texels, so one corner turns green and the
    // opposite one stays red.
    EXPECT_TRUE(Shows(kGreen, {-0.4f, -0.4f}));
    EXPECT_TRUE(Shows(kRed, {0.4f, 0.4f}));
    EXPECT_FALSE(texture->HoldsPixels());
    // The area starts at texel (1, 1). Its first pixel is the last of the green paste, and its (1,
    // 1) is texel (2, 2), still red. Pastes replayed in the wrong order would make both red.
    EXPECT_EQ(texture->PixelsIn({1, 1}, {2, 2}).At(0, 0)[1], UINT8_MAX);
    EXPECT_EQ(texture->PixelsIn({1, 1}, {2, 2}).At(1, 1)[0], UINT8_MAX);

    // Painted on, it keeps its copy: nothing could make those pixels again.
    texture->SetPixel(3, 3, kBlue);
    EXPECT_TRUE(Shows(kBlue, {0.4f, 0.4f}));
    EXPECT_TRUE(texture->HoldsPixels());
    EXPECT_EQ(texture->GetPixel(0, 0), kGreen);
}

// A picture unpacked ahead is unpacked once, on another thread: the measure of its opacity that drawing it over others
// asks for and its upload both take that copy, on a page pasted in several places as on a picture of its own.
TEST_F(Drawing, PicturesUnpackedAheadAreUnpackedOnceOffTheDrawingThread) {
    struct Unpacking {
        std::mutex mutex;
        std::vector<std::thread::id> threads;
    };
    // Shared between the test and the functions handed to the textures, as these may be kept and
    // run later. The mutex guards the list, which unpacking threads write to.
    const auto unpacking = std::make_shared<Unpacking>();
    const auto counted = [unpacking](int side, Color color) {
        return [unpacking, side, color] {
            const std::lock_guard lock(unpacking->mutex);
            unpacking->threads.push_back(std::this_thread::get_id());
            return Filled(side, color);
        };
    };
    const Ptr<Texture> picture = New<Texture>(4, 4);
    picture->SetFilter(TextureFilter::Nearest);
    picture->PasteLater(0, 0, counted(4, kRed));
    const Ptr<Texture> page = New<Texture>(8, 4);
    page->SetFilter(TextureFilter::Nearest);
    // The size is told with the paste, so the page knows what area each picture covers before
    // either is unpacked.
    page->PasteLater(0, 0, counted(4, kGreen), glm::ivec2(4));
    page->PasteLater(4, 0, counted(4, kBlue), glm::ivec2(4));

    // The picture is named twice and must still be unpacked once. With the page's two pastes that
    // makes the three unpackings counted below.
    const std::vector<Ptr<Texture>> textures = {picture, page, picture};
    Texture::UnpackAhead(textures);
    EXPECT_TRUE(picture->IsOpaqueIn({0, 0}, {4, 4}));
    EXPECT_TRUE(page->IsOpaqueIn({4, 0}, {4, 4}));
    const Ref<MeshRenderer> quad = Quad("<Material/>");
    quad->Properties().SetTexture("_MainTex", picture);
    EXPECT_TRUE(Shows(kRed, {0.4f, 0.4f}));
    quad->Properties().SetTexture("_MainTex", page);
    // The page of 8 by 4 is stretched over the square quad, green on its left half and blue on its
    // right.
    EXPECT_TRUE(Shows(kGreen, {-0.4f, 0.4f}));
    EXPECT_TRUE(Shows(kBlue, {0.4f, 0.4f}));

    const std::lock_guard lock(unpacking->mutex);
    EXPECT_EQ(unpacking->threads.size(), 3U);
    EXPECT_EQ(std::ranges::count(unpacking->threads, std::this_thread::get_id()), 0);
}

TEST_F(Drawing, ATextureLeftUndrawnLetsGoOfItsGpuCopyAndShowsTheSamePixelsWhenDrawnAgain) {
    constexpr int kFine = 256;
    constexpr float kFarOff = 0.3f;
    const Ref<SpriteRenderer> first = Add<SpriteRenderer>({-1, 0, 0});
    first->SetSprite(AtlasSprite(kRed, "undrawn red", kFine, "undrawn"));
    // Far smaller on the screen than its 256 pixels, the picture is read from a smaller mipmap, so
    // the comparison at the end covers these levels too.
    first->GetTransform()->SetLocalScale(Vec3(kFarOff));
    EXPECT_TRUE(Shows(kRed, {-1, 0}));
    // Pasted into a page already drawn, it reaches the GPU, with its mipmaps, by itself.
    const Ref<SpriteRenderer> later = Add<SpriteRenderer>({1, 0, 0});
    later->SetSprite(AtlasSprite(kGreen, "undrawn green", kFine, "undrawn"));
    later->GetTransform()->SetLocalScale(Vec3(kFarOff));
    const Ptr<Texture> painted = New<Texture>(4, 4);
    painted->Fill(kBlue);
    Quad("<Material/>", {0, 2, 0})->Properties().SetTexture("_MainTex", painted);
    // The picture to be matched to the byte after the copies on the GPU have been dropped and made
    // again.
    const Bytes before = Graphics::CaptureScreen().EncodePng();
    const Ptr<Texture> page = first->GetSprite()->GetTexture();
    ASSERT_EQ(page, later->GetSprite()->GetTexture());

    // Captures do not advance the frame count, so what was drawn above belongs to the current
    // frame and must stay. Naming the next frame then makes it count as undrawn.
    Texture::ReleaseGpuCopiesUndrawnSince(Time::FrameCount());
    EXPECT_TRUE(page->IsOnGpu()) << "drawn in this frame";
    Texture::ReleaseGpuCopiesUndrawnSince(Time::FrameCount() + 1);
    EXPECT_FALSE(page->IsOnGpu());
    EXPECT_FALSE(painted->IsOnGpu()) << "its own copy makes it again";
    EXPECT_TRUE(painted->HoldsPixels());

    // The page has no pixels in memory and must have its pastes produced again, while the painted
    // texture is uploaded from the copy that it holds. Afterwards the page drops its pixels once
    // more.
    EXPECT_EQ(Graphics::CaptureScreen().EncodePng(), before);
    EXPECT_TRUE(page->IsOnGpu());
    EXPECT_TRUE(painted->IsOnGpu());
    EXPECT_FALSE(page->HoldsPixels());
}

TEST_F(Drawing, APictureAddedToADrawnAtlasShowsAtItsDeepestMipmap) {
    constexpr int kFine = 256;
    Ref<SpriteRenderer> first = Add<SpriteRenderer>({-2, 0, 0});
    first->SetSprite(AtlasSprite(kRed, "fine red", kFine));
    EXPECT_TRUE(Shows(kRed, {-2, 0}));
    Ref<SpriteRenderer> later = Add<SpriteRenderer>({2, 0, 0});
    later->SetSprite(AtlasSprite(kGreen, "fine green", kFine));
    // Had only the full-size level been updated by the later paste, the smaller level read here
    // would lack the green picture. Red is checked as well, since filling the levels must not
    // disturb what was already on the page.
    EXPECT_TRUE(Shows(kGreen, {2, 0}));
    EXPECT_TRUE(Shows(kRed, {-2, 0}));
}

/// A picture of noise, the same for the same seed.
Bitmap Noise(int width, int height, uint64_t seed) {
    // The channels are filled in a fixed order from a generator of its own, so that a picture can
    // be produced twice and compared byte for byte.
    Random random(seed);
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                pixels.At(x, y)[channel] = static_cast<uint8_t>(random.Next(UINT8_MAX + 1));
            }
        }
    }
    return pixels;
}

TEST_F(Drawing, MipmapsMadeTogetherForAPictureAreTheDriversOwnAtEveryLevel) {
    struct Shape {
        int width;
        int height;
        bool whole;
    };
    // Whole pictures of odd sizes, whose levels do not halve evenly, and atlas pages of two levels, one of them
    // pasted into once it is on the GPU.
    const std::vector<Shape> shapes = {
        {600, 320, true}, {75, 41, true}, {800, 600, true}, {640, 440, false}, {256, 256, false}};
    ReadLevels();
    std::vector<Ptr<Texture>> alone;
    std::vector<Ptr<Texture>> together;
    // Both lists get textures of the same sizes, filled with the same noise, as the seed is the
    // shape's index. They differ only in how they are uploaded: bound one by one, or prepared in
    // one go.
    for (size_t i = 0; i < shapes.size(); ++i) {
        for (std::vector<Ptr<Texture>>* kind : {&alone, &together}) {
            const Ptr<Texture> texture = kind->emplace_back(New<Texture>(shapes[i].width, shapes[i].height));
            texture->SetFilter(TextureFilter::Mipmapped);
            texture->SetWholePicture(shapes[i].whole);
            texture->PasteLater(0, 0, [=] { return Noise(shapes[i].width, shapes[i].height, i); });
        }
    }
    const auto prepareTogether = [&together] {
        std::vector<Texture*> textures;
        for (const Ptr<Texture>& texture : together) {
            textures.push_back(texture.Get());
        }
        Texture::Prepare(textures);
    };
    for (const Ptr<Texture>& texture : alone) {
        texture->Bind();
    }
    prepareTogether();
    for (const std::vector<Ptr<Texture>>* kind : {&alone, &together}) {
        // The last texture is the page of 256 by 256, on the GPU by now in both lists. The second
        // round of uploads therefore takes a change to part of it.
        kind->back()->PasteLater(36, 92, [] { return Noise(40, 24, 99); });
    }
    alone.back()->Bind();
    prepareTogether();
    for (size_t i = 0; i < shapes.size(); ++i) {
        ASSERT_EQ(alone[i]->DeepestMipmap(), together[i]->DeepestMipmap());
        // No difference is allowed here, not even by rounding, as both ways must end in the same
        // texels. The level is named in the message because an error in one level carries on into
        // those made from it.
        for (int depth = 0; depth <= alone[i]->DeepestMipmap(); ++depth) {
            EXPECT_EQ(LargestDifference(LevelOf(alone[i], depth), LevelOf(together[i], depth)), 0)
                << shapes[i].width << "x" << shapes[i].height << " at level " << depth;
        }
    }
}

/// The levels that the driver makes itself of a full-size picture, down to `deepest`.
std::vector<Bitmap> DriversLevels(const Bitmap& full, int deepest) {
    // Goes to OpenGL directly, around the engine's textures, to get levels that the engine had no
    // part in. It needs a current context, as it has inside the fixture.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Storage is reserved for exactly the levels wanted, so `glGenerateMipmap` fills those and
    // stops there.
    glTexStorage2D(GL_TEXTURE_2D, deepest + 1, GL_RGBA8, full.Width(), full.Height());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, full.Width(), full.Height(), GL_RGBA, GL_UNSIGNED_BYTE, full.At(0, 0));
    glGenerateMipmap(GL_TEXTURE_2D);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<Bitmap> levels;
    for (int depth = 0; depth <= deepest; ++depth) {
        // `glReadPixels` reads from a framebuffer, so each level is attached to one in turn. An
        // alignment of 1 tells OpenGL that the rows follow each other without padding.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, depth);
        Bitmap& level = levels.emplace_back(std::max(full.Width() >> depth, 1), std::max(full.Height() >> depth, 1));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, level.Width(), level.Height(), GL_RGBA, GL_UNSIGNED_BYTE, level.At(0, 0));
    }
    // Leaves the default framebuffer bound. Deleting the texture also unbinds it, so nothing stays
    // bound to objects that no longer exist.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return levels;
}

// Levels are made from the pixels at hand as a picture is uploaded, without drawing: they must be the driver's own,
// for whole pictures that do not halve evenly, a whole picture pasted again, a painted picture changed in part, and a
// change of part of a page, made from the pasted pixels alone where nothing else lies in their area (the rest of it is
// clear), and drawn from the level above where something does or may.
TEST_F(Drawing, LevelsMadeFromThePixelsAtHandAreTheDriversOwn) {
    // A texture to make and, where it is given, a change to apply once the texture is on the GPU.
    // `what` names the case when a level differs.
    struct Case {
        const char* what;
        std::function<Ptr<Texture>()> make;
        std::function<void(Texture&)> changeOnceDrawn;
    };
    const auto pasted = [](int width, int height, bool whole) {
        const Ptr<Texture> texture = New<Texture>(width, height);
        texture->SetFilter(TextureFilter::Mipmapped);
        texture->SetWholePicture(whole);
        texture->PasteLater(0, 0, [=] { return Noise(width, height, 1); });
        return texture;
    };
    // Holds a picture of 64 by 64 in its lower left corner and is clear elsewhere. Without its
    // size told, the page cannot know how far that picture reaches until it is unpacked.
    const auto page = [](bool sizeTold) {
        const Ptr<Texture> texture = New<Texture>(256, 256);
        texture->SetFilter(TextureFilter::Mipmapped);
        texture->PasteLater(
            0, 0, [] { return Noise(64, 64, 2); }, sizeTold ? std::optional(glm::ivec2(64)) : std::nullopt);
        return texture;
    };
    // The page's first picture spans 0 to 64 each way. A paste of 30 by 22 at (130, 70) keeps well
    // clear of it, while one at (42, 38) reaches to (72, 60) and lies partly over it. The painted
    // picture is changed from column 37 on: an odd start, so the texel over columns 36 and 37 in
    // the next level blends old and new pixels.
    const std::vector<Case> cases = {
        {"a whole picture of odd sizes", [&] { return pasted(75, 41, true); }, nullptr},
        {"a whole picture", [&] { return pasted(600, 320, true); }, nullptr},
        {"a whole picture pasted again", [&] { return pasted(600, 320, true); },
         [](Texture& texture) { texture.PasteLater(0, 0, [] { return Noise(600, 320, 3); }); }},
        {"a page pasted into where nothing lies", [&] { return page(true); },
         [](Texture& texture) { texture.PasteLater(130, 70, [] { return Noise(30, 22, 4); }, glm::ivec2(30, 22)); }},
        {"a page pasted over a picture on it", [&] { return page(true); },
         [](Texture& texture) { texture.PasteLater(42, 38, [] { return Noise(30, 22, 5); }, glm::ivec2(30, 22)); }},
        {"a page pasted beside a picture whose size was not told", [&] { return page(false); },
         [](Texture& texture) { texture.PasteLater(62, 38, [] { return Noise(30, 22, 6); }, glm::ivec2(30, 22)); }},
        {"a painted picture painted again in part",
         [] {
             const Ptr<Texture> texture = New<Texture>(Noise(256, 200, 7));
             texture->SetFilter(TextureFilter::Mipmapped);
             return texture;
         },
         [](Texture& texture) { texture.Paste(37, 90, Noise(20, 10, 8)); }},
    };
    ReadLevels();
    for (const Case& test : cases) {
        const Ptr<Texture> texture = test.make();
        // Drawing once puts the texture and its levels on the GPU. Without this the change would
        // merely join the first upload, and updating a part would go untested.
        LevelOf(texture, 0);
        if (test.changeOnceDrawn) {
            test.changeOnceDrawn(*texture);
        }
        // The driver starts from the full-size pixels after the change, so its levels are what the
        // texture's own must equal exactly.
        const std::vector<Bitmap> drivers =
            DriversLevels(texture->PixelsIn({}, {texture->Width(), texture->Height()}), texture->DeepestMipmap());
        for (int depth = 0; depth <= texture->DeepestMipmap(); ++depth) {
            EXPECT_EQ(LargestDifference(LevelOf(texture, depth), drivers[static_cast<size_t>(depth)]), 0)
                << test.what << " at level " << depth;
        }
    }
}

/// Black and white stripes, each seven pixels wide, upright.
Ptr<Texture> StripedPicture(int side) {
    const Ptr<Texture> picture = New<Texture>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // A stripe's number is x / 7, black where it is even. As 7 is no power of two, stripes
            // never line up with the texels of smaller levels.
            picture->SetPixel(x, y, (x / 7) % 2 == 0 ? Color::Black() : Color::White());
        }
    }
    picture->SetFilter(TextureFilter::Mipmapped);
    return picture;
}

/// The difference between the lightest and the darkest red in the middle of a picture of 32 by 32.
float SpreadInTheMiddle(RenderTexture& picture) {
    const Ptr<Texture> reread = Texture::Decode(picture.EncodePng());
    float darkest = 1;
    float lightest = 0;
    // Looks at the 8 by 8 pixels from 12 to 19, far enough inside to miss the edges of a quad that
    // fills the middle 16. A picture of one even tone gives 0, full black beside full white gives
    // 1.
    for (int y = 12; y < 20; ++y) {
        for (int x = 12; x < 20; ++x) {
            darkest = std::min(darkest, reread->GetPixel(x, y).r);
            lightest = std::max(lightest, reread->GetPixel(x, y).r);
        }
    }
    return lightest - darkest;
}

TEST_F(Drawing, AWholePictureFarOffBlendsItsStripesWhereAnAtlasPageStopsAtItsDeepestMipmap) {
    const Ptr<Texture> stripes = StripedPicture(512);
    Ref<MeshRenderer> quad = Quad("<Material/>");
    quad->SharedMaterial()->shader = New<Shader>(
        "", R"(uniform sampler2D _MainTex; in vec2 vUv; void main() { outColor = texture(_MainTex, vUv); })");
    quad->SharedMaterial()->SetTexture("_MainTex", stripes);
    camera->orthographicSize = 1;
    camera->targetTexture = New<RenderTexture>(32, 32);
    camera->SetEnabled(false);
    // The picture's 512 pixels fall on 16: each pixel of the screen spans four of its stripes.
    camera->Render();
    EXPECT_GT(SpreadInTheMiddle(*camera->targetTexture), 0.5f) << "an atlas page's deepest level still has stripes";
    // Set after the texture has been drawn, so the levels already on the GPU have to be replaced
    // by a deeper set.
    stripes->SetWholePicture(true);
    // Nine halvings take 512 down to 1. Drawn at 32 texels to the pixel, the fifth level fits,
    // where a texel averages 32 columns and the stripes blend to grey.
    EXPECT_EQ(stripes->DeepestMipmap(), 9);
    camera->Render();
    EXPECT_LT(SpreadInTheMiddle(*camera->targetTexture), 0.2f);
}

TEST_F(Drawing, ADepthMapReadThroughAComparisonShadesTheEdgeOfWhatIsNearSmoothly) {
    // The near half of a map of 16 texels, drawn by a camera as a shadow map is.
    Ref<MeshRenderer> nearHalf = Quad(R"(<Material blend="opaque"/>)", {-1, 0, 0});
    // Two units wide around x -1, the quad covers x -2 to 0, which is the left half of a view from
    // -1 to 1. The right half keeps the depth it was cleared to.
    nearHalf->GetTransform()->SetLocalScale({2, 2, 1});
    const Ptr<RenderTexture> map = New<RenderTexture>(16, 16, 0, RenderTextureFormat::Depth);
    camera->orthographicSize = 1;
    camera->clear = CameraClear::Depth;
    camera->targetTexture = map;
    camera->SetEnabled(false);
    camera->Render();
    // From here on the map answers with the result of a comparison instead of its depth, as
    // `sampler2DShadow` requires. It is drawn first, as an ordinary target.
    map->SetComparesDepth(true);

    Material compare;
    compare.shader = New<Shader>("", R"(uniform highp sampler2DShadow _ShadowMap; in vec2 vUv;
        void main() { float lit = texture(_ShadowMap, vec3(vUv, 0.99)); outColor = vec4(lit, lit, lit, 1.0); })");
    compare.SetTexture("_ShadowMap", map);
    RenderTexture seen(128, 1, 0);
    Graphics::Blit(*Texture::White(), seen, &compare);
    const Bitmap& row = seen.Pixels();
    EXPECT_EQ(row.At(0, 0)[0], 0) << "behind what is near";
    EXPECT_EQ(row.At(127, 0)[0], 255) << "nothing nearer";
    std::set<int> between;
    // From the covered half to the open one the light may only rise, and the distinct values
    // strictly between dark and lit are gathered to tell a slope from a step.
    for (int x = 1; x < row.Width(); ++x) {
        EXPECT_GE(row.At(x, 0)[0], row.At(x - 1, 0)[0]) << x;
        if (row.At(x, 0)[0] > 0 && row.At(x, 0)[0] < 255) {
            between.insert(row.At(x, 0)[0]);
        }
    }
    // Eight pixels of the row to a texel of the map: read texel by texel, the edge would be one step.
    EXPECT_GE(between.size(), 4u);
}

// The same name is set in three places, from the weakest to the strongest, and each new value must
// hide the one before: red from the globals, green from the material, blue from the block. The
// quad's normal points at the camera, along -z, so the factor in the shader is 1.
TEST_F(Drawing, AShaderReadsTheBlockThenTheMaterialThenTheGlobals) {
    Ref<MeshRenderer> quad = Quad("<Material/>", {1, 0, 0});
    quad->SharedMaterial()->shader = New<Shader>("", R"(uniform vec4 _Glow; in vec3 vNormal;
                                                        void main() { outColor = _Glow * -vNormal.z; })");
    Shader::Globals().SetColor("_Glow", kRed);
    EXPECT_TRUE(Shows(kRed, {1, 0}));
    quad->SharedMaterial()->SetColor("_Glow", kGreen);
    EXPECT_TRUE(Shows(kGreen, {1, 0}));
    quad->Properties().SetColor("_Glow", kBlue);
    EXPECT_TRUE(Shows(kBlue, {1, 0}));
    // The new corners lie at x -2 to -1 and the object at x 1, so the quad now shows from -1 to 0.
    // It keeps its blue only if the mesh still has normals facing the camera.
    quad->GetMesh()->SetVertices({{-2, -1, 0}, {-1, -1, 0}, {-2, 1, 0}, {-1, 1, 0}});
    EXPECT_TRUE(Shows(kBlue, {-0.5f, 0}));
}

TEST_F(Drawing, AShaderThatReadsTwoTexturesAlikeGetsAProgramThatReadsOnceOnlyWhenBothAreOneTexture) {
    const auto solid = [](Color color) {
        const Ptr<Texture> texture = New<Texture>(4, 4);
        texture->Fill(color);
        return texture;
    };
    const Color magenta(1, 0, 1);
    const Ptr<Texture> both = solid(magenta);
    // Red and green come from one texture and blue from the other. The two reads are spaced
    // differently in the source, which must not keep them from being recognised as alike.
    const Ptr<Shader> shader = New<Shader>("", R"(uniform sampler2D _MainTex; uniform sampler2D _OtherTex; in vec2 vUv;
        void main() { outColor = vec4(texture(_MainTex, vUv).rg, texture( _OtherTex , vUv).b, 1.0); })");
    shader->Program().SetReadsAlike("_MainTex", "_OtherTex");
    Ref<MeshRenderer> quad = Quad("<Material/>", {1, 0, 0});
    quad->SharedMaterial()->shader = shader;
    quad->SharedMaterial()->SetTexture("_MainTex", both);
    quad->SharedMaterial()->SetTexture("_OtherTex", both);
    // Repeats the material's textures, as `VariantFor` is asked here directly and chooses by the
    // blocks it is given.
    PropertyBlock block;
    block.SetTexture("_MainTex", both);
    block.SetTexture("_OtherTex", both);
    const PropertyBlock* blocks[] = {&block};
    EXPECT_NE(&shader->Program().VariantFor(blocks), &shader->Program());
    EXPECT_TRUE(Shows(magenta, {1, 0}));

    const Ptr<Texture> yellow = solid(Color(1, 1, 0));
    quad->SharedMaterial()->SetTexture("_OtherTex", yellow);
    block.SetTexture("_OtherTex", yellow);
    EXPECT_EQ(&shader->Program().VariantFor(blocks), &shader->Program());
    // With yellow as the second texture, blue is 0 and the result is red. A program that read the
    // first texture alone would give magenta.
    EXPECT_TRUE(Shows(kRed, {1, 0})) << "two textures are each read";
}

TEST(CameraConversions, AgreeWithTheProjectionAndWithEachOther) {
    Ref<Camera> camera = GameObject::Create()->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({1, 2, -10});
    camera->GetTransform()->SetEulerAngles({10, -15, 5});
    camera->viewport = {0.1f, 0.2f, 0.8f, 0.5f};
    const Vec3 point(-1, 0.5f, 2);
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        // The same point is taken through the matrices by hand: divided by w, moved from -1 to 1
        // onto 0 to 1, then fitted into the viewport and scaled to the screen. A point in the
        // middle of the view thus lands at (0.5, 0.45) of the screen.
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
        const Vec2 drawnAt =
            (camera->viewport.Min() + (Vec2(clip) / clip.w + 1.f) / 2.f * camera->viewport.Size()) * Screen::Size();
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(Vec2(onScreen), drawnAt), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The plane passes through the point itself, so the ray has to meet it exactly there. This
        // holds for both projections, though their rays start and run differently.
        EXPECT_LT(glm::distance(ray.PointAt(*ray.DistanceToPlane(point, kForward)), point), 0.001f);
    }
}

// The borders are 10 left, 5 top, 20 right and 15 bottom. With room enough there are nine pieces
// of four corners. The fifth is the centre, whose top right corner lies at (100 - 20, 100 - 5) and
// reads the picture at (20 / 40, 35 / 40).
TEST(SlicedSprite, KeepsItsBordersUntilTheyDoNotFit) {
    const Sprite sprite({.size = {40, 40}, .border = {10, 5, 20, 15}},
                        [] { return Sprite::Placement{Texture::White()}; });
    std::vector<Vertex> roomy;
    sprite.AppendSliced(roomy, {0, 0, 100, 100}, 1);
    ASSERT_EQ(roomy.size(), 36u);
    const Vertex& centerTopRight = roomy[4 * 4 + 2];
    EXPECT_EQ(centerTopRight.position, Vec3(80, 95, 0));
    EXPECT_LT(glm::distance(centerTopRight.uv, Vec2(0.5f, 0.875f)), 0.0001f);

    std::vector<Vertex> narrow;
    sprite.AppendSliced(narrow, {0, 0, 15, 100}, 1);
    // The side borders need 30 units and get 15, so both are halved and the left one ends at 5.
    // The middle column has no width left and is dropped, leaving six pieces. The height has room,
    // so the bottom border keeps its 15.
    ASSERT_EQ(narrow.size(), 24u);
    EXPECT_EQ(narrow[2].position, Vec3(5, 15, 0));
}

TEST(PictureFiles, KeepTranslucentColoursAndRejectDamage) {
    Texture picture(8, 8);
    picture.Fill(kGreen.WithAlpha(0.4f));
    Bytes png = picture.EncodePng();
    // An alpha of 0.4 is exactly 102 of 255, so it survives the trip through bytes and can be
    // compared for equality.
    EXPECT_EQ(Texture::Decode(png)->GetPixel(1, 1), kGreen.WithAlpha(0.4f));
    // JPEG has no alpha and loses detail, so only the strength of the green is checked. It must
    // not be darkened by the alpha that is dropped.
    EXPECT_GT(Texture::Decode(picture.EncodeJpeg())->GetPixel(1, 1).g, 0.95f);
    // Half a file still starts like a valid PNG, so the damage shows only while decoding. That and
    // an empty input must both give null.
    png.resize(png.size() / 2);
    EXPECT_FALSE(Texture::Decode(png));
    EXPECT_FALSE(Texture::Decode({}));
}

} // namespace
} // namespace velmora
