#pragma once

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "engine/net/WebForm.h"

namespace velmora {

/// The fields of one request to the backend. When protected, they travel together in the single form field "q".
class KorrinRequest {
public:
    explicit KorrinRequest(bool encrapt = true) : _encrapt(encrapt) {}

    /// Replaces an earlier value of the key, in its place. The value is a text or a number.
    void AddField(const std::string& key, const FormatArg& value);
    /// Adds nothing for an empty or absent value.
    void AddFieldIfNotNull(const std::string& key, const FormatArg& value);
    const OrderedMap<std::string, std::string>& Fields() const { return _fields; }

    /// A form without fields when the protection fails, which the backend refuses.
    WebForm ToWWWForm() const;

private:
    bool _encrapt;
    OrderedMap<std::string, std::string> _fields;
};

} // namespace velmora
