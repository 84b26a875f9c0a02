/*
 * Builds, trims and prints analytics events. An event gets its random guid on construction, and
 * its values keep their full length until ClampDataLength is called.
 */
#include "messages/app/ClientEvent.h"

#include "engine/core/Strings.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/Unicode.h"
#include "messages/base/Fields.h"

namespace velmora {
namespace {

constexpr size_t kGuidBytes = 16;

} // namespace

ClientEvent::ClientEvent() : guid(SecureRandom::NextHex(kGuidBytes)) {}

bool ClientEvent::ClampDataLength() {
    bool cut = false;
    for (auto entry = data.begin(); entry != data.end(); ++entry) {
        // The limit is counted in UTF-16 units, but `kept` is the prefix's size in the string's
        // own bytes, so it can be compared with size() and passed to resize(). An ASCII value of
        // 100 characters is cut to 80.
        const size_t kept = Unicode::Utf16Prefix(entry->second, kMaxDataLength).size();
        cut |= kept < entry->second.size();
        entry.value().resize(kept);
    }
    return cut;
}

std::string ClientEvent::ToString() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : data) {
        pairs.push_back(key + ":" + value);
    }
    const std::string text = "ClientEvent(" + category + ") {" + Join(pairs, ", ") + "}";
    return notes.empty() ? text : text + " notes: " + notes;
}

RECORD_FIELDS(ClientEvent) {
    PROTO(1, category);
    PROTO(2, data);
    PROTO(3, notes);
    // Written even when empty, since LegacyEvent() gives an empty guid a meaning.
    PROTO(4, guid).AlwaysWritten();
}

} // namespace velmora
