#include "messages/base/Values.h"
#include "messages/base/Wire.h"

#include <protozero/pbf_reader.hpp>

#include <algorithm>

namespace velmora::wire {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;

// Kept out of line, so that the check each field makes stays a compare and a branch.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowWrongWireType(const pbf_reader& input) {
    throw ProtobufError("Field " + std::to_string(input.tag()) + " has the wrong wire type");
}

void Expect(const pbf_reader& input, pbf_wire_type wireType) {
    if (input.wire_type() != wireType) {
        ThrowWrongWireType(input);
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

// A text is built whole and moved in, which is cheaper than assigning into the short blank that a new entry starts
// with. A member that already has room for a longer text, such as the guid of a new event, keeps its buffer.
void AssignText(protozero::data_view text, std::string& target) {
    static const size_t kShortText = std::string().capacity();
    if (text.size() > kShortText && text.size() <= target.capacity()) {
        target.assign(text.data(), text.size());
    } else {
        target = std::string(text.data(), text.size());
    }
}

constexpr int kMostLookAheads = 4;

bool EndsVarint(char byte) {
    return (byte & 0x80) == 0;
}

// The length of the varint at `position`, or 0 where none ends within `end` and the longest that a varint may be.
size_t VarintLength(const char* position, const char* end) {
    if (position != end && EndsVarint(*position)) {
        return 1;
    }
    const size_t most = std::min<size_t>(end - position, protozero::max_varint_length);
    for (size_t i = 0; i < most; ++i) {
        if (EndsVarint(position[i])) {
            return i + 1;
        }
    }
    return 0;
}

// Takes, without reading it, the block at `position` that starts with the one-byte tag given, and moves past it.
// False, moving nothing, where the bytes there are anything else.
bool TakeTaggedBlock(const char*& position, const char* end, uint8_t tag, protozero::data_view& block) {
    if (position == end || uint8_t(*position) != tag) {
        return false;
    }
    const char* start = position + 1;
    if (VarintLength(start, end) == 0) {
        return false;
    }
    const uint32_t length = uint32_t(protozero::decode_varint(&start, end));
    if (size_t(end - start) < length) {
        return false;
    }
    block = protozero::data_view(start, length);
    position = start + length;
    return true;
}

// The same for the field `number` of an entry, of the wire type that `type` is written with. False also where `type`
// is a kind that a field of its own cannot hold.
bool TakeField(const char*& position, const char* end, uint32_t number, const ValueType& type,
               protozero::data_view& payload) {
    if (!type.IsNumber()) {
        const bool single =
            type.kind == ValueKind::Text || type.kind == ValueKind::Bytes || type.kind == ValueKind::Record;
        return single &&
               TakeTaggedBlock(position, end, uint8_t(protozero::tag_and_type(number, pbf_wire_type::length_delimited)),
                               payload);
    }
    const pbf_wire_type wireType = NumberWireType(type.kind);
    if (position == end || uint8_t(*position) != protozero::tag_and_type(number, wireType)) {
        return false;
    }
    const char* start = position + 1;
    size_t length = wireType == pbf_wire_type::fixed32   ? sizeof(uint32_t)
                    : wireType == pbf_wire_type::fixed64 ? sizeof(uint64_t)
                                                         : VarintLength(start, end);
    if (length == 0 || size_t(end - start) < length) {
        return false;
    }
    payload = protozero::data_view(start, length);
    position = start + length;
    return true;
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
            const ValueType& type = field->GetFieldType();
            // Taken first, as reading the field clears it in a build that keeps protozero's assertions.
            const uint32_t tag = input.tag_and_type();
            ReadField(input, type, field->GetValue(message));
            if (type.kind == ValueKind::Map && type.As<CollectionType>().MapsTextToText()) {
                ReadFollowingTextEntries(input, tag, type.As<CollectionType>(), field->GetValue(message));
            }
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
        case ValueKind::Text: return AssignText(TakeBlock(input), *static_cast<std::string*>(value));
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
            if (!kFixedWidth && count == block.size()) {
                // Small numbers, a byte each, as most counts and choices are.
                for (size_t i = 0; i < count; ++i) {
                    values::Store(numbers + i, T(uint8_t(position[i])));
                }
                position = end;
                return;
            }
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
        const protozero::data_view block = TakeBlock(input);
        if (ReadEntryInOrder(block, keyType, key, valueType, value)) {
            return;
        }
        pbf_reader entry(block);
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

    // The entries of a map of texts follow one another, as they were written. Those are read here straight from the
    // bytes, up to the first field that is anything else, where the walk of the message goes on.
    void ReadFollowingTextEntries(pbf_reader& input, uint32_t tag, const CollectionType& type, void* map) {
        constexpr uint32_t kLongestOneByteTag = 0x7F;
        if (tag > kLongestOneByteTag) {
            return;
        }
        const char* position = input.data().data();
        const char* const end = position + input.data().size();
        constexpr auto kKeyTag = uint8_t(protozero::tag_and_type(kEntryKey, pbf_wire_type::length_delimited));
        constexpr auto kValueTag = uint8_t(protozero::tag_and_type(kEntryValue, pbf_wire_type::length_delimited));
        const char* next = position;
        protozero::data_view entry;
        while (TakeTaggedBlock(next, end, uint8_t(tag), entry)) {
            const char* at = entry.data();
            const char* const entryEnd = at + entry.size();
            protozero::data_view key;
            protozero::data_view value;
            if (!TakeTaggedBlock(at, entryEnd, kKeyTag, key) || !TakeTaggedBlock(at, entryEnd, kValueTag, value) ||
                at != entryEnd) {
                break;
            }
            Spend(type.entrySize);
            type.AddTexts(map, std::string_view(key.data(), key.size()), std::string_view(value.data(), value.size()));
            position = next;
        }
        input = pbf_reader(protozero::data_view(position, size_t(end - position)));
    }

    // Almost every entry is as this program writes it: its key and then its value, once each. Such an entry is
    // found whole before anything is read, and then read straight from its bytes; any other takes the general walk,
    // which also raises the errors.
    bool ReadEntryInOrder(protozero::data_view block, const ValueType& keyType, void* key, const ValueType& valueType,
                          void* value) {
        const char* position = block.data();
        const char* const end = position + block.size();
        protozero::data_view keyBytes;
        if (!TakeField(position, end, kEntryKey, keyType, keyBytes)) {
            return false;
        }
        if (valueType.kind == ValueKind::List && valueType.As<CollectionType>().Element().IsNumber()) {
            return ReadNumbersInOrder(position, end, keyBytes, keyType, key, valueType.As<CollectionType>(), value);
        }
        protozero::data_view valueBytes;
        if (!TakeField(position, end, kEntryValue, valueType, valueBytes) || position != end) {
            return false;
        }
        ReadPayload(keyBytes, keyType, key);
        ReadPayload(valueBytes, valueType, value);
        return true;
    }

    // The rest of an entry whose value is a list of numbers, written one field a number: counted first, so that the
    // list grows once.
    bool ReadNumbersInOrder(const char* position, const char* end, protozero::data_view keyBytes,
                            const ValueType& keyType, void* key, const CollectionType& list, void* value) {
        const ValueType& element = list.Element();
        protozero::data_view number;
        size_t count = 0;
        for (const char* scan = position; scan != end; ++count) {
            if (!TakeField(scan, end, kEntryValue, element, number)) {
                return false;
            }
        }
        ReadPayload(keyBytes, keyType, key);
        Spend(count * list.entrySize);
        const size_t oldCount = list.Count(value);
        auto* numbers = static_cast<char*>(list.Extend(value, count)) + oldCount * list.entrySize;
        for (size_t i = 0; i < count; ++i) {
            TakeField(position, end, kEntryValue, element, number);
            ReadPayload(number, element, numbers + i * list.entrySize);
        }
        return true;
    }

    // Reads what TakeField found, as ReadField would.
    void ReadPayload(protozero::data_view payload, const ValueType& type, void* value) {
        switch (type.kind) {
        case ValueKind::Text: return AssignText(payload, *static_cast<std::string*>(value));
        case ValueKind::Bytes:
            return static_cast<Bytes*>(value)->assign(payload.data(), payload.data() + payload.size());
        case ValueKind::Record:
            return ReadMessage(pbf_reader(payload),
                               static_cast<ProtobufMessage&>(type.As<RecordPtrType>().GetOrCreate(value)));
        default:
            values::WithNumberType(type.kind, [&]<class T>(T) {
                if constexpr (std::is_floating_point_v<T>) {
                    values::Store(value, values::Load<T>(payload.data()));
                } else {
                    const char* position = payload.data();
                    values::Store(value, T(protozero::decode_varint(&position, position + payload.size())));
                }
            });
        }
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
