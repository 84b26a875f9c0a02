#pragma once

#include "engine/core/NamedEnum.h"

#include <initializer_list>
#include <span>
#include <variant>

namespace velmora {

/// Any value that can be written into a text: numbers, texts, flags ("True", "False"), enumerations by name, things
/// with a `ToString()`, and handles or optionals of those (absent ones are empty).
class FormatArg {
public:
    template <class T>
    FormatArg(const T& source) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string(source ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            value = std::string(1, source);
        } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
            value = std::string();
        } else if constexpr (NamedEnum<T>) {
            value = EnumName(source);
        } else if constexpr (std::is_unsigned_v<T>) {
            value = static_cast<uint64_t>(source);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<int64_t>(source);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = source;
        } else if constexpr (std::is_constructible_v<std::string, T>) {
            value = std::string(source);
        } else if constexpr (requires { source.ToString(); }) {
            value = source.ToString();
        } else if (source) {
            value = FormatArg(*source).value;
        }
    }

    /// `format` is what follows the colon of a placeholder.
    std::string ToString(std::string_view format = {}) const;

    std::variant<std::string, int64_t, uint64_t, float, double> value;
};

/// Fills "{0}", "{1:n0}", "{2:D3}", "{0:X2}", "{1:00}", "{0:F2}" and "{0:0.##}"; "{{" and "}}" are braces. Numbers are
/// written the English way. A placeholder without an argument is left as it stands.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

std::string ConcatList(std::initializer_list<FormatArg> args);

/// The arguments as texts, one after another.
template <class... Args>
std::string Concat(const Args&... args) {
    return ConcatList({FormatArg(args)...});
}

} // namespace velmora
