#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/OrderedMap.h"
#include "messages/base/Record.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

class MetaFieldInfo;

/// Thrown for bytes that are not a valid message of the class that reads them.
class ProtobufError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The base of every record that is stored or exchanged as protobuf. docs/messages.md shows how to add one.
/// A message is used by one thread at a time; different messages may be read and written on different threads.
class ProtobufMessage : public Record {
public:
    Bytes Serialize() const;

    /// Reads into this message: numbers and texts replace, nested messages merge, lists are extended.
    void Deserialize(ByteView bytes);

    template <class T>
    static Ptr<T> Deserialize(ByteView bytes) {
        return Merge(bytes, New<T>());
    }

    /// Null when there is no such file.
    template <class T>
    static Ptr<T> DeserializeFromFile(const std::filesystem::path& fileName) {
        Ptr<T> message = New<T>();
        return message->ReadFile(fileName) ? message : nullptr;
    }

    template <class T>
    static Ptr<T> Merge(ByteView bytes, Ptr<T> instance) {
        instance->ProtobufMessage::Deserialize(bytes);
        return instance;
    }

    /// The .proto text of T and of everything it holds.
    template <class T>
    static std::string GetSchema() {
        return SchemaOf(T::GetMetaType());
    }

    /// What saving and loading would give: members that are not fields get their starting values.
    template <class T>
    Ptr<T> DeepClone() const {
        return Deserialize<T>(Serialize());
    }

    /// Takes over every field that the patch sets, sharing the patch's nested messages where this one has none.
    void TryPatch(const Ptr<ProtobufMessage>& patchMessage);

    std::string GetSerializationKey() const;
    int GetFieldCount() const;
    const MetaFieldInfo& GetFieldInfo(int index) const;

    /// By identity, unless the class's table says COMPARE_BY_VALUE or the class overrides both.
    virtual bool Equals(const ProtobufMessage& other) const;
    virtual int32_t GetHashCode() const;

    /// Whether the two are of one class and agree in every declared field at any depth, in order, whatever Equals says.
    bool HasSameFields(const ProtobufMessage& other) const;

    /// Called around each write and each read of this message, nested ones included.
    virtual void BeforeProtbufSerialize() {}
    virtual void AfterProtobufDeserialize() {}

    /// Where the fields that the class does not declare are kept; null in a class that drops them.
    virtual Bytes* Extension() { return nullptr; }

protected:
    virtual void Patch(const ProtobufMessage& patchMessage);

private:
    static std::string SchemaOf(const RecordType& type);
    bool ReadFile(const std::filesystem::path& fileName);
    void PatchField(const MetaFieldInfo& field, const void* patch);
};

/// A message that keeps the fields its class does not declare, so that a newer peer's data survives a load and a save.
class ExtensibleProtobufMessage : public ProtobufMessage {
public:
    Bytes* Extension() final { return &extension; }

private:
    Bytes extension;
};

/// Hash and equality for a key that may be a message: a message answers for itself.
struct MessageKeyHash {
    template <class Key>
    size_t operator()(const Key& key) const {
        if constexpr (requires { key->GetHashCode(); }) {
            return key ? uint32_t(key->GetHashCode()) : 0;
        } else {
            return std::hash<Key>()(key);
        }
    }
};

struct MessageKeyEqual {
    template <class Key>
    bool operator()(const Key& left, const Key& right) const {
        if constexpr (requires { left->Equals(*right); }) {
            return left == right || (left && right && left->Equals(*right));
        } else {
            return left == right;
        }
    }
};

/// A map whose keys are messages, compared by their Equals: MessageMap<Ptr<RecipeItemMessage>, int>.
template <class Key, class Value>
using MessageMap = OrderedMap<Key, Value, MessageKeyHash, MessageKeyEqual>;

} // namespace velmora
