/*
 * Checks how drawings and materials written as XML become sprites, textures and materials that the
 * engine can load, and when those are freed again. Tests write one art file, build it and start
 * the engine on the result, then load assets by path. Ptr keeps an asset alive while Ref merely
 * watches it, and the unloading tests rest on that difference. The project folder is not emptied
 * between builds of one test, so the cache of an earlier build is there for the next.
 */
#include "engine/assets/DeferredUnload.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "support/TestEngine.h"
#include "tools/pack/ContentBuild.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

/// Builds a project of one art file and starts the engine on it. Answers the faults.
std::vector<std::string> BuildArt(std::string_view file) {
    // The engine's content folder is the build's output folder, so the build has to run before the
    // engine starts.
    LaunchOptions options = test::DefaultOptions();
    const Files::Path project = options.dataFolder / "project";
    options.contentFolder = project / "out";
    EXPECT_TRUE(Files::WriteText(project / "content/art/ui/family.xml", file));
    ContentBuild build({project, options.contentFolder, project / "cache"});
    build.Run();
    Engine::Start(options);
    return build.Errors();
}

TEST(ArtStep, APictureBecomesASpriteATextureAndAMaterial) {
    ASSERT_THAT(BuildArt(R"(<Content>
        <svg path="ui/Flag" aliases="ui/banner" material="ui/flag_material" width="20" height="10" border="1 2 3 4"
             pivot="0 1" pixelsPerUnit="10"><rect width="10" height="5" fill="#f00"/></svg>
        <svg path="ui/other" viewBox="0 0 4 4"/>
        <svg path="board/other" viewBox="0 0 4 4"/>
        </Content>)"),
                testing::IsEmpty());
    // The lookup ignores letter case and the file extension, while the sprite's name keeps the
    // case in which its path was written.
    const Ptr<Sprite> flag = Assets::Load<Sprite>("UI/flag.png");
    EXPECT_EQ(flag->Name(), "Flag");
    // 20 by 10 units at 10 pixels per unit make 2 by 1 in the world.
    EXPECT_EQ(flag->WorldSize(), Vec2(2, 1));
    EXPECT_EQ(flag->Pivot(), Vec2(0, 1));
    EXPECT_EQ(flag->Border(), (SpriteBorder{1, 2, 3, 4}));
    // The rectangle fills the upper left quarter of the drawing. Sprite coordinates run upwards,
    // so y = 0.75 hits it and y = 0.25 lies below it.
    EXPECT_EQ(flag->AlphaAt({0.25f, 0.75f}), 1);
    EXPECT_EQ(flag->AlphaAt({0.25f, 0.25f}), 0);
    EXPECT_EQ(flag->UvRect(), Assets::Load<Sprite>("ui/banner")->UvRect());
    // Pictures of every folder share the atlas's pages, in the order in which they are first drawn.
    EXPECT_EQ(flag->GetTexture(), Assets::Load<Sprite>("ui/other")->GetTexture());
    EXPECT_EQ(flag->GetTexture(), Assets::Load<Sprite>("board/other")->GetTexture());
    EXPECT_EQ(Assets::Load<Material>("ui/flag_material")->MainSprite(), flag);

    // Loaded as a texture, the picture comes by itself and not as the shared page. It has twice
    // the written size, 40 by 20 for 20 by 10, and row 19 is its top row.
    const Ptr<Texture> texture = Assets::Load<Texture>("ui/flag");
    EXPECT_EQ(texture->Size(), Vec2(40, 20));
    EXPECT_EQ(texture->GetPixel(0, 19), (Color{1, 0, 0}));
}

TEST(ArtStep, WhatNothingHoldsIsLetGoAndMadeAgainWhenAskedFor) {
    ASSERT_THAT(BuildArt(R"(<Content>
        <svg path="ui/held" viewBox="0 0 4 4"/>
        <svg path="ui/dropped" viewBox="0 0 4 4"/>
        <svg path="ui/large" width="1200" height="1200"><rect width="1200" height="1200" fill="#0f0"/></svg>
        <svg path="ui/materialPicture" material="ui/material" viewBox="0 0 4 4"/>
        </Content>)"),
                testing::IsEmpty());
    const Ptr<Sprite> held = Assets::Load<Sprite>("ui/held");
    // A Ref does not keep the sprite alive, so after this line nothing in the test holds it.
    const Ref<Sprite> dropped = Ref<Sprite>(Assets::Load<Sprite>("ui/dropped"));
    const Ref<Texture> large = Ref<Texture>(Assets::Load<Sprite>("ui/large")->GetTexture());
    const Ptr<Material> material = Assets::Load<Material>("ui/material");
    // A plain pointer is taken so that the material remains the sole holder of its picture.
    const Sprite* throughMaterial = material->MainSprite().Get();

    // Four sprites are loaded by now. The test holds one and the material another, which leaves
    // the dropped and the large one to be counted.
    EXPECT_EQ(Assets::UnloadUnused(), 2);
    EXPECT_EQ(Assets::Load<Sprite>("ui/held"), held);
    EXPECT_EQ(Assets::Load<Sprite>("ui/materialPicture").Get(), throughMaterial);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(Assets::Load<Sprite>("ui/dropped"));
    // A picture too large for a shared page gives its own texture back.
    EXPECT_FALSE(large);
    EXPECT_EQ(Assets::Load<Sprite>("ui/large")->GetTexture()->GetPixel(600, 600), (Color{0, 1, 0}));
}

TEST(ArtStep, WhatAnObjectDestroyedThisFrameHeldGoesOnceTheFrameHasFreedIt) {
    ASSERT_THAT(BuildArt(R"(<Content><svg path="ui/shown" viewBox="0 0 4 4"/></Content>)"), testing::IsEmpty());
    const Ref<GameObject> object = GameObject::Create();
    object->AddComponent<SpriteRenderer>()->SetSprite(Assets::Load<Sprite>("ui/shown"));
    const Ref<Sprite> shown = Ref<Sprite>(object->GetComponent<SpriteRenderer>()->GetSprite());
    // Destroy takes effect later in the frame. The unload right after it therefore still finds the
    // sprite in use, and the one queued for the end of the frame frees it once the object is gone.
    Destroy(object);
    Assets::UnloadUnused();
    Assets::UnloadUnusedAtEndOfFrame();
    EXPECT_TRUE(shown) << "the object still holds it";
    FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(shown);
}

TEST(ArtStep, AChangedPictureIsNotTakenFromTheCache) {
    // Both rounds write the same file and use the same cache folder. The second must show blue, so
    // the cache has to notice the changed content. The element has no path and takes the one of
    // its file, "ui/family".
    for (const char* fill : {"#f00", "#00f"}) {
        BuildArt(Format(R"(<svg width="2" height="2"><rect width="2" height="2" fill="{0}"/></svg>)", fill));
        EXPECT_EQ(Assets::Load<Texture>("ui/family")->GetPixel(0, 0), Color::Parse(fill));
    }
}

TEST(ArtStep, FaultsNameTheirFileAndLine) {
    // A border of 5 counts on opposite sides, and 5 + 5 is more than the 8 available. The entry
    // with url(#shine) needs the longer raw string delimiter because its text contains a bracket
    // followed by a quote, which would end a plain one.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg/>)", "needs a width"},
        {R"(<svg width="8" height="8" border="5"/>)", "border does not fit"},
        {R"(<svg width="8" height="8" scale="5000"/>)", "cannot be"},
        {R"x(<svg width="8" height="8"><rect fill="url(#shine)"/></svg>)x", "shine"},
        {R"(<Material sprite="ui/nothing"/>)", "ui/nothing"},
        {R"(<Material blend="dissolve"/>)", "dissolve"},
    };
    for (auto [element, reason] : cases) {
        EXPECT_THAT(BuildArt(Concat("<Content>\n", element, "</Content>")),
                    testing::ElementsAre(AllOf(testing::HasSubstr("family.xml:2"), testing::HasSubstr(reason))));
    }
}

} // namespace
} // namespace velmora
