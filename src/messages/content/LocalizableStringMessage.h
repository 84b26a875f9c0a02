#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One text in every language. Each field is named by its language code.
class LocalizableStringMessage : public ProtobufMessage {
    RECORD(LocalizableStringMessage);

    /// Empty for a code that is not one of ours.
    const std::string& GetValue(std::string_view code) const;
    bool HasValue(std::string_view code) const { return !GetValue(code).empty(); }
    /// False for a code that is not one of ours.
    bool SetValue(std::string_view code, std::string text);

    std::string en;
    std::string de;
    std::string es;
    std::string fr;
    std::string it;
    std::string ja;
    std::string ko;
    std::string zh_hans;
    std::string pt_br;
    std::string zh_hant;
};

/// The languages that a room is translated into. English has no flag: every room is in English.
class LanguageSupportMessage : public ProtobufMessage {
    RECORD(LanguageSupportMessage);

    bool Supports(std::string_view code) const;

    bool de = false;
    bool es = false;
    bool fr = false;
    bool it = false;
    bool ja = false;
    bool ko = false;
    bool zh_hans = false;
    bool pt_br = false;
    bool zh_hant = false;
};

} // namespace velmora
