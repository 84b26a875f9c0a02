#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose names are known at run time, for logs, JSON and templates. Use it at namespace scope.
/// Values are left out, integer literals, `1 << n`, or an earlier name.
///
///     NAMED_ENUM(Ruleset, None, Candy = 1, Arctic = 13);
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int32_t { __VA_ARGS__ };                                                                         \
    [[maybe_unused]] inline const ::velmora::EnumTable& EnumTableOf(Name) {                                            \
        static const ::velmora::EnumTable table(#Name, #__VA_ARGS__);                                                  \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace velmora {

class EnumTable {
public:
    struct Entry {
        std::string name;
        int32_t value;
    };

    EnumTable(std::string_view name, std::string_view declaration);

    const std::string& Name() const { return _name; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The value's name, or its number when it has none.
    std::string NameOf(int32_t value) const;
    /// Looks a name up, ignoring case and hyphens: "top-left" finds TopLeft.
    std::optional<int32_t> ValueOf(std::string_view name) const;

private:
    std::string _name;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<int32_t> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every value, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

} // namespace velmora
