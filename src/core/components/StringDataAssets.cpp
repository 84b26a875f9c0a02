/*
 * Reads entries of keys and values into a map, and describes the fields of the two data assets.
 */
#include "core/components/StringDataAssets.h"

#include "engine/core/Strings.h"

namespace velmora {

StringStringDictionary StringStringDictionary::Parse(std::string_view text) {
    StringStringDictionary dictionary;
    for (const std::string& entry : Split(text, ';')) {
        // Only the first `=` divides: "a = b = c" gives the key "a" and the value "b = c".
        if (const size_t equals = entry.find('='); equals != std::string::npos) {
            dictionary[Trim(entry.substr(0, equals))] = Trim(entry.substr(equals + 1));
        } else if (!Trim(entry).empty()) {
            // A blank entry, such as the one after a closing `;`, does not get here.
            throw std::invalid_argument(Concat("\"", Trim(entry), "\" is not of the form key = value"));
        }
    }
    return dictionary;
}

DESCRIBE(StringScriptableList) {
    FIELD(data);
}

DESCRIBE(StringStringScriptableDictionary) {
    FIELD(data);
}

} // namespace velmora
