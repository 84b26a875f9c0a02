/*
 * Expands content XML in two phases. Collect files macros, tables and constants into shared maps
 * and returns the remaining elements; Expand then walks those and builds new nodes, so the
 * collected trees stay as they were. ExpandAll, ExpandOne, ExpandLoop and ExpandMacro call one
 * another and pass a Context down: the variables in sight, the element to blame and the macro call
 * being expanded. ApplyEdits is separate: it changes a finished tree in place.
 */
#include "tools/pack/Preprocessor.h"

#include "engine/core/Strings.h"

namespace velmora {

namespace {

// Searches level by level, so the match nearest the top wins over a deeper one of the same name.
// `top` itself is never a match.
Ptr<Node> FindNamed(const Node& top, std::string_view name) {
    std::vector<Ptr<Node>> queue = top.children;
    for (size_t i = 0; i < queue.size(); ++i) {
        // Held by value: the insert below may reallocate the queue, which would leave a reference
        // into it dangling.
        Ptr<Node> node = queue[i];
        if ((node->name == "Object" || node->name == "Rect") && node->Text("name") == name) {
            return node;
        }
        queue.insert(queue.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

// Matches the node itself, not its name, so a namesake stays. `unwanted` must not refer into one
// of these child lists, because erasing shifts their elements.
void RemoveDescendant(Node& top, const Ptr<Node>& unwanted) {
    std::erase(top.children, unwanted);
    for (const Ptr<Node>& child : top.children) {
        RemoveDescendant(*child, unwanted);
    }
}

/// Components and edits concern the object that a macro makes, wherever its other children go.
bool BelongsToRoot(const Node& child) {
    return child.name.starts_with("c:") || child.name == "Edit";
}

} // namespace

void Overlay(Node& base, const Node& changes) {
    for (const auto& [name, value] : changes.attributes) {
        // `view` and `bind` accumulate where other attributes are replaced: "a b" overlaid with
        // "c" becomes "a b c".
        bool addsUp = (name == "view" || name == "bind") && base.Has(name);
        std::string merged = addsUp ? base.Text(name) + " " + value : value;
        // Attributes are applied in order, and the later word must win.
        base.Remove(name);
        base.Set(name, merged);
    }
    // Only the pointers are copied, so both nodes then share these children.
    base.children.insert(base.children.end(), changes.children.begin(), changes.children.end());
}

Preprocessor::Nodes Preprocessor::Collect(const Ptr<Node>& root) {
    Nodes others;
    // A root other than <Content> counts as the file's single element.
    for (const Ptr<Node>& element : root->name == "Content" ? root->children : Nodes{root}) {
        if (element->name == "Define" || element->name == "Table") {
            (element->name == "Define" ? _macros : _tables).emplace(element->Require("name"), element);
        } else if (element->name == "Constants") {
            DefineConstants(*element);
        } else {
            others.push_back(element);
        }
    }
    return others;
}

// Values are stored as written, with no substitution. All files share this one scope, so a name
// repeated in another file is a fault too, unlike a repeated macro or table, which Find chooses
// between.
void Preprocessor::DefineConstants(const Node& constants) {
    for (const auto& [name, value] : constants.attributes) {
        if (!_constants.variables.emplace(name, value).second) {
            constants.Fail(Concat("the constant \"", name, "\" is defined twice"));
        }
    }
}

Preprocessor::Nodes Preprocessor::Expand(const Nodes& elements) const {
    Nodes out;
    ExpandAll(elements, {_constants, nullptr, nullptr}, out);
    return out;
}

void Preprocessor::ApplyEdits(Node& node) {
    Nodes edits;
    std::erase_if(node.children, [&](const Ptr<Node>& child) {
        if (child->name == "Edit") {
            edits.push_back(child);
        }
        return child->name == "Edit";
    });
    // Edits deeper in the tree go first, so an outer edit has the last word: if an inner one sets
    // x to 1 and an outer one sets x to 2, x ends as 2.
    for (const Ptr<Node>& child : node.children) {
        ApplyEdits(*child);
    }
    for (const Ptr<Node>& edit : edits) {
        Ptr<Node> target = FindNamed(node, edit->Require("target"));
        if (!target) {
            edit->Fail(Concat("there is no object \"", edit->Require("target"), "\" to edit"));
        }
        if (edit->Get("remove", false)) {
            RemoveDescendant(node, target);
            continue;
        }
        // Otherwise Overlay would write `target` onto the object as an attribute.
        edit->Remove("target");
        Overlay(*target, *edit);
        // Later faults in the object are then laid to the edit that changed it.
        target->file = edit->file;
        target->line = edit->line;
        // The overlay may have brought in <Edit> children of the edit itself; they are applied
        // within the target.
        ApplyEdits(*target);
    }
}

void Preprocessor::ExpandAll(const Nodes& elements, const Context& context, Nodes& out) const {
    // Holds the result of the latest <If> in this list, even with other elements in between. An
    // <Else> with no <If> before it is dropped, since the value starts as true.
    bool lastTest = true;
    for (const Ptr<Node>& element : elements) {
        try {
            if (element->name == "If") {
                lastTest = EvaluateTest(Substitute(element->Require("test"), context.scope), context.scope);
            }
            if (element->name != "If" && element->name != "Else") {
                ExpandOne(*element, context, out);
            } else if (lastTest == (element->name == "If")) {
                ExpandAll(element->children, context, out);
            }
        } catch (const std::invalid_argument& error) {
            // Inside a macro the fault is laid to the outermost use, so the place in the macro's
            // body is added to the message.
            std::string inMacro = context.site ? Concat(" (at ", element->file, ":", element->line, ")") : "";
            (context.site ? *context.site : *element).Fail(error.what() + inMacro);
        }
    }
}

void Preprocessor::ExpandOne(const Node& element, const Context& context, Nodes& out) const {
    if (element.name == "For") {
        ExpandLoop(element, context, out);
        return;
    }
    if (element.name == "Let") {
        Scope inner{&context.scope};
        for (const auto& [name, value] : element.attributes) {
            // Substituting in `inner` lets an attribute use those before it: with a="2" b="${a}",
            // b is 2.
            inner.variables[name] = Substitute(value, inner);
        }
        ExpandAll(element.children, {inner, context.site, context.call}, out);
        return;
    }
    if (element.name == "Children" && context.call) {
        PlaceChildren(element, *context.call, out);
        return;
    }

    Ptr<Node> node = Resolved(element, context);
    // Children are expanded with the variables of the place where they are written, before any
    // macro receives them.
    ExpandAll(element.children, context, node->children);
    Ptr<Node> macro = Find(_macros, element.name, element);
    // Inside its own body a macro's name is a plain element, so nothing expands for ever.
    for (const Call* call = context.call; call && macro; call = call->outer) {
        // Checking every enclosing call also ends mutual recursion: if A's body uses B and B's
        // body uses A, that inner A stays a plain element.
        macro = call->macro == macro ? nullptr : macro;
    }
    if (macro) {
        ExpandMacro(macro, *node, context, out);
    } else {
        out.push_back(node);
    }
}

void Preprocessor::ExpandLoop(const Node& loop, const Context& context, Nodes& out) const {
    Ptr<Node> header = Resolved(loop, context);
    // Resolved may have put the macro user's file here. Find picks a table by closeness to this
    // path, so a loop in a macro's body must keep its own.
    header->file = loop.file;
    header->line = loop.line;
    std::string prefix = header->Has("as") ? header->Text("as") + "." : "";
    int index = 0;
    for (const std::vector<Node::Attribute>& round : LoopRounds(*header)) {
        // With as="row" the counter is `row.index`, starting at 0. A table column called "index"
        // replaces it.
        Scope inner{&context.scope, {{prefix + "index", Concat(index++)}}};
        for (const auto& [name, value] : round) {
            inner.variables[prefix + name] = value;
        }
        ExpandAll(loop.children, {inner, context.site, context.call}, out);
    }
}

std::vector<std::vector<Node::Attribute>> Preprocessor::LoopRounds(const Node& loop) const {
    loop.AllowOnly("each in from to table as");
    std::vector<std::vector<Node::Attribute>> rounds;
    if (loop.Has("table")) {
        Ptr<Node> table = Find(_tables, loop.Text("table"), loop);
        if (!table) {
            loop.Fail(Concat("unknown table \"", loop.Text("table"), "\""));
        }
        for (const Ptr<Node>& row : table->children) {
            // The table's own attributes are defaults for its rows: price="5" on the table holds
            // unless a row has its own price. Cells see constants only, not the variables around
            // the loop.
            Ptr<Node> columns = Resolved(*table, {_constants, nullptr, nullptr});
            // Removed before the overlay, so that a row can still have a "name" column.
            columns->Remove("name");
            Overlay(*columns, *Resolved(*row, {_constants, nullptr, nullptr}));
            rounds.push_back(columns->attributes);
        }
    } else if (loop.Has("in")) {
        for (const std::string& word : SplitWords(loop.Text("in"))) {
            rounds.push_back({{loop.Require("each"), word}});
        }
    } else {
        loop.Require("to");
        // Both ends are included: from 1 to 3 makes three rounds, and a `to` below `from` makes
        // none.
        for (int i = loop.Get("from", 0); i <= loop.Get("to", 0); ++i) {
            rounds.push_back({{loop.Require("each"), Concat(i)}});
        }
    }
    return rounds;
}

void Preprocessor::ExpandMacro(const Ptr<Node>& macro, const Node& use, const Context& context, Nodes& out) const {
    Node passedOn = use;
    passedOn.children.clear();
    // The body sees constants and parameters but not the caller's variables; the values in `use`
    // are already substituted.
    Scope parameters{&_constants};
    for (const auto& [name, fallback] : macro->attributes) {
        // The macro's own name is no parameter, so a `name` on the use passes on to the element
        // made.
        if (name != "name") {
            parameters.variables[name] = use.Has(name) ? use.Text(name) : Substitute(fallback, parameters);
            passedOn.Remove(name);
        }
    }

    Call call{macro, context.call, use.children, std::vector<bool>(use.children.size())};
    Nodes made;
    ExpandAll(macro->children, {parameters, context.site ? context.site : &use, &call}, made);
    for (size_t i = 0; i < call.children.size(); ++i) {
        if (!call.placed[i]) {
            passedOn.children.push_back(call.children[i]);
        }
    }
    // Undeclared attributes and unplaced children need exactly one element to land on. When the
    // body makes none or several, any leftover is a fault.
    if (made.size() == 1) {
        Overlay(*made[0], passedOn);
    } else if (!passedOn.attributes.empty()) {
        use.Fail(Concat("<", use.name, "> has no \"", passedOn.attributes[0].name, "\""));
    } else if (!passedOn.children.empty()) {
        use.Fail(Concat("<", use.name, "> takes no children"));
    }
    out.insert(out.end(), made.begin(), made.end());
}

void Preprocessor::PlaceChildren(const Node& slot, Call& call, Nodes& out) {
    for (size_t i = 0; i < call.children.size(); ++i) {
        const Node& child = *call.children[i];
        // A component or edit without a `slot` is not placed here, so ExpandMacro gives it to the
        // macro's root element.
        if (child.Text("slot") == slot.Text("slot") && (child.Has("slot") || !BelongsToRoot(child))) {
            call.placed[i] = true;
            // One child may be placed several times, as when <Children> stands in a loop, so each
            // place gets its own copy. The original keeps its `slot` for the next match.
            out.push_back(child.DeepCopy());
            out.back()->Remove("slot");
        }
    }
}

// Copies name, text and attributes but not children, which callers expand themselves.
Ptr<Node> Preprocessor::Resolved(const Node& element, const Context& context) {
    Ptr<Node> node = New<Node>();
    node->name = element.name;
    node->text = Substitute(element.text, context.scope);
    node->file = context.site ? context.site->file : element.file;
    node->line = context.site ? context.site->line : element.line;
    for (const auto& [name, written] : element.attributes) {
        std::string value = Substitute(written, context.scope);
        // One unset part drops the whole attribute. On a macro's use this brings back the
        // parameter's fallback.
        if (!ContainsText(value, Scope::kUnset)) {
            node->attributes.push_back({name, std::move(value)});
        }
    }
    return node;
}

// Of several definitions with one name, the one whose file's path is most like the user's holds.
Ptr<Node> Preprocessor::Find(const Definitions& definitions, std::string_view name, const Node& user) {
    auto [first, last] = definitions.equal_range(name);
    Ptr<Node> nearest;
    ptrdiff_t longestMatch = -1;
    for (auto candidate = first; candidate != last; ++candidate) {
        const std::string& file = candidate->second->file;
        // Counts the leading characters that agree: for a user in "rooms/attic/a.xml",
        // "rooms/attic/b.xml" scores 12 and "rooms/cellar.xml" scores 6.
        ptrdiff_t match = std::ranges::mismatch(file, user.file).in1 - file.begin();
        // On a tie the definition collected first stays. Starting from -1 lets a path with nothing
        // in common still be found.
        if (match > longestMatch) {
            longestMatch = match;
            nearest = candidate->second;
        }
    }
    return nearest;
}

} // namespace velmora
