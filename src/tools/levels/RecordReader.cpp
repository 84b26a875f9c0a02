/*
 * Fills records from elements by looking up each attribute and child among the fields that the
 * record's type describes. Read handles a whole element, ReadText a value written as text, and
 * ReadElement a child element; they call one another for nested records and collections.
 * Subclasses step in through ReadShorthand, ReadSpecialChild and Finish. Faults travel as
 * std::invalid_argument up to Read, which ties them to an element.
 */
#include "tools/levels/RecordReader.h"

#include "engine/core/Strings.h"
#include "messages/base/Json.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

namespace {

const MetaFieldInfo& FieldOf(const Record& record, std::string_view name) {
    const MetaFieldInfo* field = record.MetaType().Find(name);
    if (!field) {
        throw std::invalid_argument(Concat(record.MetaType().Name(), " has no field \"", name, "\""));
    }
    return *field;
}

// Named values are tested first, so an enumeration is read by name and stored as its integer. A
// Double passes through the float parser, and a kind that is neither Bool nor a number keeps the
// text.
Json Scalar(const ValueType& type, std::string_view text) {
    if (type.Names()) {
        return ValueParsers::Enum(text, *type.Names()).AsInt();
    }
    switch (type.kind) {
    case ValueKind::Bool: return ValueParsers::Bool(text).AsBool();
    case ValueKind::Float:
    case ValueKind::Double: return ValueParsers::Float(text).AsFloat();
    default: return type.IsNumber() ? Json(ValueParsers::Int(text).AsInt()) : Json(text);
    }
}

} // namespace

void RecordReader::Read(const Node& node, Record& record, std::string_view skipped) const {
    const std::vector<std::string> skippedNames = SplitWords(skipped);
    // The element to blame: the node itself while its attributes are read, then the child in hand.
    const Node* current = &node;
    try {
        for (const auto& [name, text] : node.attributes) {
            if (!std::ranges::count(skippedNames, name)) {
                ReadField(record, name, text);
            }
        }
        for (const Ptr<Node>& child : node.children) {
            current = child.Get();
            if (!ReadSpecialChild(*child, record)) {
                const MetaFieldInfo& field = FieldOf(record, child->name);
                ReadElement(field.GetFieldType(), field.GetValue(record), *child, "");
            }
        }
    } catch (const std::invalid_argument& error) {
        current->Fail(error.what());
    }
    // Runs only after all attributes and children are in, since subclasses derive values from what
    // was set.
    Finish(record);
}

void RecordReader::ReadField(Record& record, std::string_view name, std::string_view text) const {
    const MetaFieldInfo& field = FieldOf(record, name);
    ReadText(field.GetFieldType(), field.GetValue(record), text);
}

// Without an override no record has a compact form.
void RecordReader::ReadShorthand(Record& record, std::string_view) const {
    throw std::invalid_argument(Concat("a ", record.MetaType().Name(), " is written as an element"));
}

bool RecordReader::ReadSpecialChild(const Node&, Record&) const {
    return false;
}

void RecordReader::Finish(Record& record) const {
    // A dictionary was given as its lists of keys and values, just as in a file.
    if (auto* message = dynamic_cast<ProtobufMessage*>(&record)) {
        message->AfterProtobufDeserialize();
    }
}

void RecordReader::ReadText(const ValueType& type, void* value, std::string_view text) const {
    if (type.kind == ValueKind::Record) {
        ReadShorthand(type.As<RecordPtrType>().GetOrCreate(value), text);
    } else if (type.kind == ValueKind::List || type.kind == ValueKind::Set) {
        const auto& list = type.As<CollectionType>();
        // A list given as text replaces what the field held, while child elements add to it one by
        // one.
        list.Clear(value);
        // "1 2 3" gives three items, but "A x=1;B" gives "A x=1" and "B". An "=" alone also turns
        // off splitting at blanks, so "A x=1" stays a single item.
        bool itemsHoldBlanks = ContainsText(text, ";") || ContainsText(text, "=");
        for (const std::string& item : itemsHoldBlanks ? Split(text, ';') : SplitWords(text)) {
            list.Add(value, [&](void*, void* element) { ReadText(list.Element(), element, Trim(item)); });
        }
    } else if (!Scalar(type, text).ReadInto(type, value)) {
        throw std::invalid_argument(Concat("\"", text, "\" does not fit its field"));
    }
}

// A record without a "value" attribute is read as a nested element; with one, the attribute is its
// compact text. For a map child with key="3" value="5", the last branch reads the key and calls
// this again for the element, which then takes "5".
void RecordReader::ReadElement(const ValueType& type, void* value, const Node& node, std::string_view skipped) const {
    if (type.kind == ValueKind::Record && !node.Has("value")) {
        Read(node, type.As<RecordPtrType>().GetOrCreate(value), skipped);
    } else if (!type.IsCollection() || !skipped.empty()) {
        ReadText(type, value, node.Require("value"));
    } else {
        const auto& collection = type.As<CollectionType>();
        // Passing "key" down does two things: a nested record ignores that attribute, and an
        // element that is itself a collection is read from "value" instead of getting another item
        // added.
        collection.Add(value, [&](void* key, void* element) {
            if (collection.Key()) {
                ReadText(*collection.Key(), key, node.Require("key"));
            }
            ReadElement(collection.Element(), element, node, "key");
        });
    }
}

} // namespace velmora
