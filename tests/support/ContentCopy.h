#pragma once

#include "engine/assets/Package.h"
#include "engine/core/Files.h"

#include <filesystem>

namespace velmora::test {

/// Makes `content` a content folder that links to the program's own for everything but its bundles, whose folder it
/// leaves empty for the test to fill as it needs (one bundle held back, damaged or broken). Returns the program's own
/// bundles folder.
inline Files::Path ContentWithItsOwnBundles(const Files::Path& content) {
    const Files::Path real = Files::ProgramFolder() / "content";
    const Files::Path bundles = std::filesystem::path(Package::kBundleFolder);
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content / bundles);
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
        if (entry.path().filename() != bundles.begin()->string()) {
            std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
        }
    }
    return real / bundles;
}

} // namespace velmora::test
