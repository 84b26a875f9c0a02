/*
 * Checks how a transparent screenshot is recovered from two pictures of the same view, and that
 * capturing leaves the camera as it was. The first test feeds hand-made pixels to the recovery;
 * the second runs a real capture in both modes.
 */
#include "render/pipeline/ScreenCaptureUtils.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ScreenCapture, CoverageIsWhatTheBlackAndWhitePicturesDifferBy) {
    struct Case {
        Color overBlack;
        Color overWhite;
        Color expected;
    };
    const Case cases[] = {
        // Nothing covers it.
        {{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}},
        // Fully covered: the same over both.
        {{0.2f, 0.6f, 0.4f, 1}, {0.2f, 0.6f, 0.4f, 1}, {0.2f, 0.6f, 0.4f, 1}},
        // Half covered by pure red: red over black, pink over white.
        {{0.5f, 0, 0, 1}, {1, 0.5f, 0.5f, 1}, {1, 0, 0, 0.5f}},
    };
    // The two lists run in parallel: a pixel's coverage is found by comparing the same index in
    // both.
    std::vector<Color> black;
    std::vector<Color> white;
    for (const Case& c : cases) {
        black.push_back(c.overBlack);
        white.push_back(c.overWhite);
    }
    // A row a case.
    const std::vector<Color> recovered = ScreenCaptureUtils::RecoverCoverage(black, white, 1, std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Coverage is 1 minus the difference between white and black, and the colour is the black
        // picture divided by it. For half-covered red, alpha is 1 - (1 - 0.5) = 0.5 and red is 0.5
        // / 0.5 = 1. Where coverage is 0 the expected colour is plain 0, not the result of a
        // division.
        EXPECT_NEAR(recovered[i].r, cases[i].expected.r, 1e-5f) << i;
        EXPECT_NEAR(recovered[i].g, cases[i].expected.g, 1e-5f) << i;
        EXPECT_NEAR(recovered[i].a, cases[i].expected.a, 1e-5f) << i;
    }
}

TEST(ScreenCapture, TheCameraKeepsItsTargetAndClearMode) {
    const Ref<Camera> camera = GameObject::Create("Shot")->AddComponent<Camera>();
    const Ptr<RenderTexture> own = New<RenderTexture>(8, 8);
    // The camera's own target is 8 by 8, so a picture 16 wide cannot have come from it.
    camera->targetTexture = own;
    camera->clear = CameraClear::Depth;
    for (const bool transparent : {false, true}) {
        const Ptr<Texture> picture = ScreenCaptureUtils::Capture(*camera, 16, 8, transparent, true);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 16);
        // Both settings are checked after each mode, and the second capture starts from what the
        // first one left behind.
        EXPECT_EQ(camera->targetTexture, own);
        EXPECT_EQ(camera->clear, CameraClear::Depth);
    }
}

} // namespace
} // namespace velmora
