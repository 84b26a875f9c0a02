#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

namespace velmora {

class LocalizableStringMessage;

using StringTable = OrderedMap<std::string, Ptr<LocalizableStringMessage>>;

/// The files of content/strings, and the table that the content build makes of them (docs/content/text.md).
namespace StringFile {

/// The asset that holds the built table.
inline constexpr std::string_view kPackagedKind = "strings";
inline constexpr std::string_view kPackagedPath = "app/strings";

struct Entry {
    std::string key;
    Ptr<LocalizableStringMessage> texts;
    int line = 0;
};

using FaultHandler = std::function<void(int line, const std::string& fault)>;

/// Reports every faulty line and reads on.
std::vector<Entry> Parse(std::string_view source, const FaultHandler& report);

Bytes Pack(const StringTable& table);
StringTable Unpack(ByteView bytes);
/// The strings that were built with the game, read on first use. Null when there are none.
const StringTable* Packaged();

} // namespace StringFile

} // namespace velmora
