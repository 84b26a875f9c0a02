/*
 * Reads the XML and SVG files under content/ into the build's list of entries. One shared
 * preprocessor collects each parsed file in turn, the elements are then expanded in parallel, and
 * the results are joined in file order. Instances are replaced by copies of their templates only
 * when that list is whole, since a template may stand in any file. A fault costs the file, element
 * or entry it is in, and the rest goes on.
 */
#include "tools/pack/ContentBuild.h"

#include "engine/core/Strings.h"
#include "tools/pack/Preprocessor.h"

namespace velmora {

namespace {

constexpr int kDeepestInstance = 16;

/// "content/art/ui/coin.svg" gives "ui/coin".
std::string DefaultPath(const std::string& file) {
    // For a file directly in content/ the second find gives npos, and npos + 1 wraps to 0, so
    // "content/a.xml" gives "a".
    std::string inContent = file.substr(file.find('/') + 1);
    std::string path = inContent.substr(inContent.find('/') + 1);
    return path.substr(0, path.rfind('.'));
}

ContentEntry MakeEntry(const Ptr<Node>& node, const Node& fileRoot) {
    std::string defaultPath = DefaultPath(fileRoot.file);
    std::string folder = fileRoot.Text("folder", defaultPath.substr(0, defaultPath.rfind('/')));
    // "./gem" in content/art/ui/coin.svg becomes "ui/gem", unless the file's root sets another
    // folder.
    auto full = [&](const std::string& path) { return path.starts_with("./") ? folder + path.substr(1) : path; };

    ContentEntry entry{full(node->Text("path", defaultPath)), {}, node->Text("bundle", fileRoot.Text("bundle")), node};
    for (const std::string& alias : node->Get<std::vector<std::string>>("aliases")) {
        for (const std::string& word :
             ContainsText(node->Text("aliases"), ";") ? std::vector{alias} : SplitWords(alias)) {
            entry.aliases.push_back(full(word));
        }
    }
    for (std::string_view attribute : {"path", "aliases", "bundle"}) {
        node->Remove(attribute);
    }
    return entry;
}

/// Replaces each `<Instance template="path">` by a copy of that template with the instance's changes.
class Instances {
public:
    explicit Instances(const std::vector<ContentEntry>& entries) {
        for (const ContentEntry& entry : entries) {
            if (entry.node->name == "Object" || entry.node->name == "Rect" || entry.node->name == "Instance") {
                // The index shares the nodes, so a template stays available after ReadSources
                // drops its entry. Of two equal keys the first stays.
                _templates.emplace(Assets::Key(entry.path), entry.node);
            }
        }
    }

    void Resolve(Node& node, bool isRoot, int depth) const {
        for (const Ptr<Node>& child : node.children) {
            Resolve(*child, false, depth);
        }
        if (node.name != "Instance") {
            return;
        }
        std::string path = node.Require("template");
        auto found = _templates.find(Assets::Key(path));
        // Depth counts templates within templates, not levels of the tree, so a template that
        // contains itself ends here instead of recursing forever.
        if (found == _templates.end() || depth > kDeepestInstance) {
            node.Fail(Concat(found == _templates.end() ? "unknown" : "endlessly nested", " template \"", path, "\""));
        }
        Ptr<Node> copy = found->second->DeepCopy();
        Resolve(*copy, true, depth + 1);
        if (!isRoot && !copy->Has("name")) {
            copy->Set("name", path.substr(path.rfind('/') + 1));
        }
        node.Remove("template");
        Overlay(*copy, node);
        // The node is changed in place, since its parent or its entry holds a pointer to it.
        node.name = copy->name;
        node.attributes = copy->attributes;
        node.children = copy->children;
    }

private:
    std::map<std::string, Ptr<Node>> _templates;
};

} // namespace

void ContentBuild::ReadSources() {
    std::vector<std::string> files = SourceFiles("", ".xml");
    for (const std::string& file : SourceFiles("", ".svg")) {
        files.push_back(file);
    }

    struct Source {
        Ptr<Node> root;
        Preprocessor::Nodes elements;
        std::vector<ContentEntry> entries;
    };
    std::vector<Source> sources(files.size());
    Preprocessor preprocessor;
    for (size_t i = 0; i < files.size(); ++i) {
        Attempt([&] {
            sources[i].root = Node::ParseXml(ReadSource(files[i]), files[i]);
            sources[i].elements = preprocessor.Collect(sources[i].root);
        });
    }
    InParallel(sources.size(), [&](size_t i) {
        for (const Ptr<Node>& element : sources[i].elements) {
            Attempt([&] {
                for (const Ptr<Node>& node : preprocessor.Expand({element})) {
                    // Each index writes only to its own source, which needs no lock and keeps the
                    // file order whichever thread ends first.
                    sources[i].entries.push_back(MakeEntry(node, *sources[i].root));
                }
            });
        }
    });
    for (const Source& source : sources) {
        _entries.insert(_entries.end(), source.entries.begin(), source.entries.end());
    }

    Instances instances(_entries);
    std::erase_if(_entries, [&](const ContentEntry& entry) {
        size_t errorsBefore = _errors.size();
        Attempt([&] {
            instances.Resolve(*entry.node, true, 0);
            Preprocessor::ApplyEdits(*entry.node);
        });
        // Attempt takes in the exception, so a grown error count is the sign that this entry
        // failed. That works because entries are resolved one after another.
        return _errors.size() > errorsBefore;
    });
}

} // namespace velmora
