#pragma once

#include "engine/core/Bytes.h"
#include "engine/types/ValueTraits.h"

namespace velmora {

/// A fault in content. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view message);
};

/// An element of an XML content file, after its macros and loops were expanded.
class Node : public Object {
public:
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// Parses XML as it stands. Throws ContentError.
    static Ptr<Node> ParseXml(std::string_view xml, std::string_view file);
    static Ptr<Node> Decode(ByteView bytes);
    Bytes Encode() const;
    std::string ToXml() const;
    Ptr<Node> DeepCopy() const;

    const std::string* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
    /// Fails when the attribute is missing.
    const std::string& Require(std::string_view attribute) const;
    std::string Text(std::string_view attribute, std::string_view fallback = {}) const;

    /// An attribute as any type that a field can have, short of scene references. Fails when it is malformed.
    template <class T>
    T Get(std::string_view attribute, T fallback = {}) const {
        return Has(attribute) ? FromValue<T>(Read(attribute, FieldTypeOf<T>())) : fallback;
    }
    Value Read(std::string_view attribute, const FieldType& type) const;

    void Set(std::string_view attribute, std::string value);
    void Remove(std::string_view attribute);

    /// Fails on any attribute that is not among these blank-separated names.
    void AllowOnly(std::string_view attributes) const;
    /// Throws a ContentError that names this element's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Ptr<Node>> children;
    /// The characters directly inside the element.
    std::string text;
    std::string file;
    int line = 0;
};

} // namespace velmora
