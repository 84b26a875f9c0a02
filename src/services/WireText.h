#pragma once

#include "messages/base/Json.h"

namespace velmora {

/// Reads the JSON that a platform plugin has sent; null when it is empty or malformed.
template <class T>
Ptr<T> ReadPluginJson(std::string_view json) {
    try {
        return Json::FromJson<T>(json);
    } catch (const JsonError&) {
        return nullptr;
    }
}

/// A flag as the backend's forms and events want it.
inline const char* FlagDigit(bool flag) {
    return flag ? "1" : "0";
}

} // namespace velmora
