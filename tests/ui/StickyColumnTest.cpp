#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "ui/collections/StickyLayoutGroup.h"

namespace velmora {
namespace {

/// A fixed height that counts how often layout asks for it.
class CountedHeight : public LayoutElement {
public:
    LayoutSizes Measure(int axis) override {
        ++measured;
        return LayoutElement::Measure(axis);
    }

    int measured = 0;
};

/// Counts the taps that reach its row.
class Taps : public Component, public IPressHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++count; }

    int count = 0;
};

constexpr int kSlots = 20;
constexpr int kSticky = 8;
constexpr float kSlotHeight = 50;
constexpr float kSpacing = 10;

/// A 200 x 300 view onto a column of 20 slots, 50 high and 10 apart, whose ninth stays in view.
class StickyColumn : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        RectTransform& viewport = Place(Root(), {0, 0, 200, 300});
        _column = &Child(viewport);
        _column->SetAnchorPreset(AnchorPreset::Parse("top-stretch"));
        _group = &Add<StickyVerticalLayoutGroup>(*_column);
        _group->SetSpacing(kSpacing);
        _group->StickyIndexes().insert(kSticky);
        for (int i = 0; i < kSlots; ++i) {
            RectTransform& slot = Child(*_column);
            LayoutElement& height = i == kSticky ? Add<CountedHeight>(slot) : Add<LayoutElement>(slot);
            height.SetPreferredHeight(kSlotHeight);
            _slots.push_back(&slot);
        }
        StepFrames();
    }

    /// Moves the column up by `offset` from the view's top, as its scroll view would.
    void ScrollTo(float offset) const {
        _column->SetY(offset);
        StepFrames(2);
    }

    CountedHeight& Counted() const { return *_slots[kSticky]->GetGameObject()->GetComponent<CountedHeight>(); }

    RectTransform* _column = nullptr;
    StickyVerticalLayoutGroup* _group = nullptr;
    std::vector<RectTransform*> _slots;
};

/// Where a slot `distance` below the column's top lies on the screen with the column scrolled by `offset`.
Rect OnScreen(float offset, float distance) {
    return {0, 300 + offset - distance - kSlotHeight, 200, kSlotHeight};
}

TEST_F(StickyColumn, KeepsItsPinnedRowAtTheEdgeItWouldScrollPastWithoutMeasuringTheColumnAgain) {
    constexpr float kNatural = kSticky * (kSlotHeight + kSpacing);
    struct Case {
        float offset;
        Rect pinned;
    };
    const Case cases[] = {
        {0, {0, 0, 200, 50}},           {200, {0, 0, 200, 50}},         {230, OnScreen(230, kNatural)},
        {300, OnScreen(300, kNatural)}, {480, OnScreen(480, kNatural)}, {600, {0, 250, 200, 50}},
        {900, {0, 250, 200, 50}},       {300, OnScreen(300, kNatural)}, {0, {0, 0, 200, 50}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.offset);
        Counted().measured = 0;
        ScrollTo(each.offset);
        ExpectOnScreen(*_slots[kSticky], each.pinned);
        ExpectOnScreen(*_slots[kSticky - 1], OnScreen(each.offset, kNatural - kSlotHeight - kSpacing));
        ExpectOnScreen(*_slots[kSticky + 1], OnScreen(each.offset, kNatural + kSlotHeight + kSpacing));
        EXPECT_EQ(Counted().measured, 0);
    }
}

TEST_F(StickyColumn, IsLaidOutAgainWhenItsSlotsChangeAndPinsFromTheirNewPlaces) {
    ScrollTo(500);
    ExpectOnScreen(*_slots[kSticky], {0, 250, 200, 50});

    // A slot above grows by 60, so the sticky row's own place comes into view.
    _slots[3]->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(110);
    ScrollTo(500);
    ExpectOnScreen(*_slots[kSticky], OnScreen(500, 540));
    ExpectOnScreen(*_slots[kSticky + 1], OnScreen(500, 600));

    // With the first slot gone, the ninth of those left is the one that was tenth.
    _slots[0]->GetGameObject()->SetActive(false);
    ScrollTo(800);
    ExpectOnScreen(*_slots[kSticky + 1], {0, 250, 200, 50});
    ExpectOnScreen(*_slots[kSticky], OnScreen(800, 480));
}

TEST_F(StickyColumn, DrawsItsPinnedRowOverTheRowsItCovers) {
    for (int i = 0; i < kSlots; ++i) {
        Add<Image>(*_slots[i]).SetColor(i == kSticky ? Color(1, 0, 0) : Color(0, 0, 1));
    }
    // Pinned at the top, it covers the row that comes after it; pinned at the foot, one that comes before.
    for (const auto& [offset, covered] : {std::pair(600.0f, 10), {0.0f, 4}}) {
        SCOPED_TRACE(offset);
        ScrollTo(offset);
        const Rect pinned = RectUtility::ScreenBounds(*_slots[kSticky]);
        ASSERT_TRUE(pinned.Overlaps(RectUtility::ScreenBounds(*_slots[covered])));
        const Color seen = Texture(Graphics::CaptureScreen()).GetPixel(100, static_cast<int>(pinned.Center().y));
        EXPECT_EQ(seen, Color(1, 0, 0)) << seen.r << " " << seen.g << " " << seen.b;
    }
}

TEST_F(StickyColumn, TakesATapOnItsPinnedRowWhereItCoversAnother) {
    for (RectTransform* slot : _slots) {
        Add<Image>(*slot);
        Add<Taps>(*slot);
    }
    const auto taps = [this](int slot) { return _slots[slot]->GetGameObject()->GetComponent<Taps>()->count; };
    for (const auto& [offset, covered] : {std::pair(600.0f, 10), {0.0f, 4}}) {
        SCOPED_TRACE(offset);
        ScrollTo(offset);
        const Rect pinned = RectUtility::ScreenBounds(*_slots[kSticky]);
        const Rect under = RectUtility::ScreenBounds(*_slots[covered]);
        const float bottom = std::max(pinned.y, under.y);
        const float top = std::min(pinned.YMax(), under.YMax());
        ASSERT_LT(bottom, top);
        const int before = taps(kSticky);
        Tap({100, (bottom + top) / 2});
        EXPECT_EQ(taps(kSticky), before + 1);
        EXPECT_EQ(taps(covered), 0);
    }
}

} // namespace
} // namespace velmora
