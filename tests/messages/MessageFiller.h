/*
 * Walks a record's field table and writes into each field through an untyped pointer, going down
 * into records, collections and pairs. Make() uses a new filler each time, so the running count
 * starts over and the same type is filled with the same values on every call.
 */
#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/base/Values.h"

namespace velmora {

/// Gives every field of a message, at any depth, a value of its own. Numbers use their type's whole width and take
/// both signs, so map keys come in no sorted order.
class MessageFiller {
public:
    template <class T>
    static Ptr<T> Make() {
        Ptr<T> message = New<T>();
        MessageFiller().FillRecord(*message);
        return message;
    }

private:
    static constexpr int kEntries = 2;
    // An odd factor, so different counts give different 64-bit products. Narrower types keep only
    // the low bits.
    static constexpr uint64_t kScramble = 0x9E3779B97F4A7C15;

    void FillRecord(Record& record) {
        const RecordType* table = &record.MetaType();
        // A type that is still being filled further up is skipped, or a record that contains its
        // own kind would never end. The inner one stays as it was created.
        if (std::ranges::count(_open, table) > 0) {
            return;
        }
        _open.push_back(table);
        for (const MetaFieldInfo& field : table->Fields()) {
            Fill(field.GetFieldType(), field.GetValue(record));
        }
        // Lets the message do what it does after being read, now that its fields are set. The cast
        // is unchecked, so every record reached has to be a ProtobufMessage.
        static_cast<ProtobufMessage&>(record).AfterProtobufDeserialize();
        _open.pop_back();
    }

    void Fill(const ValueType& type, void* value) {
        // Counts containers as well as plain values, and counts first, so no value is made from 0.
        ++_count;
        if (type.IsNumber()) {
            FillNumber(type.kind, value);
        } else if (type.IsCollection()) {
            FillCollection(type.As<CollectionType>(), value);
        } else if (type.kind == ValueKind::Text) {
            *static_cast<std::string*>(value) = "tëxt \"" + std::to_string(_count) + "\"\n";
        } else if (type.kind == ValueKind::Bytes) {
            *static_cast<Bytes*>(value) = {0, 0xFF, uint8_t(_count)};
        } else if (type.kind == ValueKind::Record) {
            FillRecord(type.As<RecordPtrType>().GetOrCreate(value));
        } else {
            const auto& pair = type.As<PairType>();
            Fill(pair.FirstType(), pair.First(value));
            Fill(pair.SecondType(), pair.Second(value));
        }
    }

    void FillNumber(ValueKind kind, void* value) const {
        values::WithNumberType(kind, [&]<class T>(T) {
            if constexpr (std::is_floating_point_v<T>) {
                // Tenths give a fraction: a count of 12 becomes 1.2.
                values::Store(value, T(_count) / 10);
            } else {
                values::Store(value, T(_count * kScramble));
            }
        });
    }

    void FillCollection(const CollectionType& type, void* collection) {
        for (int i = 0; i < kEntries; ++i) {
            type.Add(collection, [&](void* key, void* element) {
                // The key is null for a collection that has none.
                if (key) {
                    Fill(*type.Key(), key);
                }
                Fill(type.Element(), element);
            });
        }
    }

    uint64_t _count = 0;
    std::vector<const RecordType*> _open;
};

} // namespace velmora
