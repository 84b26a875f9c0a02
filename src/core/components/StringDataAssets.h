#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/OrderedMap.h"

namespace velmora {

/// `<Data type="StringScriptableList" data="First; Second"/>`
class StringScriptableList : public DataAsset {
    DESCRIBED(StringScriptableList, DataAsset)

public:
    std::vector<std::string> data;
};

/// A map of texts as a field, which content writes as "key = value; other = value". A repeated key keeps its last
/// value.
struct StringStringDictionary : OrderedMap<std::string, std::string> {
    /// Throws std::invalid_argument.
    static StringStringDictionary Parse(std::string_view text);
};

class StringStringScriptableDictionary : public DataAsset {
    DESCRIBED(StringStringScriptableDictionary, DataAsset)

public:
    StringStringDictionary data;
};

} // namespace velmora
