#pragma once

#include "engine/core/Format.h"

namespace velmora {

/// The numbered values and the notes of an analytics event. Empty texts and `nullptr` leave their place unset.
///
///     ClientEventData(level, nullptr, won).Set(30, version).SetNotes(details)
class ClientEventData {
public:
    static constexpr int kMaxValues = 60;

    template <class... Values>
    explicit ClientEventData(const Values&... values) : _values{FormatArg(values).ToString()...} {
        static_assert(sizeof...(Values) <= kMaxValues);
    }

    static ClientEventData FromList(std::vector<std::string> values);

    /// Sets the value "d" + `number`, from 1 to 60.
    ClientEventData& Set(int number, const FormatArg& value);
    ClientEventData& SetNotes(std::string notes);

    const std::vector<std::string>& Values() const { return _values; }
    const std::string& Notes() const { return _notes; }

private:
    std::vector<std::string> _values;
    std::string _notes;
};

} // namespace velmora
