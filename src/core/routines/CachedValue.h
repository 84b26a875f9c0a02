#pragma once

#include "engine/core/Time.h"

#include <optional>
#include <utility>

namespace velmora {

/// A computed value that stays valid for the frame in which it was stored and `cacheExpiration` frames more.
/// A handle or an optional that is absent is never valid.
template <class T>
class CachedValue {
public:
    CachedValue() = default;
    CachedValue(T defaultValue, int cacheExpiration)
        : _value(defaultValue), _defaultValue(std::move(defaultValue)), _cacheExpiration(cacheExpiration) {
        if constexpr (std::is_scalar_v<T>) {
            _cachedFrameIndex = Time::FrameCount();
        }
    }

    bool Valid() const {
        if constexpr (requires { _value.operator->(); } || std::is_pointer_v<T>) {
            if (!_value) {
                return false;
            }
        }
        return _cachedFrameIndex && *_cachedFrameIndex + _cacheExpiration >= Time::FrameCount();
    }

    /// The default once the value has gone stale.
    const T& Value() const { return Valid() ? _value : _defaultValue; }

    void SetValue(T value) {
        _value = std::move(value);
        _cachedFrameIndex = Time::FrameCount();
    }

    /// The value, computed and stored first unless it is valid.
    template <class Compute>
    const T& GetOrCompute(Compute compute) {
        if (!Valid()) {
            SetValue(compute());
        }
        return _value;
    }

    /// Forgets the value. A number or a flag stays valid, at its default, until it expires.
    void Invalidate() {
        _value = _defaultValue;
        if constexpr (!std::is_scalar_v<T>) {
            _cachedFrameIndex.reset();
        }
    }

private:
    T _value{};
    std::optional<int> _cachedFrameIndex;
    T _defaultValue{};
    int _cacheExpiration = 0;
};

} // namespace velmora
