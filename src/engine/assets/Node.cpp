/*
 * Turns XML text into a tree of nodes and moves that tree to and from a compact binary form.
 * Parsing goes through a pugixml document, which `Convert` copies into nodes that carry their file
 * and line, so that errors raised later by the lookups can still point at the source. `Write` and
 * `ReadNode` must agree on the order of every value, since nothing in the bytes tells what comes
 * next.
 */
#include "engine/assets/Node.h"

#include "engine/assets/ByteStream.h"
#include "engine/core/Strings.h"
#include "engine/types/FieldReader.h"

#include <pugixml.hpp>

namespace velmora {

namespace {

// Bounds the recursion of both `Convert` and `ReadNode`. The root has depth 0, so 201 levels pass
// and the next one throws.
constexpr int kMaxDepth = 200;

/// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : _text(text) {}

    int At(size_t offset) {
        for (; _offset < std::min(offset, _text.size()); ++_offset) {
            _line += _text[_offset] == '\n';
        }
        return _line;
    }

private:
    std::string_view _text;
    size_t _offset = 0;
    int _line = 1;
};

Ptr<Node> Convert(const pugi::xml_node& element, std::string_view file, LineCounter& lines, int depth) {
    if (depth > kMaxDepth) {
        throw ContentError(file, lines.At(element.offset_debug()), Concat("nested more than ", kMaxDepth, " deep"));
    }
    Ptr<Node> node = New<Node>();
    node->name = element.name();
    node->file = file;
    node->line = lines.At(element.offset_debug());
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // pugixml accepts a repeated attribute, and `Find` would answer only with the first.
        if (node->Has(attribute.name())) {
            node->Fail(Concat("\"", attribute.name(), "\" is given twice"));
        }
        node->attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element) {
            node->children.push_back(Convert(child, file, lines, depth + 1));
        } else {
            // Pieces between child elements are joined, and their place among the children is
            // lost: `a<b/>c` gives the text "ac".
            node->text += child.value();
        }
    }
    return node;
}

void Write(ByteWriter& writer, const Node& node, std::string_view parentFile) {
    writer.WriteText(node.name);
    writer.WriteText(node.text);
    // An empty text stands for the parent's file, so a tree from a single file stores the name
    // once, at its root. `ReadNode` hands the name down again.
    writer.WriteText(node.file == parentFile ? std::string_view() : node.file);
    writer.Write(node.line);
    writer.Write(static_cast<uint32_t>(node.attributes.size()));
    for (const Node::Attribute& attribute : node.attributes) {
        writer.WriteText(attribute.name);
        writer.WriteText(attribute.value);
    }
    writer.Write(static_cast<uint32_t>(node.children.size()));
    for (const Ptr<Node>& child : node.children) {
        Write(writer, *child, node.file);
    }
}

Ptr<Node> ReadNode(ByteReader& reader, std::string_view parentFile, int depth) {
    if (depth > kMaxDepth) {
        throw std::out_of_range("Packed content is nested too deeply");
    }
    Ptr<Node> node = New<Node>();
    node->name = reader.ReadText();
    node->text = reader.ReadText();
    std::string_view file = reader.ReadText();
    node->file = file.empty() ? parentFile : file;
    node->line = reader.Read<int>();
    for (auto count = reader.Read<uint32_t>(); count > 0; --count) {
        // Braces evaluate from left to right, so the name is read before the value; as arguments
        // of an ordinary call, the two reads could come in either order.
        node->attributes.push_back({std::string(reader.ReadText()), std::string(reader.ReadText())});
    }
    for (auto count = reader.Read<uint32_t>(); count > 0; --count) {
        node->children.push_back(ReadNode(reader, node->file, depth + 1));
    }
    return node;
}

std::string Escaped(std::string_view text) {
    // The ampersand goes first, or the ones that the other replacements bring in would be escaped
    // again: "<" would end as "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

} // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(Concat(file, ":", line, ": ", message)) {}

Ptr<Node> Node::ParseXml(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // The two uses before `Convert` both end in a throw, so `Convert` still gets the counter at
    // the start of the text.
    LineCounter lines(xml);
    if (!result) {
        throw ContentError(file, lines.At(result.offset), result.description());
    }
    // Comments after the root do not count, as pugixml drops them by default.
    if (pugi::xml_node second = document.document_element().next_sibling()) {
        throw ContentError(file, lines.At(second.offset_debug()), "a second root element; put both in <Content>");
    }
    return Convert(document.document_element(), file, lines, 0);
}

Ptr<Node> Node::Decode(ByteView bytes) {
    ByteReader reader(bytes);
    return ReadNode(reader, "", 0);
}

Bytes Node::Encode() const {
    ByteWriter writer;
    Write(writer, *this, "");
    return std::move(writer.bytes);
}

std::string Node::ToXml() const {
    std::string xml = "<" + name;
    for (const Attribute& attribute : attributes) {
        xml += " " + attribute.name + "=\"" + Escaped(attribute.value) + "\"";
    }
    // The text comes before all the children, wherever it stood in the source; file and line are
    // not written.
    xml += ">" + Escaped(text);
    for (const Ptr<Node>& child : children) {
        xml += child->ToXml();
    }
    return xml + "</" + name + ">";
}

Ptr<Node> Node::DeepCopy() const {
    // Copies only the pointers to the children, which the loop then replaces with copies of their
    // own.
    Ptr<Node> copy = New<Node>(*this);
    for (Ptr<Node>& child : copy->children) {
        child = child->DeepCopy();
    }
    return copy;
}

const std::string* Node::Find(std::string_view attribute) const {
    for (const Attribute& candidate : attributes) {
        if (candidate.name == attribute) {
            return &candidate.value;
        }
    }
    return nullptr;
}

const std::string& Node::Require(std::string_view attribute) const {
    if (!Has(attribute)) {
        Fail(Concat("<", name, "> needs \"", attribute, "\""));
    }
    return *Find(attribute);
}

std::string Node::Text(std::string_view attribute, std::string_view fallback) const {
    // An attribute that is present but empty gives the empty text, not the fallback.
    return Has(attribute) ? *Find(attribute) : std::string(fallback);
}

Value Node::Read(std::string_view attribute, const FieldType& type) const {
    return FieldReader().ReadText(*this, attribute, type, Require(attribute));
}

void Node::Set(std::string_view attribute, std::string value) {
    if (const std::string* existing = Find(attribute)) {
        // Overwrites in place, so the attribute keeps its position in the list. The cast is
        // allowed because this method is not const, and so neither is the string.
        const_cast<std::string&>(*existing) = std::move(value);
    } else {
        attributes.push_back({std::string(attribute), std::move(value)});
    }
}

void Node::Remove(std::string_view attribute) {
    std::erase_if(attributes, [&](const Attribute& candidate) { return candidate.name == attribute; });
}

void Node::AllowOnly(std::string_view allowed) const {
    std::vector<std::string> names = SplitWords(allowed);
    for (const Attribute& attribute : attributes) {
        if (std::find(names.begin(), names.end(), attribute.name) == names.end()) {
            Fail(Concat("<", name, "> has no \"", attribute.name, "\""));
        }
    }
}

void Node::Fail(std::string_view message) const {
    throw ContentError(file, line, message);
}

} // namespace velmora
