/*
 * Appends and strips bundle name suffixes, for one name or a whole list; the list forms change and
 * return their own copy.
 */
#include "messages/content/BundleSuffix.h"

namespace velmora::BundleSuffix {

std::string Add(const std::string& baseName, std::string_view suffix) {
    return baseName.empty() ? baseName : baseName + std::string(suffix);
}

std::string Remove(const std::string& name, std::string_view suffix) {
    // Strips one suffix at most: "chair_android_63" with "_android_63" gives "chair", and a name
    // without it comes back unchanged.
    return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
}

std::vector<std::string> AddToEach(std::vector<std::string> baseNames, std::string_view suffix) {
    for (std::string& name : baseNames) {
        name += suffix;
    }
    return baseNames;
}

std::vector<std::string> RemoveFromEach(std::vector<std::string> names, std::string_view suffix) {
    for (std::string& name : names) {
        name = Remove(name, suffix);
    }
    return names;
}

} // namespace velmora::BundleSuffix
