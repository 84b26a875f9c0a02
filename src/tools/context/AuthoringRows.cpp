/*
 * Turns the version numbers and names authored for rooms, workshops and text bundles into the
 * bundle names used for lookup. Nearly all names pass through Versioned, which prefers an authored
 * name and otherwise fills a pattern with the id and version. The room methods then differ in
 * which columns they read and which suffix they add, while the legacy ones add none. Narrative
 * names come from lists instead and are merged with those of the repeated characters.
 */
#include "tools/context/AuthoringRows.h"

#include "engine/core/Strings.h"
#include "messages/content/BundleSuffix.h"

namespace velmora {

namespace {

constexpr std::string_view kRoomBundle = "room{0}_v{1}";
constexpr std::string_view kUiBundle = "room{0}_ui_v{1}";
constexpr std::string_view kWorkshopBundle = "diyworkshop_{0}_v{1}";

/// A name that the author gave wins over the one that follows from the version.
std::string Versioned(const std::string& given, std::string_view pattern, int64_t id, int version) {
    // With id 12 and version 3, kRoomBundle gives "room12_v3". With no authored name and a version
    // of 0 the result is the empty string.
    return given.empty() && version > 0 ? Format(pattern, id, version) : given;
}

std::vector<std::string> NarrativeBundles(const std::vector<std::string>& own, const std::vector<std::string>& repeated,
                                          std::string_view suffix) {
    // The set sorts the names and drops those that occur in both lists, so the order of the
    // authored columns is lost.
    std::set<std::string> sorted(repeated.begin(), repeated.end());
    for (const std::string& name : own) {
        sorted.insert(Trim(name));
    }
    std::vector<std::string> names;
    for (const std::string& name : sorted) {
        names.push_back(ToLower(Concat(name, suffix)));
    }
    return names;
}

} // namespace

std::string RoomInfoJson::BundleName() const {
    return BundleSuffix::Add(BaseBundleName(), BundleSuffix::kCurrent);
}

std::string RoomInfoJson::BundleName2021() const {
    return BundleSuffix::Add(Versioned(bundleName2021, kRoomBundle, id, bundleVersion2021), BundleSuffix::k2021);
}

std::string RoomInfoJson::UiBundleName() const {
    return BundleSuffix::Add(Versioned(uiBundleName63, kUiBundle, id, uiBundleVersion63), BundleSuffix::kCurrent);
}

std::string RoomInfoJson::UiBundleName2021() const {
    return BundleSuffix::Add(Versioned(uiBundleName2021, kUiBundle, id, uiBundleVersion2021), BundleSuffix::k2021);
}

// The name without a suffix; BundleName adds the current one to it.
std::string RoomInfoJson::BaseBundleName() const {
    return Versioned(bundleName63, kRoomBundle, id, bundleVersion63);
}

std::string RoomInfoJson::BundleNameLegacy() const {
    return Versioned(bundleName, kRoomBundle, id, bundleVersion);
}

std::string RoomInfoJson::UiBundleNameLegacy() const {
    return Versioned(uiBundleName, kUiBundle, id, uiBundleVersion);
}

std::string RoomInfoJson::NarrativeBundleNameLegacy() const {
    return Versioned(narrativeBundleName, "room{0}_narrative_v{1}", id, narrativeBundleVersion);
}

std::vector<std::string> RoomInfoJson::NarrativeBundleNames() const {
    return NarrativeBundles(narrativeBundleNames63, repeatedCharacterBundleNames, BundleSuffix::kCurrent);
}

std::vector<std::string> RoomInfoJson::NarrativeBundleNames2021() const {
    return NarrativeBundles(narrativeBundleNames2021, repeatedCharacterBundleNames, BundleSuffix::k2021);
}

// This is the first in sorted order, which need not be the first that was authored.
std::string RoomInfoJson::FirstNarrativeBundleName() const {
    std::vector<std::string> names = NarrativeBundleNames();
    return names.empty() ? "" : names.front();
}

std::string RoomInfoJson::ScenePath() const {
    return std::filesystem::path("VL/RoomAssets") / folder / prefab;
}

// No name can be authored for a workshop, so the empty first argument makes the version decide: id
// 4 with version 2 gives "diyworkshop_4_v2".
std::string DIYWorkshopJson::BundleName2021() const {
    return Versioned("", kWorkshopBundle, id, bundleVersion);
}

std::string DIYWorkshopJson::BundleName63() const {
    return Versioned("", kWorkshopBundle, id, bundleVersion63);
}

// Version 1 and below keep the plain name; only from 2 on does "_v2" follow it.
std::string TextBundleJson::VersionedBundleName() const {
    return bundleVersion >= 2 ? Format("{0}_v{1}", bundleName, bundleVersion) : bundleName;
}

} // namespace velmora
