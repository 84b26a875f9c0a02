#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

#include <cstring>

namespace velmora {
namespace {

bool SamePicture(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.At(0, 0), b.At(0, 0), static_cast<size_t>(a.Width()) * a.Height() * 4) == 0;
}

/// A screen's background, a square that moves about as a list's row does, two squares that overlap, one under the
/// other, and a square painted with a picture of its own, drawn into the capture that is kept from one picture to the
/// next.
class KeptPicture : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ASSERT_TRUE(Graphics::OpenOffscreen());
        Add<Image>(Place(Root(), Rect::FromMinMax({0, 0}, Screen::Size()))).SetColor(Color(1, 0.9f, 0.6f));
        mover = &Add<Image>(Place(Root(), {40, 40, 60, 60}));
        mover->SetColor(Color(0.8f, 0.1f, 0.1f));
        under = &Add<Image>(Place(Root(), {200, 200, 100, 100}));
        under->SetColor(Color(0.1f, 0.1f, 0.8f, 0.6f));
        over = &Add<Image>(Place(Root(), {250, 250, 100, 100}));
        over->SetColor(Color(0.1f, 0.7f, 0.1f, 0.6f));
        picture = New<Texture>(4, 4);
        picture->Fill(Color(0.5f, 0.2f, 0.7f));
        painted = &Add<Image>(Place(Root(), {400, 60, 80, 80}));
        painted->SetSprite(New<Sprite>(picture));
        StepFrames();
    }

    /// The picture drawn whole: a capture of another size lets go of the kept one.
    static Bitmap DrawnWhole() {
        (void)Graphics::CaptureScreen(0.5f);
        return Graphics::CaptureScreen();
    }

    Image* mover = nullptr;
    Image* under = nullptr;
    Image* over = nullptr;
    Image* painted = nullptr;
    Ptr<Texture> picture;
};

// Each change draws again only part of the picture, and what it draws over the kept picture is the picture that drawing
// it whole gives.
TEST_F(KeptPicture, AChangeRedrawsPartOfThePictureAndGivesThePictureDrawnWhole) {
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"a square moved", [&] { RectTransform::Of(*mover).SetAnchoredPosition({120, 90}); }},
        {"its colour", [&] { mover->SetColor(Color(0.2f, 0.6f, 0.9f)); }},
        {"the overlapping squares swapped", [&] { over->GetTransform()->SetSiblingIndex(2); }},
        {"a square hidden", [&] { under->GetGameObject()->SetActive(false); }},
        {"a picture's pixels", [&] { picture->SetPixel(1, 1, Color(0, 0, 0)); }},
    };
    for (const auto& [name, change] : cases) {
        const Bitmap before = Graphics::CaptureScreen();
        change();
        StepFrames();
        const Bitmap kept = Graphics::CaptureScreen();
        EXPECT_GT(Graphics::Statistics().redrawnShare, 0) << name;
        EXPECT_LT(Graphics::Statistics().redrawnShare, 0.25f) << name;
        EXPECT_FALSE(SamePicture(kept, before)) << name;
        EXPECT_TRUE(SamePicture(kept, DrawnWhole())) << name;
    }
}

TEST_F(KeptPicture, APictureThatNothingChangedIsDrawnAgainNowhereAndStaysAsItWas) {
    const Bitmap first = Graphics::CaptureScreen();
    StepFrames();
    EXPECT_TRUE(SamePicture(Graphics::CaptureScreen(), first));
    EXPECT_EQ(Graphics::Statistics().redrawnShare, 0);
    EXPECT_GT(Graphics::Statistics().drawCalls, 0) << "the statistics still count what the picture holds";
}

} // namespace
} // namespace velmora
