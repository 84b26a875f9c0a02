/*
 * Turns values into text by patterns such as "{0:F1}". FormatList walks the pattern and asks each
 * argument for its text, and numbers then pass through FormatNumber. There StyleOf reads the
 * format into a NumberStyle and Styled applies it to plain digits, while a format with semicolons
 * first goes to FormatSections, which picks one section and hands its digits back to FormatNumber.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <cmath>
#include <fmt/format.h>

namespace velmora {

namespace {

// Bounds the count after a format letter, so that a pattern cannot ask for an enormous text.
constexpr int kMaxDigits = 30;

// The whole part is padded with zeros up to minWhole. The fraction is rounded to maxFraction, then
// loses trailing zeros down to minFraction.
struct NumberStyle {
    int minWhole = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
};

// The format must not be empty, as its first character is read unconditionally. A leading D, F or
// N in either case picks a letter style; anything else is read as a picture of digits.
NumberStyle StyleOf(std::string_view format) {
    std::optional<int> digits = ParseInt(format.substr(1));
    auto digitsOr = [&](int fallback) { return std::clamp(digits.value_or(fallback), 0, kMaxDigits); };
    switch (ToUpper(format)[0]) {
    case 'D': return {.minWhole = digitsOr(1)};
    case 'F': return {1, digitsOr(2), digitsOr(2), false};
    case 'N': return {1, digitsOr(2), digitsOr(2), true};
    default: break;
    }
    std::string_view whole = format.substr(0, format.find('.'));
    // Without a point, `whole` is the entire format, and the min keeps substr from starting past
    // the end, which would throw.
    std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
    auto zeros = [](std::string_view part) { return static_cast<int>(std::count(part.begin(), part.end(), '0')); };
    // "#,##0.0#" gives at least 1 whole digit, 1 to 2 fraction digits and grouping.
    return {std::max(1, zeros(whole)), zeros(fraction), static_cast<int>(fraction.size()), ContainsText(whole, ",")};
}

std::string Styled(std::string_view plain, const NumberStyle& style) {
    // The sign is set aside so that padding and commas count digits only.
    bool negative = plain.starts_with('-');
    std::vector<std::string> parts = Split(plain.substr(negative ? 1 : 0), '.');
    std::string whole = fmt::format("{:0>{}}", parts[0], style.minWhole);
    // Works from the right, so an inserted comma does not shift the places still to come. 1234567
    // gets commas at 4 and then at 1; 123 starts at 0 and gets none.
    for (int at = static_cast<int>(whole.size()) - 3; style.grouped && at > 0; at -= 3) {
        whole.insert(at, ",");
    }
    std::string fraction = fmt::format("{:0<{}}", parts.size() > 1 ? parts[1] : "", style.minFraction);
    while (static_cast<int>(fraction.size()) > style.minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Declared ahead because it and FormatNumber call each other. A section holds no semicolon, so the
// recursion ends after one round.
template <class Number>
std::string FormatSections(Number number, std::string_view format);

template <class Number>
std::string FormatNumber(Number number, std::string_view format) {
    // Must come first, since the code below reads the format's first character.
    if (format.empty()) {
        return fmt::format("{}", number);
    }
    if (format.find(';') != std::string_view::npos) {
        return FormatSections(number, format);
    }
    if constexpr (std::is_integral_v<Number>) {
        if (format[0] == 'X' || format[0] == 'x') {
            // With "X4", 255 becomes 00FF; without a number the width is 1.
            int width = std::clamp(ParseInt(format.substr(1)).value_or(1), 1, kMaxDigits);
            std::string hex = fmt::format("{:0{}x}", number, width);
            return format[0] == 'X' ? ToUpper(hex) : hex;
        }
        // An integer needs no rounding; "0.00" merely pads its missing fraction, so 5 becomes
        // 5.00.
        return Styled(fmt::format("{}", number), StyleOf(format));
    } else {
        NumberStyle style = StyleOf(format);
        double unit = std::pow(10.0, style.maxFraction);
        // Rounds before formatting so that halves go away from zero: 2.5 with "0" gives 3, where
        // fmt alone would give 2.
        return Styled(fmt::format("{:.{}f}", std::round(number * unit) / unit, style.maxFraction), style);
    }
}

/// A picture of sections, "positive;negative;zero": the negative one writes the number without its sign, a missing
/// zero section leaves zero to the positive one, and each section may carry characters of its own around its digits.
template <class Number>
std::string FormatSections(Number number, std::string_view format) {
    const std::vector<std::string> sections = Split(format, ';');
    size_t pick = 0;
    // With a single section a negative number stays in the first one and keeps its sign.
    if (number < 0 && sections.size() > 1) {
        pick = 1;
    } else if (number == 0 && sections.size() > 2) {
        pick = 2;
    }
    const std::string_view section = sections[pick];
    constexpr std::string_view kDigits = "#0,.";
    const size_t first = section.find_first_of(kDigits);
    // A section without digit places is plain text: with "0;-0;none", zero is written as "none".
    if (first == std::string_view::npos) {
        return std::string(section);
    }
    const size_t last = section.find_last_of(kDigits);
    Number shown = number;
    if constexpr (std::is_signed_v<Number> || std::is_floating_point_v<Number>) {
        // The negative section supplies its own marks, so "0;(0)" writes -5 as (5).
        shown = pick == 1 ? -number : number;
    }
    return Concat(section.substr(0, first), FormatNumber(shown, section.substr(first, last - first + 1)),
                  section.substr(last + 1));
}

} // namespace

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [&]<class T>(const T& held) {
            // Strings ignore the format.
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                return FormatNumber(held, format);
            }
        },
        value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A doubled brace stands for one, so "{{0}}" comes out as {0}.
        if (pattern.substr(i, 2) == "{{" || pattern.substr(i, 2) == "}}") {
            result += pattern[i++];
            continue;
        }
        size_t end = pattern[i] == '{' ? pattern.find('}', i) : pattern.npos;
        std::string_view inside = end == pattern.npos ? "" : pattern.substr(i + 1, end - i - 1);
        size_t colon = inside.find(':');
        std::optional<int> index = inside.empty() ? std::nullopt : ParseInt(inside.substr(0, colon));
        // What does not refer to an argument is copied as it stands, such as "{9}" with two
        // arguments. A negative index becomes huge in the cast and is refused too.
        if (!index || static_cast<size_t>(*index) >= args.size()) {
            result += pattern[i];
            continue;
        }
        result += args[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
        // Moves to the closing brace; the loop's own step then passes it.
        i = end;
    }
    return result;
}

std::string ConcatList(std::initializer_list<FormatArg> args) {
    std::string result;
    for (const FormatArg& arg : args) {
        result += arg.ToString();
    }
    return result;
}

} // namespace velmora
