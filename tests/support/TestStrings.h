#pragma once

#include "app/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velmora::test {

/// The texts of a strings file written in a test, which a fixture puts in place of the game's own once it is set up:
/// `LocalizationManager::Instance().sources.strings = [this] { return &strings; };`.
inline StringTable ParseTestStrings(std::string_view source) {
    StringTable table;
    for (const auto& entry : StringFile::Parse(source, [](int, const std::string& fault) { ADD_FAILURE() << fault; })) {
        table[entry.key] = entry.texts;
    }
    return table;
}

} // namespace velmora::test
