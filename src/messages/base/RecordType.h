#pragma once

#include "messages/base/ValueType.h"

#include <string_view>
#include <vector>

namespace velmora {

class FieldContributions;

/// One line of a record's table: a member, its name and, in a message, its field number and options.
class MetaFieldInfo {
public:
    template <class T>
    MetaFieldInfo(int number, const char* name, T Record::* member)
        : _number(number), _name(name), _type(&ValueTypeOf<T>()), _member(reinterpret_cast<ErasedMember>(member)) {}
    /// A field that another folder adds to the record, kept in the record's contributed fields at `slot`.
    MetaFieldInfo(int number, std::string_view name, const ValueType& type, int slot)
        : _number(number), _name(name), _type(&type), _slot(slot) {}

    /// A list of numbers that is written as one block.
    MetaFieldInfo& Packed();
    /// A number that is left out at this value, not at zero. The member must start at the same value.
    MetaFieldInfo& Default(int64_t value);
    /// Written even at zero: for a member whose starting value is not zero, and whose zero must survive a save.
    MetaFieldInfo& AlwaysWritten();
    /// A list that reading replaces instead of extending.
    MetaFieldInfo& OverwriteList();
    /// Takes no part in the value equality and hash of its message.
    MetaFieldInfo& NotCompared();
    /// What the server assumes when the field is missing. It documents the format and changes nothing here.
    MetaFieldInfo& ServerDefault(int64_t value);

    int Number() const { return _number; }
    std::string_view GetFieldName() const { return _name; }
    const ValueType& GetFieldType() const { return *_type; }
    int64_t DefaultValue() const { return _default; }
    std::optional<int64_t> ServerDefaultValue() const { return _serverDefault; }
    bool IsPacked() const { return _packed; }
    bool IsAlwaysWritten() const { return _alwaysWritten; }
    bool IsOverwriteList() const { return _overwriteList; }
    bool IsCompared() const { return _compared; }

    /// The member's address, to be used as GetFieldType describes it.
    void* GetValue(Record& record) const { return _slot < 0 ? &(record.*_member) : GetContributed(record); }
    const void* GetValue(const Record& record) const { return GetValue(const_cast<Record&>(record)); }
    void SetValue(Record& record, const void* value) const { _type->Assign(GetValue(record), value); }

    /// Whether the member is absent, empty or at its default number.
    bool IsUnset(const Record& record) const;

private:
    using ErasedMember = char Record::*;

    void* GetContributed(Record& record) const;

    int _number;
    std::string_view _name;
    const ValueType* _type;
    ErasedMember _member = nullptr;
    /// Of a contributed field; -1 for a member of the record's own.
    int _slot = -1;
    int64_t _default = 0;
    std::optional<int64_t> _serverDefault;
    bool _packed = false;
    bool _alwaysWritten = false;
    bool _overwriteList = false;
    bool _compared = true;
};

/// The table of one record class. It is built on first use and never changes, so any thread may read it.
class RecordType {
public:
    RecordType(const char* name, size_t instanceSize, void (*describe)(RecordType& table));
    ~RecordType();

    /// For the table's author. `number` is 0 in a record that has no wire form.
    MetaFieldInfo& Add(const MetaFieldInfo& field);
    void Inherit(const RecordType& base);
    /// Adds every field that other folders contributed to the record; none may be added after.
    void AddContributions(FieldContributions& contributions);
    /// Makes Equals and GetHashCode go by the fields. Without it a message equals only itself.
    void CompareByValue();

    std::string_view Name() const { return _name; }
    size_t InstanceSize() const { return _instanceSize; }
    bool ComparesByValue() const { return _comparesByValue; }
    /// By ascending field number; in the table's order where there are no numbers.
    const std::vector<MetaFieldInfo>& Fields() const { return _fields; }
    const MetaFieldInfo* Find(std::string_view name) const;
    const MetaFieldInfo* Find(uint32_t number) const { return number < _byNumber.size() ? _byNumber[number] : nullptr; }

private:
    void IndexByNumber();

    std::string_view _name;
    size_t _instanceSize;
    bool _comparesByValue = false;
    std::vector<MetaFieldInfo> _fields;
    std::vector<const MetaFieldInfo*> _byNumber;
};

} // namespace velmora
