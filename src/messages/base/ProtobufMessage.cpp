/*
 * Saves, loads, compares and patches messages by way of their field tables, leaving the byte
 * format to wire and the .proto text to schema. A patch passes from TryPatch, which insists on the
 * same class, to Patch, which pairs fields by number, and on to PatchField, which calls Patch
 * again for nested messages.
 */
#include "messages/base/ProtobufMessage.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "messages/base/Schema.h"
#include "messages/base/Values.h"
#include "messages/base/Wire.h"

namespace velmora {
namespace {

void PatchList(const MetaFieldInfo& field, void* local, const void* patch) {
    const auto& list = field.GetFieldType().As<CollectionType>();
    // Elements are paired by position, so lists of different lengths cannot be patched and the
    // local one stays as it is.
    if (list.Count(local) != list.Count(patch)) {
        Log::Warning("Invalid patched collection for field {0}", field.GetFieldName());
        return;
    }
    std::vector<void*> targets;
    list.ForEach(local, [&](void*, void* element) { targets.push_back(element); });

    const ValueType& elementType = list.Element();
    auto target = targets.begin();
    list.ForEach(patch, [&](void*, void* element) {
        // A zero in a list of numbers is a real value and is copied, while an unset element keeps
        // the local one: texts "a", "b" patched with "", "c" become "a", "c".
        if (elementType.IsNumber() || !values::IsUnset(elementType, element)) {
            elementType.Assign(*target, element);
        }
        ++target;
    });
}

} // namespace

Bytes ProtobufMessage::Serialize() const {
    return wire::Write(*this);
}

void ProtobufMessage::Deserialize(ByteView bytes) {
    wire::Read(bytes, *this);
}

void ProtobufMessage::TryPatch(const Ptr<ProtobufMessage>& patchMessage) {
    if (!patchMessage) {
        return;
    }
    // Comparing addresses works because a class has a single RecordType.
    if (&patchMessage->MetaType() != &MetaType()) {
        Log::Warning("Invalid Patch Type: {0}.", patchMessage->GetSerializationKey());
        return;
    }
    Patch(*patchMessage);
}

std::string ProtobufMessage::GetSerializationKey() const {
    return schema::FullName(MetaType());
}

int ProtobufMessage::GetFieldCount() const {
    return int(MetaType().Fields().size());
}

const MetaFieldInfo& ProtobufMessage::GetFieldInfo(int index) const {
    return MetaType().Fields().at(index);
}

bool ProtobufMessage::Equals(const ProtobufMessage& other) const {
    return this == &other ||
           (MetaType().ComparesByValue() && values::FieldsEqual(*this, other, values::Comparison::Declared));
}

int32_t ProtobufMessage::GetHashCode() const {
    // Must agree with Equals, or MessageMap would miss equal keys. By identity, the address is
    // divided by the alignment to drop low bits that carry little information.
    return MetaType().ComparesByValue() ? values::HashFields(*this)
                                        : int32_t(reinterpret_cast<uintptr_t>(this) / alignof(std::max_align_t));
}

bool ProtobufMessage::HasSameFields(const ProtobufMessage& other) const {
    return values::FieldsEqual(*this, other, values::Comparison::Structural);
}

void ProtobufMessage::Patch(const ProtobufMessage& patchMessage) {
    // A nested patch may be of a base or a derived class, which has only some of the same members.
    for (const MetaFieldInfo& field : MetaType().Fields()) {
        const MetaFieldInfo* source = patchMessage.MetaType().Find(field.Number());
        // The types must be identical because the value is passed on as an untyped pointer.
        if (source && &source->GetFieldType() == &field.GetFieldType() && !source->IsUnset(patchMessage)) {
            PatchField(field, source->GetValue(patchMessage));
        }
    }
}

void ProtobufMessage::PatchField(const MetaFieldInfo& field, const void* patch) {
    const ValueType& type = field.GetFieldType();
    void* local = field.GetValue(*this);
    if (type.kind == ValueKind::Record && !field.IsUnset(*this)) {
        const auto& pointer = type.As<RecordPtrType>();
        // Neither pointer is null, as both fields are known to be set. The cast requires nested
        // records in a message to be messages themselves.
        static_cast<ProtobufMessage*>(pointer.Get(local))->Patch(*static_cast<ProtobufMessage*>(pointer.Get(patch)));
    } else if (type.kind == ValueKind::List && !field.IsUnset(*this)) {
        PatchList(field, local, patch);
    } else {
        field.SetValue(*this, patch);
    }
}

std::string ProtobufMessage::SchemaOf(const RecordType& type) {
    return schema::Text(type);
}

bool ProtobufMessage::ReadFile(const std::filesystem::path& fileName) {
    if (!Files::Exists(fileName)) {
        return false;
    }
    const std::optional<Bytes> bytes = Files::Read(fileName);
    // A missing file is an ordinary false; one that exists but cannot be read throws.
    if (!bytes) {
        throw std::runtime_error("Cannot read " + fileName.string());
    }
    Deserialize(*bytes);
    return true;
}

} // namespace velmora
