/*
 * Rebuilds an enum's names and numbers from the text of its declaration, then searches that list
 * in either direction. Entries keep declared order and the first match wins, so a value with two
 * names prints as the earlier one.
 */
#include "engine/core/NamedEnum.h"

#include "engine/core/Strings.h"

namespace velmora {

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : _name(name) {
    int64_t next = 0;
    for (const std::string& item : Split(declaration, ',')) {
        std::vector<std::string> sides = Split(item, '=');
        if (sides.empty() || Trim(sides[0]).empty()) {
            continue;
        }
        if (sides.size() > 1) {
            std::string written = Trim(sides[1]);
            // Finds earlier names only, as the list is still being filled.
            std::optional<int32_t> alias = ValueOf(written);
            // stoll stops at the first character it cannot use: "1 << 4" reads as 1, and the shift
            // below makes it 16.
            next = alias ? *alias : std::stoll(written, nullptr, 0);
            if (size_t shift = written.find("<<"); shift != std::string::npos) {
                next <<= std::stoi(written.substr(shift + 2));
            }
        }
        _entries.push_back({Trim(sides[0]), static_cast<int32_t>(next++)});
    }
}

std::string EnumTable::NameOf(int32_t value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::to_string(value);
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const {
    std::string wanted = ReplaceAll(name, "-", "");
    for (const Entry& entry : _entries) {
        if (EqualsIgnoreCase(entry.name, wanted)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace velmora
