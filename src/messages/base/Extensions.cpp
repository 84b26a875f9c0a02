/*
 * Reads and appends length-delimited fields in the raw bytes that a message keeps for fields its
 * class does not declare. Blocks scans those bytes and copies out the matching entries; Add
 * serialises a nested message and puts it at the end, so entries are read back in the order they
 * were added.
 */
#include "messages/base/Extensions.h"

#include "engine/core/Format.h"
#include "messages/base/RecordType.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include <stdexcept>

namespace velmora::Extensions {

std::vector<Bytes> Blocks(ProtobufMessage& message, uint32_t number) {
    std::vector<Bytes> blocks;
    const Bytes* extension = message.Extension();
    // A class without an extension simply has no entries to read, whereas Add throws for it.
    if (!extension || extension->empty()) {
        return blocks;
    }
    try {
        protozero::pbf_reader reader(reinterpret_cast<const char*>(extension->data()), extension->size());
        while (reader.next()) {
            // The same number with another wire type is not a nested message. The field must still
            // be skipped, or the reader would not stand at the next one.
            if (reader.tag() != number || reader.wire_type() != protozero::pbf_wire_type::length_delimited) {
                reader.skip();
                continue;
            }
            const protozero::data_view view = reader.get_view();
            // The view points into the extension's buffer, so the bytes are copied to outlive
            // later changes to it.
            blocks.emplace_back(view.data(), view.data() + view.size());
        }
    } catch (const protozero::exception& error) {
        throw ProtobufError(error.what());
    }
    return blocks;
}

void Add(ProtobufMessage& message, uint32_t number, const ProtobufMessage& nested) {
    Bytes* extension = message.Extension();
    if (!extension) {
        throw std::logic_error(Concat(message.GetSerializationKey(), " keeps no fields it does not declare"));
    }
    // A declared number belongs to the class's table, so it must not also be stored in the
    // extension.
    if (std::ranges::any_of(message.MetaType().Fields(),
                            [number](const MetaFieldInfo& field) { return field.Number() == int(number); })) {
        throw std::logic_error(Concat(message.GetSerializationKey(), " declares its own field ", number));
    }
    const Bytes bytes = nested.Serialize();
    std::string encoded;
    protozero::pbf_writer writer(encoded);
    // Writes the tag, the length and then the bytes: two bytes under number 3 become 1A 02
    // followed by those two.
    writer.add_bytes(number, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    extension->insert(extension->end(), encoded.begin(), encoded.end());
}

} // namespace velmora::Extensions
