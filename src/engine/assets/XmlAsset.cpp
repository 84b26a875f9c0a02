/*
 * Maps root elements to asset kinds: static registrations fill the table and Find reads it.
 */
#include "engine/assets/XmlAsset.h"

#include <map>

namespace velmora {

namespace {

std::map<std::string_view, XmlAssetKind>& Kinds() {
    // Built on first use, as registrations run during static initialization, in no fixed order
    // across files.
    static std::map<std::string_view, XmlAssetKind> kinds;
    return kinds;
}

} // namespace

XmlAssetKind::Registration::Registration(const XmlAssetKind& kind) {
    Kinds().emplace(kind.element, kind);
}

const XmlAssetKind* XmlAssetKind::Find(std::string_view element) {
    auto found = Kinds().find(element);
    return found == Kinds().end() ? nullptr : &found->second;
}

} // namespace velmora
