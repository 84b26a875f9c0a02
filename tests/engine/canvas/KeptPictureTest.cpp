#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

#include <cstring>

namespace velmora {
namespace {

bool SamePicture(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.At(0, 0), b.At(0, 0), static_cast<size_t>(a.Width()) * a.Height() * 4) == 0;
}

/// A screen's background, a square that moves about as a list's row does, two squares that overlap, one under the
/// other, a square painted with a picture of its own and one that shows a corner of another, drawn into the capture
/// that is kept from one picture to the next.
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
        sheet = New<Texture>(16, 16);
        sheet->Fill(Color(0.2f, 0.6f, 0.3f));
        Add<Image>(Place(Root(), {520, 60, 80, 80})).SetSprite(New<Sprite>(sheet, Rect{0, 0, 4, 4}));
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
    Ptr<Texture> sheet;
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
        {"a pixel just beside the part of a picture shown, which its filter reads",
         [&] { sheet->SetPixel(4, 1, Color(0, 0, 0)); }},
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

// A list whose rows come and go regroups its draw calls: here two squares of one picture far apart, drawn in one call
// with the painted square, and a square of another picture trade places in the drawing order. Only where the calls may
// meet can a pixel change, so that is all that is drawn again, and the picture is the one drawn whole.
TEST_F(KeptPicture, DrawCallsThatTradePlacesAreDrawnAgainOnlyWhereTheyMayMeet) {
    const Vec2 size = Screen::Size();
    const std::pair<std::string_view, Rect> cases[] = {
        {"apart from the others", {size.x / 2 - 40, size.y / 2 - 40, 80, 80}},
        {"over a square of the other picture", {60, size.y - 80, 80, 80}},
    };
    const Ptr<Texture> other = New<Texture>(4, 4);
    other->Fill(Color(0.9f, 0.5f, 0.1f));
    for (const auto& [name, area] : cases) {
        RectTransform& top = Place(Root(), {20, size.y - 100, 80, 80});
        Add<Image>(top).SetSprite(New<Sprite>(picture));
        RectTransform& middle = Place(Root(), area);
        Add<Image>(middle).SetSprite(New<Sprite>(other));
        RectTransform& bottom = Place(Root(), {size.x - 100, 20, 80, 80});
        Add<Image>(bottom).SetSprite(New<Sprite>(picture));
        StepFrames();
        const Bitmap before = Graphics::CaptureScreen();

        // Before the painted square, and so before the call that draws the three of the first picture.
        middle.SetSiblingIndex(painted->GetTransform()->SiblingIndex());
        StepFrames();
        const Bitmap kept = Graphics::CaptureScreen();
        EXPECT_GT(Graphics::Statistics().redrawnShare, 0) << name;
        EXPECT_LT(Graphics::Statistics().redrawnShare, 0.02f) << name;
        EXPECT_TRUE(SamePicture(kept, DrawnWhole())) << name;
        for (RectTransform* square : {&top, &middle, &bottom}) {
            Destroy(square->GetGameObject());
        }
        StepFrames();
    }
}

// The screen full of text, and one line that comes with letters or an emoji not drawn before: they join the pages of
// glyphs, where the letters already drawn keep their places, so the rest of the text draws as it did and only the new
// line's place is drawn again. So many letters at once that a page fills up start another.
TEST_F(KeptPicture, ALineWithNewLettersIsDrawnAgainAloneAndGivesThePictureDrawnWhole) {
    const Vec2 size = Screen::Size();
    constexpr float kRowHeight = 40;
    for (float y = 260; y + kRowHeight < size.y; y += kRowHeight) {
        Text& row = Add<Text>(Place(Root(), {10, y, size.x - 20, kRowHeight}));
        row.SetFontSize(24);
        row.SetColor(Color(0.3f, 0.1f, 0.3f));
        row.SetText("Known letters on every row 🌷");
    }
    std::string manyHan;
    for (char32_t letter = 0x4E00; letter < 0x4E00 + 150; ++letter) {
        Unicode::Append(manyHan, letter);
    }
    const std::tuple<std::string_view, std::string, Rect> cases[] = {
        {"accented letters", "Zoë, ça déjà ?", {10, 10, 300, 60}},
        {"Japanese", "日本語でどうぞ", {10, 10, 300, 60}},
        {"an emoji", "🎉", {10, 10, 300, 60}},
        {"more letters than a page holds", manyHan, {10, 10, size.x - 20, 200}},
    };
    for (const auto& [name, line, area] : cases) {
        Text& text = Add<Text>(Place(Root(), area));
        text.SetFontSize(20);
        text.SetColor(Color(0.1f, 0.2f, 0.4f));
        text.SetWrap(true);
        text.SetText("Known letters");
        StepFrames();
        (void)Graphics::CaptureScreen();
        const size_t glyphsBefore = GlyphAtlas::Instance().GlyphCount();

        text.SetText(line);
        StepFrames();
        const Bitmap kept = Graphics::CaptureScreen();
        ASSERT_GT(GlyphAtlas::Instance().GlyphCount(), glyphsBefore) << name << ": the letters were new";
        EXPECT_GT(Graphics::Statistics().redrawnShare, 0) << name;
        EXPECT_LT(Graphics::Statistics().redrawnShare, area.width * area.height / (size.x * size.y) + 0.02f) << name;
        EXPECT_TRUE(SamePicture(kept, DrawnWhole())) << name;
        Destroy(text.GetGameObject());
    }
}

TEST_F(KeptPicture, APictureThatNothingChangedIsDrawnAgainNowhereAndStaysAsItWas) {
    const Bitmap first = Graphics::CaptureScreen();
    StepFrames();
    EXPECT_TRUE(SamePicture(Graphics::CaptureScreen(), first));
    EXPECT_EQ(Graphics::Statistics().redrawnShare, 0);
    EXPECT_GT(Graphics::Statistics().drawCalls, 0) << "the statistics still count what the picture holds";
    EXPECT_EQ(Graphics::Statistics().callsSent, 0) << "no call is handed to the rasteriser";
}

} // namespace
} // namespace velmora
