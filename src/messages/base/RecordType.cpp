/*
 * Builds a record class's field table and answers lookups in it. The constructor lets the describe
 * callback add, inherit and configure fields, then sorts them by number and indexes them. The
 * order matters: the index holds pointers into _fields, so the table must not grow or be reordered
 * afterwards.
 */
#include "messages/base/RecordType.h"

#include "messages/base/ContributedFields.h"
#include "messages/base/Values.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

MetaFieldInfo& MetaFieldInfo::Packed() {
    if (_type->kind != ValueKind::List || !_type->As<CollectionType>().Element().IsNumber()) {
        throw std::logic_error("Only a list of numbers can be packed: " + std::string(_name));
    }
    _packed = true;
    return *this;
}

MetaFieldInfo& MetaFieldInfo::Default(int64_t value) {
    _default = value;
    return *this;
}

MetaFieldInfo& MetaFieldInfo::AlwaysWritten() {
    _alwaysWritten = true;
    return *this;
}

MetaFieldInfo& MetaFieldInfo::OverwriteList() {
    _overwriteList = true;
    return *this;
}

MetaFieldInfo& MetaFieldInfo::NotCompared() {
    _compared = false;
    return *this;
}

MetaFieldInfo& MetaFieldInfo::ServerDefault(int64_t value) {
    _serverDefault = value;
    return *this;
}

// A contributed field has no member in the record class, so its value is found by slot in the
// record's own ContributedFields.
void* MetaFieldInfo::GetContributed(Record& record) const {
    ContributedFields* values = record.Contributed();
    if (!values) {
        throw std::logic_error("The field " + std::string(_name) + " is contributed to a record that takes none");
    }
    return values->Get(_slot);
}

bool MetaFieldInfo::IsUnset(const Record& record) const {
    return values::IsUnset(*_type, GetValue(record), _default);
}

RecordType::RecordType(const char* name, size_t instanceSize, void (*describe)(RecordType& table))
    : _name(name), _instanceSize(instanceSize) {
    describe(*this);
    // Being stable, the sort keeps the table's order among fields that all have number 0.
    std::ranges::stable_sort(_fields, {}, &MetaFieldInfo::Number);
    IndexByNumber();
}

RecordType::~RecordType() = default;

MetaFieldInfo& RecordType::Add(const MetaFieldInfo& field) {
    // The reference is for chaining options at once; the next Add may move the fields and leave it
    // dangling.
    return _fields.emplace_back(field);
}

void RecordType::Inherit(const RecordType& base) {
    _fields.insert(_fields.end(), base._fields.begin(), base._fields.end());
}

void RecordType::AddContributions(FieldContributions& contributions) {
    const auto& all = contributions.Seal();
    for (int slot = 0; slot < static_cast<int>(all.size()); ++slot) {
        const FieldContributions::Contribution& contribution = all[static_cast<size_t>(slot)];
        // The slot is the position in the sealed list, so that order must stay fixed for
        // GetContributed to find the right value.
        MetaFieldInfo& field = Add(MetaFieldInfo(contribution.number, contribution.name, *contribution.type, slot));
        if (contribution.options) {
            contribution.options(field);
        }
    }
}

void RecordType::CompareByValue() {
    _comparesByValue = true;
}

const MetaFieldInfo* RecordType::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &MetaFieldInfo::GetFieldName);
    return found == _fields.end() ? nullptr : &*found;
}

void RecordType::IndexByNumber() {
    for (const MetaFieldInfo& field : _fields) {
        if (field.Number() == 0) {
            continue;
        }
        // A number that is already indexed belongs to an earlier field, possibly an inherited or
        // contributed one.
        if (Find(field.Number())) {
            throw std::logic_error(std::string(_name) + " uses field number " + std::to_string(field.Number()) +
                                   " twice");
        }
        // Ascending order means that this only grows the index. Numbers 1 and 3 give four entries,
        // with null at 0 and 2.
        _byNumber.resize(field.Number() + 1);
        _byNumber.back() = &field;
    }
}

} // namespace velmora
