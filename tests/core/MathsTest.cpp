/*
 * Checks colour conversion, hex parsing, curves, rectangle collision and loose vector comparison
 * against values worked out by hand. Each test is independent and calls plain functions or
 * conversions without shared state. Exact comparison is used where the arithmetic allows it and a
 * tolerance where colour conversion rounds.
 */
#include "core/extensions/RectExtensions.h"
#include "core/extensions/VectorExtensions.h"
#include "core/maths/Bezier.h"
#include "core/maths/ColorUtils.h"
#include "core/maths/IntVector2.h"

namespace velmora {
namespace {

float Difference(Color a, Color b) {
    return glm::distance(a.ToVec4(), b.ToVec4());
}

TEST(ColorUtils, EverySpaceGivesTheColourBack) {
    // Greys have no hue and black has no brightness, so these values reach the divisions by zero
    // that a conversion must avoid. The Lab round trip loses more precision and gets a wider
    // tolerance.
    for (uint32_t packed :
         {0xFF0000FFu, 0x80C02040u, 0x10E0A0FFu, 0x3060F0FFu, 0x9020F0FFu, 0xF020A0FFu, 0x808080FFu, 0x020100FFu, 0u}) {
        const Color color = ColorUtils::MakeFromPackedInt(packed);
        EXPECT_LT(Difference(ColorHSV(color), color), 1e-5f) << packed;
        EXPECT_LT(Difference(ColorCIELab(color), color), 2e-3f) << packed;
    }
    EXPECT_FLOAT_EQ(ColorHSV(Color{1, 0, 1, 1}).h, 300);
    EXPECT_NEAR(ColorCIELab(Color{1, 0, 0, 1}).L, 53.23f, 0.01f);
}

TEST(ColorUtils, HuesGoRoundTheCircle) {
    EXPECT_EQ(Color(ColorHSV(360, 1, 1, 1)), (Color{1, 0, 0, 1}));
    // Minus 120 degrees is the same hue as 240, which is blue.
    EXPECT_EQ(Color(ColorHSV(-120, 1, 1, 1)), (Color{0, 0, 1, 1}));
}

TEST(ColorUtils, ReadsAndWritesHexadecimalTexts) {
    // A lone seventh digit is ignored, while eight digits make the last pair the alpha: 80 is 128.
    for (const char* text : {"#FF8000", "0xFF8000", "ff8000", "#FF8000F"}) {
        EXPECT_EQ(ColorUtils::HexStringToColor(text), Color::FromBytes(255, 128, 0)) << text;
    }
    EXPECT_EQ(ColorUtils::HexStringToColor("#FF800080"), Color::FromBytes(255, 128, 0, 128));
    // The last text has six characters after no prefix, but a sign is not a hex digit and must not
    // be read as a negative number.
    for (const char* text : {"", "#FF800", "#FF80G0", "-F8000"}) {
        EXPECT_THROW(ColorUtils::HexStringToColor(text), std::invalid_argument) << text;
    }
    EXPECT_EQ(ColorUtils::ConvertHashCodeToHexString(0), "#009B00");
}

TEST(Bezier, ClampsEverythingButTheQuadraticTangent) {
    const Vec3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 4, 0), p3(6, 4, 0);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, 2.f), p2);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), Vec3(2.25f, 2.75f, 0));
    // Unclamped at t = 2 the tangent is -2 * (1, 2) + 4 * (2, 2) = (6, 4); clamping to 1 would
    // give (4, 4).
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, 2.f), Vec3(6, 4, 0));
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 2.f), Vec3(9, 0, 0));
    EXPECT_EQ(Bezier::EstimateLength(p0, p1, p2, 1), 0);
    // The last argument counts sample points: one has no length, and two measure the straight line
    // from (0, 0) to (3, 4).
    EXPECT_EQ(Bezier::EstimateLength(p0, p1, p2, 2), 5);
}

TEST(RectExtensions, ACollisionNamesTheSidesAndTheWayBack) {
    using enum CollisionResult;
    struct Case {
        Rect rect;
        CollisionResult result;
        Vec2 delta;
    };
    // The second rectangle spans -1 to 12 across and 9 to 11 upwards. It sticks out on both sides,
    // and the larger excess of 2 on the right sets the delta.
    for (const Case& c :
         {Case{{2, 2, 2, 2}, Overlapping, {0, 0}}, Case{{-1, 9, 13, 2}, Left | Right | Top | Overlapping, {-2, -1}},
          Case{{-5, -1, 2, 2}, Left | Bottom | None, {5, 1}}}) {
        // The odd starting value proves that delta is written even when the answer is zero.
        Vec2 delta(7);
        EXPECT_EQ(TestCollision(c.rect, {0, 0, 10, 10}, delta), c.result);
        EXPECT_EQ(delta, c.delta);
    }
}

TEST(RectExtensions, ACornerIsNotAnEdge) {
    EXPECT_TRUE(IsAdjacent({0, 0, 1, 1}, {1, 0, 1, 1}));
    EXPECT_TRUE(IsAdjacent({0, 1, 1, 1}, {0.5f, 0, 1, 1}));
    EXPECT_FALSE(IsAdjacent({0, 0, 1, 1}, {1, 1, 1, 1}));
}

TEST(Vectors, KeepTheirLooseEqualityAndTheirHash) {
    EXPECT_TRUE(EqualsVector3(Vec3(0), {0.3f, 0, 0}));
    EXPECT_FALSE(EqualsVector3(Vec3(0), {0.4f, 0, 0}));
    EXPECT_EQ(IntVector2::Right().GetHashCode(), 22134);
}

} // namespace
} // namespace velmora
