/*
 * Parses JSON text into a Json value, gives lenient read access to it and writes it back as
 * compact text. ValueBuilder receives the parser's events and keeps a stack of open containers; a
 * finished container is handed to its parent, and the last one becomes the result. Reading a
 * missing key or the wrong kind of value yields null or an empty list, while malformed text throws
 * JsonError. Objects keep their members in order of arrival, including duplicates.
 */
#include "messages/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {
namespace {

// Counts open containers, so the 129th nested one throws. This bounds the recursion of WriteTo for
// parsed values; values built with Set and Add are not checked.
constexpr size_t kMaxDepth = 128;

// Builds the value from the parser's events, which keeps the members' order without a search for each key.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The null holds the place until the value arrives. If that value is a container, it is
        // built on the stack first and fills this member when it closes.
        _open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }

    // The parser's own text quotes the input, which may hold a token.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(fmt::format("Malformed JSON at byte {}", position));
    }

private:
    struct Container {
        bool isObject;
        Json::Array elements;
        Json::Members members;
    };

    bool Open(bool isObject) {
        if (_open.size() == kMaxDepth) {
            throw JsonError("The JSON is nested too deeply");
        }
        _open.push_back({isObject, {}, {}});
        return true;
    }

    bool Close() {
        // Moved out before the pop, which destroys the entry. Afterwards the parent is on top
        // again, so Add puts the finished value in the right place.
        Container closed = std::move(_open.back());
        _open.pop_back();
        return Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.elements)));
    }

    bool Add(Json value) {
        // With nothing open, the value is the root of the document.
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().isObject) {
            // key() has just appended this member, so the last one is the one waiting for its
            // value.
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
    Json _result;
};

std::string Quoted(const std::string& text) {
    // Compact output with non-ASCII characters left as they are. Invalid UTF-8 is replaced, since
    // the default handler would throw while writing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Goes through the shortest text that identifies the float, so 0.1f becomes 0.1 and is written
// that way. A direct cast would give 0.10000000149011612.
double WidenByText(float number) {
    const std::string text = fmt::to_string(number);
    double wide = number;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

} // namespace

Json::Json(float number) : _value(WidenByText(number)) {}

Json Json::Parse(std::string_view text) {
    // Empty or blank text counts as null instead of a parse error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return nullptr;
    }
    ValueBuilder builder;
    // The result needs no check, because parse_error throws. Text after the first complete value
    // is an error as well.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

const Json::Array& Json::Elements() const {
    // A static empty list lets the method return a reference for any kind of value.
    static const Array kNone;
    return IsArray() ? std::get<Array>(_value) : kNone;
}

const Json::Members& Json::Items() const {
    static const Members kNone;
    return IsObject() ? std::get<Members>(_value) : kNone;
}

bool Json::Contains(std::string_view key) const {
    return Find(key) != nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // Returning a shared null lets lookups be chained through missing keys. Contains tells a
    // missing key from one that is present with a null value.
    static const Json kNull;
    const Json* value = Find(key);
    return value ? *value : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // Any other kind of value is discarded: Set on the number 5 leaves an object with just the new
    // member.
    if (!IsObject()) {
        _value = Members();
    }
    // An existing member keeps its position. With duplicate keys Find picks the last one, so the
    // member changed here is also the one that reads return.
    if (const Json* existing = Find(key)) {
        *const_cast<Json*>(existing) = std::move(value);
    } else {
        std::get<Members>(_value).emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Add(Json element) {
    // As in Set, a value that is not an array is dropped and replaced by an empty one.
    if (!IsArray()) {
        _value = Array();
    }
    std::get<Array>(_value).push_back(std::move(element));
    return *this;
}

std::string Json::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

bool Json::operator==(const Json& other) const {
    // The stored kinds must match, so an integer 1 differs from a double 1.0. Member order counts
    // too: the same members in another order compare unequal.
    return _value == other._value;
}

// Of two members with one key the later counts.
const Json* Json::Find(std::string_view key) const {
    // For anything but an object this is empty, so the search finds nothing.
    const Members& members = Items();
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.first == key; });
    return found == members.rend() ? nullptr : &found->second;
}

void Json::WriteTo(std::string& text) const {
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                text += "null";
            } else if constexpr (std::is_same_v<T, std::string>) {
                text += Quoted(value);
            } else if constexpr (std::is_same_v<T, double>) {
                // JSON has no literal for infinity or NaN, so both are written as null.
                text += std::isfinite(value) ? fmt::to_string(value) : "null";
            } else if constexpr (std::is_same_v<T, Array>) {
                text += '[';
                for (const Json& element : value) {
                    // Only the first element has the address of the array's start, so a comma
                    // precedes the others and none trails.
                    text += &element == value.data() ? "" : ",";
                    element.WriteTo(text);
                }
                text += ']';
            } else if constexpr (std::is_same_v<T, Members>) {
                text += '{';
                // Duplicate keys are all written, in their stored order, so parsing the text again
                // finds the same last one.
                for (const Member& member : value) {
                    text += (&member == value.data() ? "" : ",") + Quoted(member.first) + ':';
                    member.second.WriteTo(text);
                }
                text += '}';
            } else {
                // The remaining kinds, such as booleans and integers, are valid JSON as fmt prints
                // them.
                text += fmt::format("{}", value);
            }
        },
        _value);
}

} // namespace velmora
