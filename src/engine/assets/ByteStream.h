#pragma once

#include "engine/core/Bytes.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace velmora {

/// Writes the plain binary form of packed content: values as they lie in memory, texts after their length.
class ByteWriter {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Write(const T& value) {
        const auto* first = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), first, first + sizeof(T));
    }

    void WriteBytes(ByteView block) {
        Write(static_cast<uint32_t>(block.size()));
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    void WriteText(std::string_view text) { WriteBytes(AsBytes(text)); }

    Bytes bytes;
};

/// Reads what a ByteWriter wrote. Throws std::out_of_range when the bytes end early.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : _rest(bytes) {}

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    ByteView ReadBytes() { return Take(Read<uint32_t>()); }
    std::string_view ReadText() { return AsText(ReadBytes()); }
    bool AtEnd() const { return _rest.empty(); }

private:
    ByteView Take(size_t count) {
        if (count > _rest.size()) {
            throw std::out_of_range("Packed content ends early");
        }
        ByteView taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    ByteView _rest;
};

} // namespace velmora
