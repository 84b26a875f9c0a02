#pragma once

#include "engine/assets/Node.h"
#include "engine/assets/Package.h"
#include "support/TestEngine.h"

namespace velmora::test {

/// An asset written as XML, in which no macros are expanded.
struct XmlEntry {
    std::string_view kind;
    std::string_view path;
    std::string_view xml;
};

inline Bytes PackageOf(const std::vector<XmlEntry>& assets) {
    std::deque<Bytes> trees;
    std::vector<Package::Entry> entries;
    for (const XmlEntry& asset : assets) {
        entries.push_back(
            {asset.kind, asset.path, trees.emplace_back(Node::ParseXml(asset.xml, asset.path)->Encode())});
    }
    return Package::Encode(entries);
}

/// Restarts the engine with nothing but these assets as its resources.
inline void RestartWithResources(const std::vector<XmlEntry>& assets, LaunchOptions options = DefaultOptions()) {
    options.contentFolder = options.dataFolder / "content";
    ASSERT_TRUE(Files::WriteUnflushed(options.contentFolder / Package::kResourcesFile, PackageOf(assets)));
    Restart(options);
}

} // namespace velmora::test
