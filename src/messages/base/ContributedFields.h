#pragma once

#include "messages/base/ValueType.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora {

class MetaFieldInfo;

/// The fields that the folders which use a record add to its table from their own source files, so that the record's
/// header names none of them: the player's save holds each feature's record this way. A contributed field is a line of
/// the record's table like any other (its wire form, JSON, clone, merge and patch, in field-number order), so a file
/// written before a field moved out of the record's header reads and writes to the same bytes.
///
/// The record keeps a `ContributedFields` member, answers for it from `Record::Contributed()`, and names its list of
/// contributions in its table with `table.AddContributions(list)`. A folder declares its field with
/// `ContributedField<T>`, a constant of namespace scope in its own source file, and reads it with `Of(record)`.
class FieldContributions {
public:
    struct Contribution {
        int number = 0;
        std::string_view name;
        const ValueType* type = nullptr;
        std::function<void*()> make;
        void (*destroy)(void*) = nullptr;
        /// The table's options for the field (`Default`, `AlwaysWritten`...), when it has any.
        void (*options)(MetaFieldInfo&) = nullptr;
    };

    /// `owner` names the record in the messages that a late or doubled contribution throws.
    explicit FieldContributions(std::string_view owner) : _owner(owner) {}

    /// Its slot. Throws once the record's table has been built, as a field added then would be missed by it.
    int Add(Contribution contribution);
    /// Called as the record's table is built; no field may be added after it.
    const std::vector<Contribution>& Seal();
    const Contribution& At(int slot) const { return _contributions.at(static_cast<size_t>(slot)); }
    int Count() const { return static_cast<int>(_contributions.size()); }

private:
    std::string_view _owner;
    std::vector<Contribution> _contributions;
    bool _sealed = false;
};

/// A record as itself; a record whose header a file does not include declares its own, as the player's save does.
inline Record& AsRecord(Record& record) {
    return record;
}
inline const Record& AsRecord(const Record& record) {
    return record;
}

template <class>
inline constexpr bool kIsPtr = false;
template <class U>
inline constexpr bool kIsPtr<Ptr<U>> = true;

/// The values of one record's contributed fields, each made at its first use with its contribution's starting value.
class ContributedFields {
public:
    explicit ContributedFields(const FieldContributions& from) : _from(&from) {}
    /// As a message's copy does with its own members: numbers and texts copied, nested messages shared.
    ContributedFields(const ContributedFields& other);
    ContributedFields& operator=(const ContributedFields&) = delete;
    ~ContributedFields();

    void* Get(int slot) const;

private:
    const FieldContributions* _from;
    /// Made on first use, also from a const record: a field that is read before it is set reads as its start.
    mutable std::vector<void*> _values;
};

/// One field that a folder adds to a record: `const ContributedField<int> kSavedDay(SaveContributions(), 301,
/// "savedDay");`, then `kSavedDay.Of(user) = 3`. A number that is left out of the wire form at a value other than
/// zero starts there: `ContributedField<int>(list, 302, "version", 1, [](MetaFieldInfo& f) { f.Default(1); })`.
template <class T>
class ContributedField {
public:
    ContributedField(FieldContributions& to, int number, std::string_view name, T start = T(),
                     void (*options)(MetaFieldInfo&) = nullptr)
        : _slot(to.Add({.number = number,
                        .name = name,
                        .type = &ValueTypeOf<T>(),
                        .make = [start = std::move(start)]() -> void* { return new T(start); },
                        .destroy = [](void* value) { delete static_cast<T*>(value); },
                        .options = options})) {}

    T& Of(Record& record) const { return *static_cast<T*>(Values(record).Get(_slot)); }
    const T& Of(const Record& record) const { return *static_cast<const T*>(Values(record).Get(_slot)); }
    /// A record that is named only forward offers its own `AsRecord`, found beside it.
    template <class R>
    T& Of(const Ptr<R>& record) const {
        return Of(AsRecord(*record));
    }
    template <class R>
        requires(!kIsPtr<std::remove_cv_t<R>>)
    T& Of(R& record) const {
        return Of(AsRecord(record));
    }
    template <class R>
        requires(!kIsPtr<R>)
    const T& Of(const R& record) const {
        return Of(AsRecord(record));
    }

private:
    static const ContributedFields& Values(const Record& record);

    int _slot;
};

template <class T>
const ContributedFields& ContributedField<T>::Values(const Record& record) {
    const ContributedFields* values = const_cast<Record&>(record).Contributed();
    if (!values) {
        throw std::logic_error("The record takes no contributed fields");
    }
    return *values;
}

} // namespace velmora
