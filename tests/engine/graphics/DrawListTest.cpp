#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

/// A list over a screen of 100 by 100 units, and three pages to draw from, as a list's bubble, picture and text are.
class DrawListJoining : public testing::Test {
protected:
    void Add(Texture& page, Rect area) {
        std::vector<Vertex> quad;
        AppendQuad(quad, area, kWhole, Color::White().WithAlpha(0.5f));
        list.AddQuads({.texture = &page}, quad);
    }

    /// The pages of the batches in drawing order, and the first corner's x of each quad of each batch.
    std::vector<std::pair<Texture*, std::vector<float>>> Drawn() const {
        std::vector<std::pair<Texture*, std::vector<float>>> drawn;
        for (const DrawList::Batch& batch : list.Batches()) {
            auto& [page, lefts] = drawn.emplace_back(batch.state.texture, std::vector<float>{});
            for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
                lefts.push_back(list.Vertices()[list.Indices()[i]].position.x);
            }
        }
        return drawn;
    }

    DrawList list{glm::ortho(0.f, 100.f, 0.f, 100.f)};
    Ptr<Texture> bubble = New<Texture>(2, 2);
    Ptr<Texture> picture = New<Texture>(2, 2);
    Ptr<Texture> text = New<Texture>(2, 2);
};

TEST_F(DrawListJoining, RowsThatDoNotOverlapDrawEachPageInOneCallInTheRowsOrder) {
    for (int row = 0; row < 3; ++row) {
        const float y = static_cast<float>(row) * 20;
        Add(*bubble, {static_cast<float>(row), y, 60, 20});
        Add(*picture, {static_cast<float>(row) + 10, y + 5, 10, 10});
        Add(*text, {static_cast<float>(row) + 25, y + 5, 30, 10});
    }
    const std::vector<std::pair<Texture*, std::vector<float>>> expected{
        {bubble.Get(), {0, 1, 2}}, {picture.Get(), {10, 11, 12}}, {text.Get(), {25, 26, 27}}};
    EXPECT_EQ(Drawn(), expected);
}

// A badge of the background's page over each row's text comes right after it; the next row's background then joins
// the first row's, not the badge's, so that its text and its badge find theirs free to join too.
TEST_F(DrawListJoining, RowsWithABadgeOverTheirTextStillDrawEachLayerInOneCall) {
    for (int row = 0; row < 3; ++row) {
        const float y = static_cast<float>(row) * 20;
        Add(*bubble, {static_cast<float>(row), y, 60, 18});
        Add(*text, {static_cast<float>(row) + 25, y + 5, 30, 8});
        Add(*bubble, {static_cast<float>(row) + 50, y + 6, 6, 6});
    }
    const std::vector<std::pair<Texture*, std::vector<float>>> expected{
        {bubble.Get(), {0, 1, 2}}, {text.Get(), {25, 26, 27}}, {bubble.Get(), {50, 51, 52}}};
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(DrawListJoining, WhatOverlapsGeometryDrawnSinceKeepsItsPlace) {
    Add(*bubble, {0, 0, 60, 20});
    Add(*text, {25, 5, 30, 10});
    // A badge of the bubble's page over the text must come after it.
    Add(*bubble, {50, 10, 10, 10});
    // Nor does anything join a batch across a mask, whose shape is drawn again to undo it.
    list.BeginMask();
    Add(*picture, {70, 0, 10, 10});
    list.EndMask();
    Add(*bubble, {70, 50, 10, 10});
    list.PopMask();
    Add(*bubble, {90, 90, 5, 5});
    ASSERT_EQ(list.Batches().size(), 7u);
    const std::vector<Texture*> pages{bubble.Get(), text.Get(),    bubble.Get(), picture.Get(),
                                      bubble.Get(), picture.Get(), bubble.Get()};
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(list.Batches()[i].state.texture, pages[i]) << i;
    }
    EXPECT_EQ(Drawn()[2].second, std::vector<float>{50});
}

// Geometry that comes placed and untinted is taken as it is; anything else is placed and tinted, each part alone.
TEST_F(DrawListJoining, AQuadIsPlacedAndTintedOnlyAsItsPaintAndMatrixAsk) {
    const Mat4 moved = glm::translate(Mat4(1), Vec3(10, 20, 0));
    const Color tint = Color::FromBytes(255, 128, 0, 128);
    const struct {
        Mat4 toWorld;
        Color tint;
    } cases[] = {{Mat4(1), Color::White()}, {moved, Color::White()}, {Mat4(1), tint}, {moved, tint}};
    for (const auto& [toWorld, tinted] : cases) {
        DrawList drawn{glm::ortho(0.f, 100.f, 0.f, 100.f)};
        std::vector<Vertex> quad;
        AppendQuad(quad, {5, 5, 10, 10}, kWhole, Color::White().WithAlpha(0.5f));
        drawn.AddQuads({.texture = bubble.Get(), .tint = tinted}, quad, toWorld);
        ASSERT_EQ(drawn.Vertices().size(), quad.size());
        for (size_t i = 0; i < quad.size(); ++i) {
            EXPECT_EQ(drawn.Vertices()[i].position, Vec3(toWorld * Vec4(quad[i].position, 1))) << i;
            EXPECT_EQ(drawn.Vertices()[i].color, quad[i].color * tinted) << i;
            EXPECT_EQ(drawn.Vertices()[i].uv, quad[i].uv) << i;
        }
    }
}

} // namespace
} // namespace velmora
