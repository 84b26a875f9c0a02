#include "messages/base/Values.h"
#include "messages/base/Wire.h"

#include <protozero/pbf_reader.hpp>

#include <algorithm>

namespace velmora::wire {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;

void Expect(const pbf_reader& input, pbf_wire_type wireType) {
    if (input.wire_type() != wireType) {
        throw ProtobufError("Field " + std::to_string(input.tag()) + " has the wrong wire type");
    }
}

protozero::data_view TakeBlock(pbf_reader& input) {
    Expect(input, pbf_wire_type::length_delimited);
    return input.get_view();
}

void ReadNumber(pbf_reader& input, ValueKind kind, void* value) {
    Expect(input, NumberWireType(kind));
    values::WithNumberType(kind, [&]<class T>(T) {
        if constexpr (std::is_same_v<T, float>) {
            values::Store(value, input.get_float());
        } else if constexpr (std::is_same_v<T, double>) {
            values::Store(value, input.get_double());
        } else {
            values::Store(value, T(input.get_uint64()));
        }
    });
}

constexpr int kMostLookAheads = 4;

bool EndsVarint(char byte) {
    return (byte & 0x80) == 0;
}

class Reader {
public:
    explicit Reader(size_t inputBytes)
        : _budget(std::min(kDecodedBytesAllowance + inputBytes * kDecodedBytesPerInputByte, kMaxDecodedBytes)) {}

    void ReadMessage(pbf_reader input, ProtobufMessage& message) {
        if (++_depth > kMaxDepth) {
            throw ProtobufError("The message is nested too deeply");
        }
        const RecordType& table = message.MetaType();
        Spend(table.InstanceSize());

        // The collections that this message has begun sit above those of the messages that enclose it.
        const auto begunBefore = static_cast<std::ptrdiff_t>(_begun.size());
        int lookAheads = 0;
        for (const char* start = input.data().data(); input.next(); start = input.data().data()) {
            const MetaFieldInfo* field = table.Find(input.tag());
            if (!field) {
                input.skip();
                KeepUnknownField(message, start, input.data().data());
                continue;
            }
            if (IsCollection(field->GetFieldType()) &&
                std::find(_begun.begin() + begunBefore, _begun.end(), field) == _begun.end()) {
                BeginCollection(input, *field, message, lookAheads);
                _begun.push_back(field);
            }
            ReadField(input, field->GetFieldType(), field->GetValue(message));
        }
        _begun.resize(static_cast<size_t>(begunBefore));
        message.AfterProtobufDeserialize();
        --_depth;
    }

private:
    static bool IsCollection(const ValueType& type) {
        return type.kind == ValueKind::List || type.kind == ValueKind::Set || type.kind == ValueKind::Map;
    }

    /// At a collection's first entry in a message: an overwriting list starts empty, and room is made for all the
    /// entries that follow, within what the read may still spend. Each count is a pass over the rest of the message,
    /// so only its first few collections count ahead, and a message made of many can cost little more to read.
    void BeginCollection(const pbf_reader& input, const MetaFieldInfo& field, ProtobufMessage& message,
                         int& lookAheads) const {
        const auto& type = field.GetFieldType().As<CollectionType>();
        void* collection = field.GetValue(message);
        if (field.IsOverwriteList()) {
            type.Clear(collection);
        }
        if ((type.kind == ValueKind::List && type.Element().IsNumber() &&
             input.wire_type() == pbf_wire_type::length_delimited) ||
            ++lookAheads > kMostLookAheads) {
            return;
        }
        pbf_reader ahead = input;
        ahead.skip();
        size_t count = 1;
        while (ahead.next(input.tag())) {
            ahead.skip();
            ++count;
        }
        if (count > 1 && count * type.entrySize <= _budget) {
            type.Reserve(collection, count);
        }
    }

    static void KeepUnknownField(ProtobufMessage& message, const char* start, const char* end) {
        if (Bytes* extension = message.Extension()) {
            extension->insert(extension->end(), start, end);
        }
    }

    void ReadField(pbf_reader& input, const ValueType& type, void* value) {
        switch (type.kind) {
        case ValueKind::Text: {
            const protozero::data_view text = TakeBlock(input);
            static_cast<std::string*>(value)->assign(text.data(), text.size());
            return;
        }
        case ValueKind::Bytes: {
            const protozero::data_view bytes = TakeBlock(input);
            return static_cast<Bytes*>(value)->assign(bytes.data(), bytes.data() + bytes.size());
        }
        case ValueKind::Record: {
            const pbf_reader nested(TakeBlock(input));
            return ReadMessage(nested, static_cast<ProtobufMessage&>(type.As<RecordPtrType>().GetOrCreate(value)));
        }
        case ValueKind::Pair: {
            const auto& pair = type.As<PairType>();
            return ReadEntry(input, pair.FirstType(), pair.First(value), pair.SecondType(), pair.Second(value));
        }
        case ValueKind::List:
        case ValueKind::Set:
        case ValueKind::Map: return ReadIntoCollection(input, type.As<CollectionType>(), value);
        case ValueKind::Json:
        case ValueKind::Optional: throw std::logic_error("A message holds a member that has no wire form");
        default: return ReadNumber(input, type.kind, value);
        }
    }

    void ReadIntoCollection(pbf_reader& input, const CollectionType& type, void* collection) {
        const ValueType* keyType = type.Key();
        const ValueType& elementType = type.Element();
        if (type.kind == ValueKind::List && elementType.IsNumber() &&
            input.wire_type() == pbf_wire_type::length_delimited) {
            return ReadPacked(input.get_view(), type, collection);
        }
        Spend(type.entrySize);
        type.Add(collection, [&](void* key, void* element) {
            if (keyType) {
                ReadEntry(input, *keyType, key, elementType, element);
            } else {
                ReadField(input, elementType, element);
            }
        });
    }

    // Either form of a list of numbers is read, whichever one the table writes.
    void ReadPacked(protozero::data_view block, const CollectionType& type, void* list) {
        const char* position = block.data();
        const char* const end = position + block.size();
        values::WithNumberType(type.Element().kind, [&]<class T>(T) {
            constexpr bool kFixedWidth = std::is_floating_point_v<T>;
            const size_t count = kFixedWidth ? block.size() / sizeof(T) : std::count_if(position, end, EndsVarint);
            const size_t oldCount = type.Count(list);
            Spend(count * sizeof(T));
            T* const numbers = static_cast<T*>(type.Extend(list, count)) + oldCount;
            for (size_t i = 0; i < count; ++i) {
                if constexpr (kFixedWidth) {
                    values::Store(numbers + i, values::Load<T>(std::exchange(position, position + sizeof(T))));
                } else {
                    values::Store(numbers + i, T(protozero::decode_varint(&position, end)));
                }
            }
        });
        if (position != end) {
            throw protozero::end_of_buffer_exception();
        }
    }

    void ReadEntry(pbf_reader& input, const ValueType& keyType, void* key, const ValueType& valueType, void* value) {
        pbf_reader entry(TakeBlock(input));
        while (entry.next()) {
            switch (entry.tag()) {
            case kEntryKey: ReadField(entry, keyType, key); break;
            case kEntryValue: ReadField(entry, valueType, value); break;
            default: entry.skip();
            }
        }
        FillMissingMessage(keyType, key);
        FillMissingMessage(valueType, value);
    }

    // An entry that leaves a message out stands for an empty one, so that no map that was read holds a null.
    void FillMissingMessage(const ValueType& type, void* value) {
        if (type.kind == ValueKind::Record && !type.As<RecordPtrType>().Get(value)) {
            Spend(type.As<RecordPtrType>().GetOrCreate(value).MetaType().InstanceSize());
        }
    }

    void Spend(size_t bytes) {
        if (bytes > _budget) {
            throw ProtobufError("The message needs too much memory");
        }
        _budget -= bytes;
    }

    int _depth = 0;
    size_t _budget;
    std::vector<const MetaFieldInfo*> _begun;
};

} // namespace

void Read(ByteView bytes, ProtobufMessage& message) {
    if (bytes.size() > kMaxInputBytes) {
        throw ProtobufError("The message is too large");
    }
    try {
        Reader(bytes.size())
            .ReadMessage(pbf_reader(reinterpret_cast<const char*>(bytes.data()), bytes.size()), message);
    } catch (const protozero::exception& error) {
        throw ProtobufError("Not a valid " + std::string(message.MetaType().Name()) + ": " + error.what());
    }
}

} // namespace velmora::wire
