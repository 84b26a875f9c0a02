/*
 * Packs each content element whose name has an XmlAssetKind, and checks those elements in a second
 * step. The check needs the declared strings and the packages, so it is registered at kCheckOrder,
 * apart from the packing.
 */
#include "engine/assets/Package.h"
#include "engine/assets/XmlAsset.h"
#include "tools/pack/ContentBuild.h"

namespace velmora {

namespace {

void PackXmlAssets(ContentBuild& build) {
    // A set, so that the entries of an element name are packed once however many there are.
    std::set<std::string> elements;
    for (const ContentEntry& entry : build.AllEntries()) {
        elements.insert(entry.node->name);
    }
    for (const std::string& element : elements) {
        // Elements without a kind are passed over here.
        const XmlAssetKind* kind = XmlAssetKind::Find(element);
        for (const ContentEntry& entry : kind ? build.Entries(element) : std::vector<ContentEntry>()) {
            build.Add(kind->kind, entry, entry.node->Encode());
        }
    }
}

// Walks the node and all its descendants. A value such as "@PAUSE:TITLE" is looked up without its
// "@".
void CheckStringKeys(ContentBuild& build, const Node& node) {
    for (const auto& [name, value] : node.attributes) {
        if (value.starts_with('@') && !build.DeclaredStrings().contains(value.substr(1))) {
            build.Attempt([&] { node.Fail(Concat("unknown string key \"", value.substr(1), "\"")); });
        }
    }
    for (const Ptr<Node>& child : node.children) {
        CheckStringKeys(build, *child);
    }
}

void CheckXmlAssets(ContentBuild& build) {
    for (const ContentEntry& entry : build.AllEntries()) {
        if (const XmlAssetKind* kind = XmlAssetKind::Find(entry.node->name)) {
            CheckStringKeys(build, *entry.node);
            // Attempted apart from the string keys, which have been checked by then.
            build.Attempt([&] { kind->check(entry.path, build.OpenPackage(entry.bundle)); });
        }
    }
}

CONTENT_STEP(0, PackXmlAssets);
CONTENT_STEP(ContentBuild::kCheckOrder, CheckXmlAssets);

} // namespace

} // namespace velmora
