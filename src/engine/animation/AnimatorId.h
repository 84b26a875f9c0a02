#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace velmora {

/// The hash by which an animator knows a parameter, a state or a tag. The empty name's is 0.
constexpr int HashAnimatorName(std::string_view name) {
    constexpr uint32_t kOffset = 2166136261U;
    constexpr uint32_t kPrime = 16777619U;
    uint32_t hash = kOffset;
    for (const char letter : name) {
        hash = (hash ^ static_cast<uint8_t>(letter)) * kPrime;
    }
    return name.empty() ? 0 : static_cast<int>(hash);
}

/// A parameter, state or tag, given by its name or by its hash.
struct AnimatorId {
    constexpr AnimatorId(int nameHash) : hash(nameHash) {}
    template <std::convertible_to<std::string_view> Text>
    constexpr AnimatorId(const Text& name) : hash(HashAnimatorName(name)) {}

    int hash;
};

/// Where one layer of an animator stands. All zero for a layer that does not exist.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int tagHash = 0;
    /// Of the state's clip, in seconds.
    float length = 0;
    /// The passes made through the clip: 1 at the end of the first. It goes on growing after the end.
    float normalizedTime = 0;
    bool loop = false;

    bool IsName(AnimatorId name) const { return shortNameHash == name.hash; }
    bool IsTag(AnimatorId tag) const { return tagHash == tag.hash; }
};

} // namespace velmora
