#pragma once

#include "engine/core/Bytes.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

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
    /// A list of plain values as one block.
    template <class T>
    void WriteList(const std::vector<T>& items) {
        WriteBytes({reinterpret_cast<const uint8_t*>(items.data()), items.size() * sizeof(T)});
    }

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
    /// What WriteList wrote; `what` names the content in the error of a block that holds no whole number of values.
    template <class T>
    std::vector<T> ReadList(std::string_view what) {
        const ByteView block = ReadBytes();
        if (block.size() % sizeof(T) != 0) {
            throw std::out_of_range("A packed " + std::string(what) + " is damaged");
        }
        std::vector<T> items(block.size() / sizeof(T));
        if (!items.empty()) {
            std::memcpy(items.data(), block.data(), block.size());
        }
        return items;
    }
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
