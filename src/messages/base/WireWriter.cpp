/*
 * Encodes a message, and whatever is nested in it, as protobuf wire bytes, led by the field table
 * that the message's type supplies. WriteMessage walks that table, WriteField picks an encoding by
 * kind, and nested messages, pairs and maps come back through the same two methods. All output
 * lands in one growing buffer, in which _size marks the end of what has been written. A nested
 * block is opened before its length is known, and the length is filled in on closing. Finish gives
 * the buffer away, so a Writer serves for one result.
 */
#include "messages/base/Values.h"
#include "messages/base/Wire.h"

#include <protozero/varint.hpp>

#include <bit>

namespace velmora::wire {
namespace {

using protozero::pbf_wire_type;

// A varint carries seven bits of the value in each byte, so 127 is the last length that fits the
// single byte kept by OpenBlock.
constexpr size_t kLargestOneByteVarint = 0x7F;

static_assert(std::endian::native == std::endian::little, "Fixed-width numbers are copied as they lie in memory");

// Protozero's own writer leaves out a nested message that is empty, which here differs from an absent one.
class Writer {
public:
    void WriteMessage(ProtobufMessage& message) {
        // The outermost message counts as level 1, so kMaxDepth levels pass and the next one
        // throws. This also ends the recursion for a message that contains itself.
        if (++_depth > kMaxDepth) {
            throw ProtobufError("The message is nested too deeply to be read back");
        }
        // Has to run before the first field is looked at, because it may change what the fields
        // hold. Each nested message gets its own call when the walk reaches it.
        message.BeforeProtbufSerialize();
        for (const MetaFieldInfo& field : message.MetaType().Fields()) {
            if (!field.IsAlwaysWritten() && field.IsUnset(message)) {
                continue;
            }
            if (field.IsPacked()) {
                WritePacked(field.Number(), field.GetFieldType().As<CollectionType>(), field.GetValue(message));
            } else {
                WriteField(field.Number(), field.GetFieldType(), field.GetValue(message));
            }
        }
        // The extension bytes follow the known fields without a tag or length being added, so they
        // must already be complete encoded fields.
        if (const Bytes* extension = message.Extension(); extension && !extension->empty()) {
            Append(extension->data(), extension->size());
        }
        --_depth;
    }

    Bytes Finish() && {
        // Reserve makes the buffer larger than its content, so the unused tail is cut off here.
        _buffer.resize(_size);
        return std::move(_buffer);
    }

private:
    void WriteField(uint32_t number, const ValueType& type, const void* value) {
        switch (type.kind) {
        case ValueKind::Text: return WriteBlock(number, *static_cast<const std::string*>(value));
        case ValueKind::Bytes: return WriteBlock(number, *static_cast<const Bytes*>(value));
        case ValueKind::Record: return WriteNestedMessage(number, type.As<RecordPtrType>().Get(value));
        case ValueKind::Pair: {
            const auto& pair = type.As<PairType>();
            return WriteEntry(number, pair.FirstType(), pair.First(value), pair.SecondType(), pair.Second(value));
        }
        case ValueKind::List:
        case ValueKind::Set:
        case ValueKind::Map: return WriteCollection(number, type.As<CollectionType>(), value);
        case ValueKind::Json:
        case ValueKind::Optional: throw std::logic_error("A message holds a member that has no wire form");
        // The remaining kinds are numbers, written as a tag and then a run of one.
        default: WriteTag(number, NumberWireType(type.kind)); return WriteNumbers(type.kind, value, 1);
        }
    }

    // An absent element of a collection is written as an empty message, so that the others keep their places.
    void WriteNestedMessage(uint32_t number, Record* message) {
        // The block is opened before the null test, so an absent message still yields its tag and
        // a length of 0.
        const size_t start = OpenBlock(number);
        if (message) {
            WriteMessage(*static_cast<ProtobufMessage*>(message));
        }
        CloseBlock(start);
    }

    void WriteCollection(uint32_t number, const CollectionType& type, const void* collection) {
        const ValueType* keyType = type.Key();
        const ValueType& elementType = type.Element();
        type.ForEach(collection, [&](void* key, void* element) {
            // Only a map has a key type. Every element repeats the field's tag: a list of three
            // strings becomes three blocks with the same number.
            if (keyType) {
                WriteEntry(number, *keyType, key, elementType, element);
            } else {
                WriteField(number, elementType, element);
            }
        });
    }

    void WriteEntry(uint32_t number, const ValueType& keyType, const void* key, const ValueType& valueType,
                    const void* value) {
        const size_t start = OpenBlock(number);
        // Key and value go out even when they hold zero or are empty, as the IsUnset test applies
        // only to the fields of a message.
        WriteField(kEntryKey, keyType, key);
        WriteField(kEntryValue, valueType, value);
        CloseBlock(start);
    }

    // One tag and one length cover all the numbers, which Data must therefore supply as one
    // contiguous run.
    void WritePacked(uint32_t number, const CollectionType& type, const void* list) {
        const size_t start = OpenBlock(number);
        WriteNumbers(type.Element().kind, type.Data(list), type.Count(list));
        CloseBlock(start);
    }

    void WriteNumbers(ValueKind kind, const void* numbers, size_t count) {
        values::WithNumberType(kind, [&]<class T>(T) {
            if constexpr (std::is_floating_point_v<T>) {
                // Floating-point numbers have a fixed width on the wire, so the whole run is
                // copied in one go.
                Append(numbers, count * sizeof(T));
            } else {
                // Room for the worst case is made up front, since growing the buffer inside the
                // loop would leave `end` pointing into freed memory.
                Reserve(count * protozero::max_varint_length);
                char* end = At(_size);
                for (size_t i = 0; i < count; ++i) {
                    const T number = values::Load<T>(static_cast<const T*>(numbers) + i);
                    // The cast extends the sign, so a negative number takes ten bytes, while 300
                    // takes two.
                    end += protozero::add_varint_to_buffer(end, uint64_t(number));
                }
                _size = end - At(0);
            }
        });
    }

    template <class Block>
    void WriteBlock(uint32_t number, const Block& block) {
        WriteTag(number, pbf_wire_type::length_delimited);
        WriteVarint(block.size());
        Append(block.data(), block.size());
    }

    // Most blocks are short, so one byte is kept for the length and the content moved along when that is too few.
    size_t OpenBlock(uint32_t number) {
        // The zero byte holds the place of the length and is already right for an empty block. The
        // result is an offset and not a pointer, because the buffer may move while the content is
        // written.
        WriteTag(number, pbf_wire_type::length_delimited);
        WriteVarint(0);
        return _size;
    }

    // Blocks must be closed innermost first: the move shifts only bytes from `start` on, so the
    // starts of enclosing blocks stay valid. For a length of 300 the varint needs two bytes, so
    // `extra` is 1, the content moves up by one, and the length fills the bytes at start - 1 and
    // start.
    void CloseBlock(size_t start) {
        const size_t length = _size - start;
        if (length > kLargestOneByteVarint) {
            const size_t extra = protozero::length_of_varint(length) - 1;
            Reserve(extra);
            std::memmove(At(start + extra), At(start), length);
            _size += extra;
        }
        protozero::add_varint_to_buffer(At(start - 1), length);
    }

    void WriteTag(uint32_t number, pbf_wire_type wireType) { WriteVarint(protozero::tag_and_type(number, wireType)); }

    void WriteVarint(uint64_t value) {
        Reserve(protozero::max_varint_length);
        _size += protozero::add_varint_to_buffer(At(_size), value);
    }

    void Append(const void* data, size_t size) {
        // An empty block may come with a null pointer, which memcpy must not be given even for a
        // size of 0.
        if (size == 0) {
            return;
        }
        Reserve(size);
        std::memcpy(At(_size), data, size);
        _size += size;
    }

    void Reserve(size_t size) {
        if (_size + size > _buffer.size()) {
            // Doubling keeps the number of reallocations low over many small writes. Any pointer
            // taken from At before this call may be invalid after it.
            _buffer.resize(2 * (_size + size));
        }
    }

    char* At(size_t offset) { return reinterpret_cast<char*>(_buffer.data()) + offset; }

    Bytes _buffer;
    size_t _size = 0;
    int _depth = 0;
};

} // namespace

Bytes Write(const ProtobufMessage& message) {
    Writer writer;
    // The hook that runs before a write only refreshes members that mirror others.
    writer.WriteMessage(const_cast<ProtobufMessage&>(message));
    return std::move(writer).Finish();
}

} // namespace velmora::wire
