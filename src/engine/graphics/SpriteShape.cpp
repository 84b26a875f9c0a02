#include "engine/graphics/SpriteShape.h"

#include "engine/graphics/Texture.h"

namespace velmora {
namespace {

constexpr uint32_t kCorners = 8;
// The corners of the hole lie on the diagonals of the octants, as the outline's do.
const float kCos = std::cos(glm::radians(22.5f));
const float kSin = std::sin(glm::radians(22.5f));
// A filtered sample at the deepest level reads pixels up to one and a half of its texels away; at the full-size level,
// the pixels next to it.
constexpr float kReachInPixels = 1.5f * (1 << Texture::kDeepestMipmap) + 0.5f;
constexpr float kFullSizeReachInPixels = 1.5f;
// Every edge inside the shape has the blocks of pixels along it shaded once for each side, so cutting pays only where
// it spares much: a hole, with the corners that come with it. Cutting the corners alone costs more than it spares.
constexpr float kMostWorthCutting = 0.8f;
constexpr float kSmallestHole = 0.3f;

using Corners = std::array<Vec2, kCorners>;

/// How many times the hole's radius a point lies from the middle, by the hole's own measure.
float OctagonRadius(Vec2 point) {
    return std::max({point.x / kCos, point.y / kCos, (point.x + point.y) / (kCos + kSin)});
}

/// Counter-clockwise, from the upper end of the right side.
Corners OuterCorners(const SpriteShape& shape) {
    const Vec2 end(std::min(shape.diagonal - shape.side.y, shape.side.x),
                   std::min(shape.diagonal - shape.side.x, shape.side.y));
    const Vec2 s = shape.side;
    return {{{s.x, end.y},
             {end.x, s.y},
             {-end.x, s.y},
             {-s.x, end.y},
             {-s.x, -end.y},
             {-end.x, -s.y},
             {end.x, -s.y},
             {s.x, -end.y}}};
}

Corners HoleCorners(float radius) {
    const float c = radius * kCos;
    const float s = radius * kSin;
    return {{{c, s}, {s, c}, {-s, c}, {-c, s}, {-c, -s}, {-s, -c}, {s, -c}, {c, -s}}};
}

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 ab = b - a;
    const Vec2 ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

using Triangle = std::array<uint32_t, 3>;

/// The triangles between the hole and the outline, counter-clockwise, as indices into the outline's corners followed
/// by the hole's.
constexpr auto kBetween = [] {
    std::array<Triangle, 2 * kCorners> band{};
    for (uint32_t k = 0; k < kCorners; ++k) {
        const uint32_t next = (k + 1) % kCorners;
        band[2 * k] = {kCorners + k, k, next};
        band[2 * k + 1] = {kCorners + k, next, kCorners + next};
    }
    return band;
}();

std::array<Vec2, 2 * kCorners> AllCorners(const SpriteShape& shape) {
    std::array<Vec2, 2 * kCorners> all;
    std::ranges::copy(OuterCorners(shape), all.begin());
    std::ranges::copy(HoleCorners(shape.hole), all.begin() + kCorners);
    return all;
}

/// The hole must lie within the outline, with every triangle round it turning the same way.
bool HoleFits(const SpriteShape& shape) {
    const auto corners = AllCorners(shape);
    return std::ranges::all_of(
        kBetween, [&](const Triangle& t) { return Turn(corners[t[0]], corners[t[1]], corners[t[2]]) >= 0; });
}

} // namespace

SpriteShape SpriteShape::Of(const Bitmap& pixels, const Rect& area, bool fullSizeOnly) {
    const glm::ivec2 min = glm::round(area.Min());
    const glm::ivec2 size = glm::round(area.Size());
    if (size.x <= 0 || size.y <= 0 || min.x < 0 || min.y < 0 || min.x + size.x > pixels.Width() ||
        min.y + size.y > pixels.Height()) {
        return {};
    }
    const int alpha = pixels.BytesPerPixel() - 1;
    const Vec2 half = Vec2(size) / 2.f;
    const Vec2 reach = Vec2(fullSizeOnly ? kFullSizeReachInPixels : kReachInPixels) / half;
    Vec2 farthest(0);
    float farthestSum = 0;
    float nearest = std::numeric_limits<float>::max();
    bool seen = false;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (pixels.At(min.x + x, min.y + y)[alpha] == 0) {
                continue;
            }
            const Vec2 point = glm::abs((Vec2(x, y) + 0.5f - half) / half);
            farthest = glm::max(farthest, point);
            farthestSum = std::max(farthestSum, point.x + point.y);
            nearest = std::min(nearest, OctagonRadius(point));
            seen = true;
        }
    }
    if (!seen) {
        return {};
    }
    SpriteShape shape;
    shape.side = glm::min(farthest + reach, Vec2(1));
    shape.diagonal = std::min(farthestSum + reach.x + reach.y, shape.side.x + shape.side.y);
    shape.hole = nearest - OctagonRadius(reach);
    if (shape.hole < kSmallestHole || !HoleFits(shape) || shape.Coverage() > kMostWorthCutting) {
        return {};
    }
    return shape;
}

float SpriteShape::Coverage() const {
    const float corner = side.x + side.y - diagonal;
    const float quadrant = side.x * side.y - corner * corner / 2;
    const float holeArea = 2 * std::numbers::sqrt2_v<float> * hole * hole;
    return (4 * quadrant - holeArea) / 4;
}

void SpriteShape::Append(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, const Rect& area,
                         const Rect& uv, Color color, const Shading& shading) const {
    const auto first = static_cast<uint32_t>(vertices.size());
    if (IsWhole()) {
        AppendQuad(vertices, area, uv, color, shading);
        // The quad's corners go clockwise.
        for (uint32_t index : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + index);
        }
        return;
    }
    const auto corners = AllCorners(*this);
    const Vec2 middle = area.Center();
    const Vec2 half = area.Size() / 2.f;
    const Vec2 uvMiddle = uv.Center();
    const Vec2 uvHalf = uv.Size() / 2.f;
    for (Vec2 corner : corners) {
        vertices.push_back({Vec3(middle + corner * half, 0), uvMiddle + corner * uvHalf, color, shading});
    }
    for (const auto& [a, b, c] : kBetween) {
        if (Turn(corners[a], corners[b], corners[c]) > 0) {
            // Clockwise, as a quad's.
            indices.insert(indices.end(), {first + a, first + c, first + b});
        }
    }
}

} // namespace velmora
