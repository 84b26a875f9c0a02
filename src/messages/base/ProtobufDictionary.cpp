/*
 * Fills the int dictionary message from an ordered map and declares its two list fields.
 */
#include "messages/base/ProtobufDictionary.h"

#include "messages/base/Fields.h"

namespace velmora {

IntToIntDictionaryMessage::IntToIntDictionaryMessage(const OrderedMap<int, int>& pairs) {
    data.insert(pairs.begin(), pairs.end());
}

RECORD_FIELDS(IntToIntDictionaryMessage) {
    DICTIONARY_FIELDS();
}

} // namespace velmora
