/*
 * Measures, for each pixel of a reduced glyph, how far the outline lies and on which side. The
 * coverage is laid on a full-size grid with a margin, and two grids are seeded with squared
 * distances, one to the nearest ink and one to the nearest paper. TransformSamples spreads these
 * along columns and then rows, filling in only the samples that are kept. The last loop takes the
 * roots, subtracts one distance from the other and maps the difference to a byte.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Marks a sample with no ink or paper known yet. It exceeds any squared distance in a glyph's
// grid, yet is finite, so its square root can still be subtracted.
constexpr float kFar = 1e12f;
constexpr float kByteRange = 255.0f;

/// The squared distance transform of a row or column, as the lower envelope of one parabola a sample
/// (Felzenszwalb and Huttenlocher).
class LineTransform {
public:
    explicit LineTransform(int longest) : _heights(longest), _apexes(longest), _starts(longest) {}

    /// Transforms `count` values that lie `stride` apart, but writes only the middle one of every `step`.
    void Run(float* values, int count, int stride, int step) {
        float* heights = _heights.data();
        float* apexes = _apexes.data();
        float* starts = _starts.data();
        int last = -1;
        for (int i = 0; i < count; ++i) {
            const float height = values[i * stride];
            // An unknown sample can never be nearest. If the whole line is unknown, `last` stays
            // -1 and the values are left as they are.
            if (height >= kFar)
                continue;
            const auto apex = static_cast<float>(i);
            float start = -kFar;
            for (; last >= 0; --last) {
                // Where the new parabola drops below the last one. If that is no later than the
                // last one's own start, the last is lowest nowhere and is removed. Heights 0, 9, 0
                // at 0, 1, 2: the second starts at 5, the third would meet it at -3, so the second
                // goes and the third starts at 1, where it meets the first.
                start = ((height - heights[last]) / (apex - apexes[last]) + apex + apexes[last]) / 2;
                if (start > starts[last])
                    break;
            }
            ++last;
            heights[last] = height;
            apexes[last] = apex;
            starts[last] = start;
        }
        // The starts ascend, so `nearest` only moves forward. Writing in place works because the
        // loop above has already copied every height it needs.
        for (int i = step / 2, nearest = 0; last >= 0 && i < count; i += step) {
            const auto at = static_cast<float>(i);
            while (nearest < last && starts[nearest + 1] < at)
                ++nearest;
            values[i * stride] = heights[nearest] + (at - apexes[nearest]) * (at - apexes[nearest]);
        }
    }

private:
    std::vector<float> _heights;
    std::vector<float> _apexes;
    std::vector<float> _starts;
};

// Every column is run, since the row pass reads all of them, but only the middle row of each block
// is written. The row pass must visit exactly those rows: with a step of 3, rows 1, 4, 7 and so
// on.
void TransformSamples(std::vector<float>& grid, int width, int height, int step) {
    LineTransform line(std::max(width, height));
    for (int x = 0; x < width; ++x)
        line.Run(grid.data() + x, height, width, step);
    for (int y = step / 2; y < height; y += step)
        line.Run(grid.data() + y * width, width, 1, step);
}

// Integer division would round negative values towards zero: -5 by 3 must give -2, not -1.
int FloorDivide(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<float>(value) / static_cast<float>(divisor)));
}

} // namespace

GlyphPicture MakeDistanceField(const GlyphPicture& coverage, int reduction, int spread) {
    GlyphPicture field;
    // The box grows outwards to whole field pixels, then by the spread; the doubly negated floor
    // for the top is a ceiling. With left 4, width 10, reduction 3 and spread 2, the field starts
    // at -1, the margin is 7 grid pixels and the width is (7 + 10 + 2) / 3 + 2 = 8.
    field.left = FloorDivide(coverage.left, reduction) - spread;
    field.top = -FloorDivide(-coverage.top, reduction) + spread;
    const int marginX = coverage.left - field.left * reduction;
    const int marginY = field.top * reduction - coverage.top;
    field.width = (marginX + coverage.width + reduction - 1) / reduction + spread;
    field.height = (marginY + coverage.height + reduction - 1) / reduction + spread;

    const int width = field.width * reduction;
    const int height = field.height * reduction;
    std::vector<float> toInk(static_cast<size_t>(width) * height, kFar);
    std::vector<float> toPaper(toInk.size(), 0.0f);
    for (int y = 0; y < coverage.height; ++y) {
        const uint8_t* row = coverage.pixels.data() + y * coverage.width;
        float* ink = toInk.data() + (marginY + y) * width + marginX;
        float* paper = toPaper.data() + (marginY + y) * width + marginX;
        for (int x = 0; x < coverage.width; ++x) {
            if (row[x] == 0)
                continue;
            // Partial coverage says how far the edge lies from the pixel's centre.
            const float depth = row[x] / kByteRange - 0.5f;
            // A byte of 64 gives a depth of about -0.25: the centre is on paper, a quarter pixel
            // from ink. A byte of 191 is the mirror case, and a full pixel has no paper in it at
            // all.
            ink[x] = depth < 0 ? depth * depth : 0;
            paper[x] = row[x] == UINT8_MAX ? kFar : (depth > 0 ? depth * depth : 0);
        }
    }
    TransformSamples(toInk, width, height, reduction);
    TransformSamples(toPaper, width, height, reduction);

    // The byte range spans the spread on both sides, in grid pixels. With spread 2 and reduction 3
    // it is 12, so 6 inside gives 255 and 3 outside gives 64.
    const auto range = static_cast<float>(2 * spread * reduction);
    // Must start and step as LineTransform::Run does, as the other samples hold unfinished values.
    for (int y = reduction / 2; y < height; y += reduction) {
        for (int x = reduction / 2; x < width; x += reduction) {
            const float inside = std::sqrt(toPaper[y * width + x]) - std::sqrt(toInk[y * width + x]);
            const float level = std::clamp(0.5f + inside / range, 0.0f, 1.0f);
            field.pixels.push_back(static_cast<uint8_t>(std::lround(level * kByteRange)));
        }
    }
    return field;
}

} // namespace velmora
