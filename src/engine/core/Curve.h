#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

#include <vector>

namespace velmora {

NAMED_ENUM(Easing, Linear, Step, In, Out, InOut, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, InBack,
           OutBack, OutBounce, OutElastic);

/// Maps 0..1 to 0..1; the back and elastic kinds overshoot.
float Ease(Easing easing, float t);

/// A key-framed function of time, clamped outside its keys. In content: "0: 0; 0.3 outBack: 1.2; 1: 1", where an
/// easing shapes the way to its key.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Linear;
        /// With slopes, the way to and from the key is a cubic through them and the easing is unused.
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Throws std::invalid_argument. A single number is a constant.
    static Curve Parse(std::string_view text);

    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

/// Colours over 0..1. In content: "0: #FFF; 1: #FFD00000", or one colour.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {}
    /// Throws std::invalid_argument.
    static Gradient Parse(std::string_view text);

    const std::vector<Key>& Keys() const { return _keys; }
    /// White when there are no keys.
    Color Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

/// One "time [easing]: value" of a list of keys, its value still a text.
struct WrittenKey {
    float time = 0;
    Easing easing = Easing::Linear;
    std::string value;
};

/// Splits "0: a; 0.5 out: b"; a text without times is one key at 0. Throws std::invalid_argument.
std::vector<WrittenKey> ParseKeys(std::string_view text);

} // namespace velmora
