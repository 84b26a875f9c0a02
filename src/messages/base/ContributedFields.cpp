/*
 * Keeps the list of fields that other source files add to a record, and each record's values for
 * them. Add hands out a slot, Seal closes the list when the record's table is built, and Get uses
 * the slot to find or create a value. Slots stay valid because contributions are only appended.
 */
#include "messages/base/ContributedFields.h"

#include <stdexcept>
#include <string>

namespace velmora {

int FieldContributions::Add(Contribution contribution) {
    if (_sealed) {
        throw std::logic_error(std::string(contribution.name) + " is added to " + std::string(_owner) +
                               " after its table was built");
    }
    // Number and name must each be unique, so a clash in either one throws.
    for (const Contribution& added : _contributions) {
        if (added.number == contribution.number || added.name == contribution.name) {
            throw std::logic_error(std::string(_owner) + " is given " + std::string(contribution.name) + " (" +
                                   std::to_string(contribution.number) + ") twice");
        }
    }
    _contributions.push_back(std::move(contribution));
    // The slot is the index in the list: the first contribution gets 0, the second 1.
    return static_cast<int>(_contributions.size()) - 1;
}

const std::vector<FieldContributions::Contribution>& FieldContributions::Seal() {
    _sealed = true;
    return _contributions;
}

ContributedFields::ContributedFields(const ContributedFields& other) : _from(other._from) {
    for (size_t slot = 0; slot < other._values.size(); ++slot) {
        // A null slot was never used in the source, so it stays unmade here and will begin at its
        // starting value.
        if (other._values[slot]) {
            _from->At(static_cast<int>(slot)).type->Assign(Get(static_cast<int>(slot)), other._values[slot]);
        }
    }
}

ContributedFields::~ContributedFields() {
    for (size_t slot = 0; slot < _values.size(); ++slot) {
        if (_values[slot]) {
            // The values are held as void pointers, so only the contribution knows the type to
            // delete.
            _from->At(static_cast<int>(slot)).destroy(_values[slot]);
        }
    }
}

void* ContributedFields::Get(int slot) const {
    // Looked up first, so an unknown slot throws before the vector grows.
    const FieldContributions::Contribution& contribution = _from->At(slot);
    if (_values.size() <= static_cast<size_t>(slot)) {
        // Grows only as far as needed: a first use of slot 4 gives five entries, of which 0 to 3
        // remain null.
        _values.resize(static_cast<size_t>(slot) + 1, nullptr);
    }
    void*& value = _values[static_cast<size_t>(slot)];
    if (!value) {
        value = contribution.make();
    }
    return value;
}

} // namespace velmora
