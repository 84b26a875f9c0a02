#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/PropertyBlock.h"

#include <cstring>
#include <span>
#include <string_view>

namespace velmora {

/// Adds values to a 64-bit FNV-1a hash: what a picture is drawn from, so that two equal prints draw one picture.
class Fingerprint {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T>);
        AddBytes(&value, sizeof(T));
    }
    template <typename T>
    void AddAll(std::span<const T> values) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T>);
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }
    /// The same as `Add`, eight bytes at a step: for the many vertices of a picture, each frame.
    template <typename T>
    void AddQuickly(const T& value) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T>);
        constexpr uint64_t kPrime = 1099511628211ull;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        size_t at = 0;
        for (; at + sizeof(uint64_t) <= sizeof(T); at += sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, bytes + at, sizeof word);
            _hash = (_hash ^ word) * kPrime;
        }
        AddBytes(bytes + at, sizeof(T) - at);
    }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    void AddBlock(const PropertyBlock* block);
    /// What a batch draws with and how, its geometry apart but for a mesh's, which it names with its revision.
    void AddLook(const DrawList::Batch& batch);
    /// The same, with its texture named but not the pixels that it holds now.
    void AddLookApartFromPixels(const DrawList::Batch& batch);
    uint64_t Value() const { return _hash; }

private:
    void AddValue(float value) { Add(value); }
    void AddValue(const Vec4& value) { Add(value); }
    void AddValue(const Mat4& value) { Add(value); }
    template <typename T>
    void AddValue(const Ptr<T>& value) {
        Add(value.Get());
    }

    void AddBytes(const void* data, size_t size) {
        constexpr uint64_t kPrime = 1099511628211ull;
        for (const auto byte : std::span(static_cast<const uint8_t*>(data), size)) {
            _hash = (_hash ^ byte) * kPrime;
        }
    }

    uint64_t _hash = 14695981039346656037ull;
};

} // namespace velmora
