/*
 * Stores the elements in a vector whose size is the capacity, with _head as the slot of the oldest
 * and _count as the number in use. Every access by index goes through RawIndex, which checks the
 * range and wraps around the end, so the other methods work in order of age and never with slots.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace velmora {

/// A ring of fixed capacity that keeps the most recent elements. Index 0 is the oldest.
template <typename T>
class CircularBuffer {
public:
    // Holds a position rather than a pointer, so dereferencing end() throws std::out_of_range.
    struct Iterator {
        using value_type = T;
        using difference_type = int;

        const T& operator*() const { return (*buffer)[index]; }
        bool operator==(const Iterator&) const = default;
        Iterator operator++(int) { return {buffer, index++}; }
        Iterator& operator++() {
            ++index;
            return *this;
        }

        const CircularBuffer* buffer = nullptr;
        int index = 0;
    };

    explicit CircularBuffer(int capacity) {
        // A capacity of zero would make RawIndex divide by zero. The slots are all created here,
        // so T needs a default constructor.
        if (capacity < 1) {
            throw std::invalid_argument("capacity");
        }
        _buffer.resize(static_cast<size_t>(capacity));
    }

    int Count() const { return _count; }
    T& operator[](int index) { return _buffer[RawIndex(index)]; }
    const T& operator[](int index) const { return _buffer[RawIndex(index)]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _count}; }

    /// Appends the newest element; a full buffer forgets its oldest.
    void Add(T item) {
        if (static_cast<size_t>(_count) == _buffer.size()) {
            // With capacity 3 and A, B, C in slots 0 to 2, adding D moves _head to 1; index 2 then
            // maps to slot (2 + 1) % 3 = 0, where D replaces A.
            _head = (_head + 1) % _count;
        } else {
            // Raised before the assignment below, which would otherwise fail the range check.
            ++_count;
        }
        (*this)[_count - 1] = std::move(item);
    }

    // The old elements stay alive in their slots until they are overwritten. _head may stay where
    // it is, since indices are relative to it.
    void Clear() { _count = 0; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// Removes the oldest element equal to `item` and closes the gap.
    bool Remove(const T& item) {
        const int found = IndexOf(item);
        if (found < 0) {
            return false;
        }
        // Removing B from A, B, C, D shifts C and D down by one, which keeps the order of age.
        for (int i = found; i < _count - 1; ++i) {
            (*this)[i] = std::move((*this)[i + 1]);
        }
        --_count;
        return true;
    }

private:
    size_t RawIndex(int index) const {
        if (index < 0 || index >= _count) {
            throw std::out_of_range("index");
        }
        return static_cast<size_t>(index + _head) % _buffer.size();
    }

    int IndexOf(const T& item) const {
        for (int i = 0; i < _count; ++i) {
            if ((*this)[i] == item) {
                return i;
            }
        }
        return -1;
    }

    std::vector<T> _buffer;
    int _head = 0;
    int _count = 0;
};

} // namespace velmora
