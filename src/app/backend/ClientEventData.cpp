/*
 * Fills an event's values by number, counting from 1 where the vector counts from 0.
 */
#include "app/backend/ClientEventData.h"

namespace velmora {

ClientEventData ClientEventData::FromList(std::vector<std::string> values) {
    ClientEventData data;
    data._values = std::move(values);
    return data;
}

ClientEventData& ClientEventData::Set(int number, const FormatArg& value) {
    if (number < 1 || number > kMaxValues) {
        throw std::out_of_range(Concat("A client event has no value d", number));
    }
    const auto index = static_cast<size_t>(number - 1);
    // Grows only as far as needed: setting value 30 on an event with 3 leaves values 4 to 29
    // empty.
    if (index >= _values.size()) {
        _values.resize(index + 1);
    }
    _values[index] = value.ToString();
    return *this;
}

ClientEventData& ClientEventData::SetNotes(std::string notes) {
    _notes = std::move(notes);
    return *this;
}

} // namespace velmora
