#pragma once

#include <string>
#include <vector>

/// The content stores a bundle's base name; the file's name adds the suffix of the generation it was built for.
namespace velmora::BundleSuffix {

constexpr const char* k2021 = "_android_2021";
constexpr const char* k63 = "_android_63";
constexpr const char* kCurrent = k63;

/// An empty name, which means no bundle, stays empty.
std::string Add(const std::string& baseName, std::string_view suffix);
std::string Remove(const std::string& name, std::string_view suffix);

std::vector<std::string> AddToEach(std::vector<std::string> baseNames, std::string_view suffix);
std::vector<std::string> RemoveFromEach(std::vector<std::string> names, std::string_view suffix);

} // namespace velmora::BundleSuffix
