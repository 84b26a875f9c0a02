/*
 * Checks three helpers that depend on the screen or the device: the notice of size changes, the
 * camera's viewport on wide screens and the shared render textures. They are driven by turning the
 * screen and stepping frames, or by direct calls with chosen sizes.
 */
#include "engine/graphics/Camera.h"
#include "engine/templates/Template.h"
#include "services/Hooks.h"
#include "services/screen/CameraAspectRatioHelper.h"
#include "services/screen/RenderTextureManager.h"
#include "services/screen/ScreenSizeHelper.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using namespace test;

TEST(ScreenSizeHelper, ReportsTheFirstFrameAndEachTurnOnceToBothEvents) {
    std::string log;
    // The late handler is registered first, yet the log must show it second, so the order comes
    // from the frame's phases and not from registration. Three frames for each orientation give
    // just one pair, even for the turn between the two landscapes.
    ScreenSizeHelper::Instance().RegisterForScreenSizeChangedLateUpdate([&](int, int) { log += "late "; });
    ScreenSizeHelper::Instance().RegisterForScreenSizeChangedUpdate(
        [&](int width, int height) { log += width > height ? "wide " : "tall "; });
    for (auto orientation :
         {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
        Screen::SetOrientation(orientation);
        StepFrames(3);
    }
    EXPECT_EQ(log, "tall late wide late wide late ");
}

TEST(CameraAspectRatioHelper, LeavesEqualBarsOnAVeryWideScreen) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    StepFrames();
    const Ref<GameObject> object = Instantiate(Template::FromXml(R"(<Object view="Camera CameraAspectRatioHelper"/>)"));
    const Rect& viewport = object->GetComponent<Camera>()->viewport;
    EXPECT_EQ(viewport, (Rect{0, 0, 1, 1}));
    object->GetComponent<CameraAspectRatioHelper>()->UpdateAspectRatio(2340, 1080);
    // The two bars share what is left: (1 - 0.858) / 2 = 0.071, which is where the viewport
    // starts.
    EXPECT_NEAR(viewport.width, 0.858f, 1e-3f);
    EXPECT_NEAR(viewport.x, 0.071f, 1e-3f);
}

TEST(RenderTextureManager, SharesATextureAndRemembersHowToMakeItAgain) {
    Hooks().config = [] { return ServiceConfig{.isLowEndDevice = true}; };
    RenderTextureManager& manager = RenderTextureManager::Instance();
    EXPECT_FALSE(manager.GetRenderTexture("room"));
    const auto first = manager.GetRenderTexture(
        "room", RenderTexConfig(64, 32, DepthBufferPrecision::Sixteen, RenderTextureFormat::Default, 4, false));
    EXPECT_EQ(manager.GetRenderTexture("room"), first);

    manager.ReleaseRenderTexture("room");
    // No settings are passed this time, so the 16 depth bits come from the first request. Its 4
    // samples become 1 on a low-end device.
    const auto second = manager.GetRenderTexture("room");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->DepthBits(), 16);
    EXPECT_EQ(second->AntiAliasing(), 1);
}

} // namespace
} // namespace velmora
