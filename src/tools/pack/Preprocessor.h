#pragma once

#include "engine/assets/Node.h"
#include "tools/pack/Expression.h"

namespace velmora {

/// Gives `base` the attributes of `changes`, over its own, and adds the children.
void Overlay(Node& base, const Node& changes);

/// Expands the macros, loops, conditions and expressions that every XML content file may use (docs/content.md).
/// Faults are ContentErrors.
class Preprocessor {
public:
    using Nodes = std::vector<Ptr<Node>>;

    /// Takes in a file's macros, tables and constants, and answers its other top-level elements.
    Nodes Collect(const Ptr<Node>& root);
    /// Once every file is collected. Any thread may call it.
    Nodes Expand(const Nodes& elements) const;

    /// Lays `<Edit target="Name">` children over the descendants that they name, at any depth.
    static void ApplyEdits(Node& node);

private:
    /// The use of the macro whose body is being expanded.
    struct Call {
        const Ptr<Node> macro;
        const Call* outer;
        Nodes children;
        std::vector<bool> placed;
    };

    /// `site` is the element, in the file being expanded, that faults inside macros are laid to.
    struct Context {
        const Scope& scope;
        const Node* site;
        Call* call;
    };

    using Definitions = std::multimap<std::string, Ptr<Node>, std::less<>>;

    void DefineConstants(const Node& constants);
    void ExpandAll(const Nodes& elements, const Context& context, Nodes& out) const;
    void ExpandOne(const Node& element, const Context& context, Nodes& out) const;
    void ExpandLoop(const Node& loop, const Context& context, Nodes& out) const;
    std::vector<std::vector<Node::Attribute>> LoopRounds(const Node& loop) const;
    void ExpandMacro(const Ptr<Node>& macro, const Node& use, const Context& context, Nodes& out) const;
    static void PlaceChildren(const Node& slot, Call& call, Nodes& out);
    static Ptr<Node> Resolved(const Node& element, const Context& context);
    static Ptr<Node> Find(const Definitions& definitions, std::string_view name, const Node& user);

    Definitions _macros;
    Definitions _tables;
    Scope _constants;
};

} // namespace velmora
