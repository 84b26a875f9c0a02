/*
 * Turns a Value into plain C++ types and turns content text into a Value. The readers answer a
 * mismatch with zero or an empty object instead of an error, and the numeric ones lean on each
 * other: AsBool asks AsInt, which falls back on AsFloat. The parsers are strict where the readers
 * are lenient: text they cannot read ends in std::invalid_argument, with the text quoted in the
 * message.
 */
#include "engine/types/Value.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace velmora {

namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(Concat("\"", text, "\" is not ", expected));
}

// The empty T is a static, one for each type, so the reference returned stays valid even when the
// Value holds something else.
template <class T>
const T& HeldOrEmpty(const Value::Data& data) {
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
Value::Value(bool value) : data(value) {}
// Widened, so that whole numbers have a single alternative in the variant and AsInt has one type
// to look for.
Value::Value(int value) : data(int64_t{value}) {}
Value::Value(int64_t value) : data(value) {}
Value::Value(float value) : data(value) {}
Value::Value(const char* value) : data(std::string(value)) {}
Value::Value(std::string value) : data(std::move(value)) {}
Value::Value(Vec4 value) : data(value) {}
Value::Value(Ref<Object> value) : data(std::in_place_type<Ref<Object>>, std::move(value)) {}
Value::Value(Ptr<Object> value) : data(std::in_place_type<Ptr<Object>>, std::move(value)) {}
Value::Value(List value) : data(std::move(value)) {}

bool Value::IsEmpty() const {
    return std::holds_alternative<std::monostate>(data);
}

// A float goes through RoundToInt on the way, so a fraction that it takes to 0 reads as false.
bool Value::AsBool() const {
    return AsInt() != 0;
}

// A whole number is returned as it is. By way of AsFloat it would lose digits: 16777217 would come
// back as 16777216.
int64_t Value::AsInt() const {
    const int64_t* whole = std::get_if<int64_t>(&data);
    return whole ? *whole : RoundToInt(AsFloat());
}

float Value::AsFloat() const {
    if (const float* number = std::get_if<float>(&data)) {
        return *number;
    }
    if (const int64_t* whole = std::get_if<int64_t>(&data)) {
        return static_cast<float>(*whole);
    }
    if (const Vec4* vector = std::get_if<Vec4>(&data)) {
        return vector->x;
    }
    // Text, objects, lists and an empty Value all end here, with no flag to find, and read as 0.
    const bool* flag = std::get_if<bool>(&data);
    return flag && *flag ? 1 : 0;
}

const std::string& Value::AsText() const {
    return HeldOrEmpty<std::string>(data);
}

Vec4 Value::AsVector() const {
    const Vec4* vector = std::get_if<Vec4>(&data);
    return vector ? *vector : Vec4(AsFloat());
}

Object* Value::AsObject() const {
    const Ref<Object>* reference = std::get_if<Ref<Object>>(&data);
    return reference ? reference->Get() : HeldOrEmpty<Ptr<Object>>(data).Get();
}

const Value::List& Value::AsList() const {
    return HeldOrEmpty<List>(data);
}

Value ValueParsers::Bool(std::string_view text) {
    if (text != "true" && text != "false" && text != "1" && text != "0") {
        Refuse(text, "true or false");
    }
    return Value(text == "true" || text == "1");
}

Value ValueParsers::Int(std::string_view text) {
    std::optional<int64_t> number = ParseInt64(text);
    if (!number) {
        Refuse(text, "a whole number");
    }
    return Value(*number);
}

Value ValueParsers::Float(std::string_view text) {
    std::optional<float> number = ParseFloat(text);
    if (!number) {
        Refuse(text, "a number");
    }
    return Value(*number);
}

Value ValueParsers::Text(std::string_view text) {
    return Value(ReplaceAll(text, "\\n", "\n"));
}

Value ValueParsers::Colour(std::string_view text) {
    std::optional<Color> color = Color::Parse(text);
    if (!color) {
        Refuse(text, "a colour");
    }
    return Value(color->ToVec4());
}

// Commas count as blanks, so "1,2" and "1 2" read the same. With a size of 3, "1 2" gives (1, 2,
// 0, 0) and "0.5" gives 0.5 in all four components. `size` must not be above 4, because the words
// are written into a Vec4 by index.
Value ValueParsers::Vector(std::string_view text, int size) {
    std::vector<std::string> words = SplitWords(ReplaceAll(text, ",", " "));
    if (words.empty() || std::ssize(words) > size) {
        Refuse(text, Concat("a vector of ", size));
    }
    Vec4 vector(words.size() == 1 ? Float(words[0]).AsFloat() : 0);
    for (int i = 0; i < std::ssize(words); ++i) {
        vector[i] = Float(words[i]).AsFloat();
    }
    return Value(vector);
}

Value ValueParsers::Enum(std::string_view text, const EnumTable& table) {
    int bits = 0;
    for (const std::string& name : Split(text, '|')) {
        // The number is tried before the name, and the parts are joined bit by bit: "1|2" gives 3.
        // One part that is neither refuses the whole text, and the message quotes only that part.
        std::optional<int32_t> value = ParseInt(name) ? ParseInt(name) : table.ValueOf(Trim(name));
        if (!value) {
            Refuse(name, Concat("a ", table.Name()));
        }
        bits |= *value;
    }
    return Value(bits);
}

} // namespace velmora
