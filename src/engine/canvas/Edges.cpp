/*
 * Does the arithmetic of insets and named points, and reads insets from text or carries them as a
 * Vec4 in the order left, top, right, bottom.
 */
#include "engine/canvas/Edges.h"

#include "engine/core/Strings.h"

namespace velmora {

// The rectangle's y is its bottom side, so the bottom inset moves the origin and the top one only
// takes height. Insets larger than the rectangle give a negative size.
Rect Edges::Shrink(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - Total(kHorizontal), rect.height - Total(kVertical)};
}

FieldType ValueTraits<Edges>::Type() {
    FieldType type = ValueTraits<Vec4>::Type();
    type.parse = [](std::string_view text) {
        const std::vector<float> numbers = ParseNumbers(text);
        // A word that is no number leaves the list empty, so it is refused here as well.
        const size_t count = numbers.size();
        if (count != 1 && count != 2 && count != 4) {
            throw std::invalid_argument(Concat("\"", text, "\" is not one, two or four numbers"));
        }
        // The remainder repeats short lists: "8 4" reads indexes 0, 1, 0, 1, giving left and right
        // 8, top and bottom 4.
        return To({numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]});
    };
    return type;
}

Value ValueTraits<Edges>::To(const Edges& edges) {
    return Value(Vec4(edges.left, edges.top, edges.right, edges.bottom));
}

Edges ValueTraits<Edges>::From(const Value& value) {
    const Vec4 sides = value.AsVector();
    return {sides.x, sides.y, sides.z, sides.w};
}

float AlignmentFraction(RectAlignment alignment, int axis) {
    // The names run row by row, three to a row: BottomLeft is 6, so column 0 and row 2 give 0
    // across and 1 down.
    constexpr int kColumns = 3;
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == kHorizontal ? index % kColumns : index / kColumns) / (kColumns - 1);
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace velmora
