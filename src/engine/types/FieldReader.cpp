/*
 * Turns the attributes and children of a content element into typed values for the fields of a
 * described type. ReadFields matches names to fields and gathers assignments; attribute text goes
 * through ReadText to Parse, and child elements go through ReadElement, which calls ReadFields
 * again for records and itself for list items. Apply then sets the gathered values on an object.
 * Parsing reports faults as std::invalid_argument, which ReadText turns into a failure of the node
 * that names the field.
 */
#include "engine/types/FieldReader.h"

#include "engine/core/Strings.h"

namespace velmora {

namespace {

using Kind = FieldType::Kind;

std::vector<std::string> SplitItems(std::string_view text, const FieldType& element) {
    // Where an item may itself contain blanks, only ";" separates: the vectors "1 2; 3 4" are two
    // items. Numbers such as "1 2 3" split at blanks unless a ";" appears. Vector text that starts
    // with "#" also splits at blanks, and that test looks only at the start of the whole text.
    bool itemsHoldBlanks = element.kind == Kind::Text || element.kind == Kind::Parsed ||
                           (element.kind == Kind::Vector && !Trim(text).starts_with('#'));
    if (!itemsHoldBlanks && !ContainsText(text, ";")) {
        return SplitWords(text);
    }
    std::vector<std::string> items;
    for (const std::string& item : Split(text, ';')) {
        // Empty items vanish, so "a;;b;" gives two items, not four.
        if (!Trim(item).empty()) {
            items.push_back(Trim(item));
        }
    }
    return items;
}

// With several such fields the first wins, and a base class's fields come before the class's own.
const FieldInfo* InlineAssetField(const TypeInfo& type) {
    for (const FieldInfo& field : type.Fields()) {
        if (field.type->parseInline) {
            return &field;
        }
    }
    return nullptr;
}

} // namespace

void FieldReader::Apply(const Node& node, Described& target, std::string_view skipped) const {
    // All the fields are read before the first one is set, so a fault found while reading leaves
    // the target untouched. Values are set in reading order: attributes, then named children, then
    // the inline asset; for a field given twice, the later one stays.
    for (const Assignment& assignment : ReadFields(node, target.GetType(), skipped)) {
        assignment.field->Set(target, assignment.value);
    }
}

std::vector<FieldReader::Assignment> FieldReader::ReadFields(const Node& node, const TypeInfo& type,
                                                             std::string_view skipped) const {
    std::vector<Assignment> assignments;
    std::vector<std::string> skippedNames = SplitWords(skipped);
    for (const auto& [name, text] : node.attributes) {
        // Skipped names must match the attribute's spelling exactly, whereas FindField ignores
        // case and leading underscores.
        if (std::count(skippedNames.begin(), skippedNames.end(), name)) {
            continue;
        }
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            // Relies on Fail not returning, since field is dereferenced just below.
            node.Fail(Concat(type.Name(), " has no field \"", name, "\""));
        }
        assignments.push_back({field, ReadText(node, name, *field->type, text)});
    }

    // Children that name no field together are the asset that the type lets content write in place.
    Node inlineAsset = node;
    // The copy keeps the element's name for the inline parser but drops the attributes, which have
    // been read as fields above.
    inlineAsset.attributes.clear();
    inlineAsset.children.clear();
    for (const Ptr<Node>& child : node.children) {
        if (const FieldInfo* field = type.FindField(child->name)) {
            assignments.push_back({field, ReadElement(*child, *field->type)});
        } else if (InlineAssetField(type)) {
            inlineAsset.children.push_back(child);
        } else {
            child->Fail(Concat(type.Name(), " has no field \"", child->name, "\""));
        }
    }
    if (!inlineAsset.children.empty()) {
        const FieldInfo* field = InlineAssetField(type);
        assignments.push_back({field, field->type->parseInline(inlineAsset)});
    }
    return assignments;
}

Value FieldReader::ReadText(const Node& node, std::string_view field, const FieldType& type,
                            std::string_view text) const {
    try {
        return Parse(type, text);
    } catch (const std::invalid_argument& error) {
        node.Fail(Concat(field, ": ", error.what()));
    }
}

Value FieldReader::ReadReference(const FieldType&, std::string_view) const {
    // Reached through Parse, so ReadText reports it against the field that holds the text.
    throw std::invalid_argument("only a template can refer to an object");
}

Value FieldReader::ReadListeners(std::string_view) const {
    throw std::invalid_argument("only a template can listen to an event");
}

Value FieldReader::Parse(const FieldType& type, std::string_view text) const {
    switch (type.kind) {
    case Kind::Reference: return ReadReference(type, text);
    case Kind::Event: return ReadListeners(text);
    case Kind::Record: throw std::invalid_argument("a record is written as an element");
    case Kind::List: {
        Value::List items;
        // Each item is parsed as the element type, so a list of references calls ReadReference
        // once per item.
        for (const std::string& item : SplitItems(text, *type.element)) {
            items.push_back(Parse(*type.element, item));
        }
        return Value(std::move(items));
    }
    default: return type.parse(text);
    }
}

Value FieldReader::ReadElement(const Node& node, const FieldType& type) const {
    if (type.kind == Kind::Record) {
        const std::deque<FieldInfo>& fields = type.record().Fields();
        // One slot per field, in field order. Slots that the element does not give stay empty, and
        // WriteRecord passes over those, so the record keeps its own values there.
        Value::List values(fields.size());
        for (Assignment& assignment : ReadFields(node, type.record())) {
            // Comparing addresses works because FindField returns a pointer into this same deque.
            // If the third field is assigned, the value goes to index 2.
            auto isAssigned = [&](const FieldInfo& field) { return &field == assignment.field; };
            values[std::find_if(fields.begin(), fields.end(), isAssigned) - fields.begin()] = assignment.value;
        }
        return Value(std::move(values));
    }
    // The children's names are not checked, so any element counts as an item. A list without
    // children falls through and is read as text.
    if (type.kind == Kind::List && !node.children.empty()) {
        Value::List items;
        for (const Ptr<Node>& child : node.children) {
            items.push_back(ReadElement(*child, *type.element));
        }
        return Value(std::move(items));
    }
    // A "value" attribute takes precedence over parsing the element in place.
    if (type.parseInline && !node.Has("value")) {
        return type.parseInline(node);
    }
    return ReadText(node, node.name, type, node.Text("value", Trim(node.text)));
}

} // namespace velmora
