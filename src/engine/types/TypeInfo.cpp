/*
 * Keeps the run-time description of content types: which fields and handlers each has, how to
 * reach them on an object, and how to make one by name. Registration objects enter an accessor
 * function under each name, and the TypeInfo is built when that accessor is first called, starting
 * from a copy of its base's entries. Readers then look up a FieldInfo by name and get or set
 * through it as a Value, while records are read and written whole, by field position.
 */
#include "engine/types/TypeInfo.h"

#include "engine/core/Strings.h"

#include <map>

namespace velmora {

namespace {

// A function-local static, because registrations run during static initialisation, whose order
// across source files is not fixed; the map is thus built before its first entry. std::less<>
// allows lookup by string_view without making a string.
std::map<std::string, const TypeInfo& (*)(), std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo& (*)(), std::less<>> types;
    return types;
}

std::string_view WithoutUnderscores(std::string_view name) {
    // A name made only of underscores finds npos, and the min turns that into an empty result
    // instead of an out-of-range throw.
    return name.substr(std::min(name.find_first_not_of('_'), name.size()));
}

// The most derived class comes last, and its entry hides a base's.
template <class Entry>
const Entry* FindLast(const std::deque<Entry>& entries, std::string_view name) {
    name = WithoutUnderscores(name);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (EqualsIgnoreCase(WithoutUnderscores(entry->name), name)) {
            return &*entry;
        }
    }
    return nullptr;
}

} // namespace

const TypeInfo& Described::StaticType() {
    static const TypeInfo type("Described", nullptr, nullptr, [](TypeInfo&) {});
    return type;
}

Value FieldInfo::Get(void* owner) const {
    if (address) {
        return type->read(address(owner));
    }
    // A field made with SETTER has neither address nor getter and reads as an empty Value.
    return getter ? getter(owner) : Value();
}

void FieldInfo::Set(void* owner, const Value& value) const {
    if (address) {
        type->write(address(owner), value);
    } else {
        setter(owner, value);
    }
}

FieldInfo& FieldInfo::Required() {
    // Only a reference can be required, so FIELD may be put on a member of any kind.
    required = type->kind == FieldType::Kind::Reference;
    return *this;
}

FieldInfo& FieldInfo::Derived() {
    cloned = false;
    return *this;
}

TypeInfo::Registration::Registration(const char* name, const TypeInfo& (*type)()) {
    Registry()[name] = type;
}

TypeInfo::TypeInfo(const char* name, const TypeInfo* base, Factory factory, void (*describe)(TypeInfo&))
    : _name(name), _base(base), _factory(factory) {
    if (base) {
        // The base's entries are copied before describe appends the class's own. That order puts
        // base fields first and lets FindLast, searching from the back, prefer the derived class.
        _fields = base->_fields;
        _handlers = base->_handlers;
    }
    describe(*this);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    // Matches the exact name, case included, unlike fields and handlers. Calling the stored
    // function may build the type, and its bases with it.
    auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second();
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, which works because each StaticType returns its one static
    // instance.
    return this == &other || (_base && _base->IsA(other));
}

Ptr<Described> TypeInfo::Create() const {
    return _factory ? _factory() : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindLast(_fields, name);
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
    return FindLast(_handlers, name);
}

FieldInfo& TypeInfo::AddField(const char* name, const FieldType& type, void* (*address)(void*)) {
    // The returned reference lets Required or Derived be chained. A deque keeps its elements in
    // place when more are appended, so pointers to earlier fields stay valid.
    return _fields.emplace_back(FieldInfo{.name = name, .type = &type, .address = address});
}

FieldInfo& TypeInfo::AddProperty(const char* name, const FieldType& type, Value (*getter)(void*),
                                 void (*setter)(void*, const Value&)) {
    return _fields.emplace_back(
        FieldInfo{.name = name, .type = &type, .cloned = getter != nullptr, .getter = getter, .setter = setter});
}

void TypeInfo::AddHandler(const char* name, const FieldType* parameter, Routine (*call)(void*, const Value&)) {
    _handlers.push_back({name, parameter, call});
}

Value detail::ReadRecord(const TypeInfo& type, const void* record) {
    Value::List values;
    for (const FieldInfo& field : type.Fields()) {
        // The accessors take a plain void*, so the const is cast away only to read.
        values.push_back(field.Get(const_cast<void*>(record)));
    }
    return Value(std::move(values));
}

void detail::WriteRecord(const TypeInfo& type, void* record, const Value& value) {
    const Value::List& values = value.AsList();
    // Values pair with fields by position, up to the shorter of the two. An empty value leaves its
    // field alone: with three fields and the values 5, empty, the first is set and the other two
    // keep what they had.
    for (size_t i = 0; i < std::min(values.size(), type.Fields().size()); ++i) {
        if (!values[i].IsEmpty()) {
            type.Fields()[i].Set(record, values[i]);
        }
    }
}

} // namespace velmora
