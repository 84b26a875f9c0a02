#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace velmora {

class KorrinRequest;

/// The slot of a match that the player asks for: the tournament, the round, the match of the round and the bracket.
/// A field that is not known is -1, which makes the key invalid.
struct GDTRequestKey {
    int gdtEventId = -1;
    int roundIndex = -1;
    int matchIndex = -1;
    int bracket = -1;

    bool IsValid() const { return gdtEventId >= 0 && roundIndex >= 0 && matchIndex >= 0 && bracket >= 0; }
    /// Adds the four fields as decimal text when the key is valid.
    void AddToForm(KorrinRequest& form) const;
    bool operator==(const GDTRequestKey&) const = default;
};

/// One match: its slot and the backend's id of it.
struct GDTMatchKey {
    int gdtEventId = -1;
    int roundIndex = -1;
    int matchIndex = -1;
    int bracket = -1;
    int matchId = -1;

    bool IsValid() const {
        return gdtEventId >= 0 && roundIndex >= 0 && matchIndex >= 0 && bracket >= 0 && matchId >= 0;
    }
    /// Adds the five fields, each name after the prefix, when the key is valid.
    void AddToForm(KorrinRequest& form, const std::string& prefix = {}) const;
    bool operator==(const GDTMatchKey&) const = default;
};

} // namespace velmora

template <>
struct std::hash<velmora::GDTRequestKey> {
    size_t operator()(const velmora::GDTRequestKey& key) const noexcept {
        size_t h = 17;
        for (const int field : {key.gdtEventId, key.roundIndex, key.matchIndex, key.bracket}) {
            h = h * 31 + std::hash<int>()(field);
        }
        return h;
    }
};

template <>
struct std::hash<velmora::GDTMatchKey> {
    size_t operator()(const velmora::GDTMatchKey& key) const noexcept {
        size_t h = 17;
        for (const int field : {key.gdtEventId, key.roundIndex, key.matchIndex, key.bracket, key.matchId}) {
            h = h * 31 + std::hash<int>()(field);
        }
        return h;
    }
};
