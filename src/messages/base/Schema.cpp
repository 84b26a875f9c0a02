/*
 * Turns a record's field table into proto2 schema text. Text hands the root to a SchemaWriter,
 * which works through a growing list of records: describing one appends the records that its
 * fields refer to, until none is left. Map entries and pairs have no record of their own, so
 * messages with a key and a value are made up for them on the way. Finished messages gather in one
 * string that the writer's methods share.
 */
#include "messages/base/Schema.h"

#include "messages/base/RecordType.h"
#include "messages/base/Wire.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmora::schema {
namespace {

constexpr std::string_view kPackage = "velmora";

// Enumerations arrive as the integer kind beneath them, so the schema shows them as plain
// integers. Json and Optional end in the throw.
std::string_view PlainTypeName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Bool: return "bool";
    case ValueKind::Int32: return "int32";
    case ValueKind::Int64: return "int64";
    case ValueKind::UInt32: return "uint32";
    case ValueKind::UInt64: return "uint64";
    case ValueKind::Float: return "float";
    case ValueKind::Double: return "double";
    case ValueKind::Text: return "string";
    case ValueKind::Bytes: return "bytes";
    default: throw std::logic_error("A message holds a member that has no wire form");
    }
}

std::string Options(const MetaFieldInfo& field) {
    if (field.IsPacked()) {
        return " [packed = true]";
    }
    // Zero is what a proto2 reader assumes for a number left out, so it needs no option. A default
    // of 5 gives [default = 5], and a non-zero default of a Bool gives true.
    if (field.DefaultValue() == 0) {
        return "";
    }
    const bool isFlag = field.GetFieldType().kind == ValueKind::Bool;
    return fmt::format(" [default = {}]", isFlag ? "true" : std::to_string(field.DefaultValue()));
}

class SchemaWriter {
public:
    std::string Write(const RecordType& root) {
        _text = fmt::format("syntax = \"proto2\";\npackage {};\n", kPackage);
        _messages = {&root};
        // Describing a message adds the ones that it holds to the list.
        for (size_t i = 0; i < _messages.size(); ++i) {
            Describe(*_messages[i]);
        }
        return _text;
    }

private:
    void Describe(const RecordType& message) {
        // Building a line may itself add entry messages to _text, so the fields are gathered
        // apart; written directly, an entry would land inside its holder's braces.
        std::string fields;
        for (const MetaFieldInfo& field : message.Fields()) {
            fields += Line(message.Name(), field.GetFieldName(), field.Number(), field.GetFieldType(), Options(field));
        }
        AddMessage(message.Name(), fields);
    }

    std::string Line(std::string_view owner, std::string_view name, int number, const ValueType& type,
                     std::string_view options = "") {
        return fmt::format("  {} {} {} = {}{};\n", type.IsCollection() ? "repeated" : "optional",
                           TypeName(type, fmt::format("{}_{}", owner, name)), name, number, options);
    }

    std::string TypeName(const ValueType& type, const std::string& entryName) {
        if (type.kind == ValueKind::Record) {
            const RecordType& target = type.As<RecordPtrType>().Target();
            // Listing a record once keeps a shared type from being defined twice, and lets records
            // that refer to themselves or each other come to an end.
            if (std::ranges::find(_messages, &target) == _messages.end()) {
                _messages.push_back(&target);
            }
            return std::string(target.Name());
        }
        if (type.kind == ValueKind::Pair) {
            return DescribeEntry(entryName, type.As<PairType>().FirstType(), type.As<PairType>().SecondType());
        }
        if (type.IsCollection()) {
            const auto& collection = type.As<CollectionType>();
            return collection.Key() ? DescribeEntry(entryName, *collection.Key(), collection.Element())
                                    : TypeName(collection.Element(), entryName);
        }
        return std::string(PlainTypeName(type.kind));
    }

    // A map field scores in a message Player gives the entry Player_scores; a pair as that map's
    // value gives Player_scores_value, which is added first.
    std::string DescribeEntry(const std::string& name, const ValueType& key, const ValueType& value) {
        std::string fields = Line(name, "key", wire::kEntryKey, key);
        fields += Line(name, "value", wire::kEntryValue, value);
        AddMessage(name, fields);
        return name;
    }

    void AddMessage(std::string_view name, const std::string& fields) {
        _text += fmt::format("\nmessage {} {{\n{}}}\n", name, fields);
    }

    std::string _text;
    std::vector<const RecordType*> _messages;
};

} // namespace

std::string FullName(const RecordType& type) {
    return fmt::format("{}.{}", kPackage, type.Name());
}

std::string Text(const RecordType& root) {
    return SchemaWriter().Write(root);
}

} // namespace velmora::schema
