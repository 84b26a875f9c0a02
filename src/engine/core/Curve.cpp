/*
 * Shapes values over time and reads the keys that describe them from text. Both Parse functions go
 * through ParseKeys, which yields ordered keys whose values are still text, and then convert each
 * value to a number or a colour. Both Evaluate methods use FirstAfter to find the key that follows
 * the time, hold the end values outside the keys and blend between neighbours inside. That search
 * is binary, so keys must stay sorted by time: Curve::AddKey sees to it, while a Gradient built
 * directly from keys takes them in the order given.
 */
#include "engine/core/Curve.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <stdexcept>

namespace velmora {

namespace {

// Starts at 0 and ends at 1 but dips to about -0.1 near t = 0.42 before it rises.
float BackIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolic arcs, each a quarter as high as the one before.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    // Neighbouring arcs meet at a height of 1, so the curve has no jumps. For t = 0.5, x is 1.375,
    // which falls in the second arc: 0.125 squared + 0.75 = 0.765625.
    constexpr struct {
        float end, centre, depth;
    } kArcs[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kSpan, 2.625f, 0.015625f}};
    float x = t * kSpan;
    for (const auto& arc : kArcs) {
        if (x < arc.end) {
            return (x - arc.centre) * (x - arc.centre) + 1 - arc.depth;
        }
    }
    // At t = 1, x equals the last arc's end and matches none of them.
    return 1;
}

template <class T>
T Required(std::optional<T> parsed, std::string_view what, std::string_view text) {
    if (!parsed) {
        throw std::invalid_argument(Concat("\"", text, "\" is not ", what));
    }
    return *parsed;
}

// Keys at exactly `time` count as passed, so of several keys sharing a time the last one takes
// effect from that moment.
template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
}

} // namespace

float Ease(Easing easing, float t) {
    t = Clamp01(t);
    float rest = 1 - t;
    switch (easing) {
    case Easing::Linear: return t;
    // Holds the previous key's value until the next key is reached.
    case Easing::Step: return t < 1 ? 0 : 1;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - rest * rest;
    case Easing::InOut: return SmoothStep(0, 1, t);
    case Easing::InCubic: return t * t * t;
    case Easing::OutCubic: return 1 - rest * rest * rest;
    case Easing::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Easing::InSine: return 1 - std::cos(t * kPi / 2);
    case Easing::OutSine: return std::sin(t * kPi / 2);
    case Easing::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Easing::InBack: return BackIn(t);
    // An Out kind is its In kind turned around, 1 - f(1 - t); here the dip below 0 becomes a rise
    // above 1.
    case Easing::OutBack: return 1 - BackIn(rest);
    case Easing::OutBounce: return BounceOut(t);
    // The decaying swing has not quite died at t = 1 (the formula gives about 1.0005), so the end
    // is set to exactly 1.
    case Easing::OutElastic: return t < 1 ? 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3) : 1;
    }
    return t;
}

std::vector<WrittenKey> ParseKeys(std::string_view text) {
    std::vector<WrittenKey> keys;
    for (const std::string& item : Split(text, ';')) {
        // Blank items are skipped, so a trailing semicolon is harmless and an empty text gives no
        // keys.
        if (Trim(item).empty()) {
            continue;
        }
        size_t colon = item.find(':');
        WrittenKey key{.value = Trim(colon == item.npos ? item : item.substr(colon + 1))};
        // Without a colon the head is empty and the whole item is the value, at time 0 with linear
        // easing.
        std::vector<std::string> head = SplitWords(item.substr(0, colon == item.npos ? 0 : colon));
        if (!head.empty()) {
            key.time = Required(ParseFloat(head[0]), "a time", head[0]);
        }
        if (head.size() > 1) {
            key.easing = Required(ParseEnum<Easing>(head[1]), "an easing", head[1]);
        }
        // Equal times are allowed and make a jump: "0: 0; 1: 1; 1: 5" reaches 1 and then holds 5.
        if (!keys.empty() && key.time < keys.back().time) {
            throw std::invalid_argument(Concat("the keys of \"", text, "\" are out of order"));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

// Goes through AddKey so that the keys may come in any order.
Curve::Curve(std::vector<Key> keys) {
    for (const Key& key : keys) {
        AddKey(key);
    }
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue, Easing::InOut}});
}

Curve Curve::Parse(std::string_view text) {
    Curve curve;
    for (const WrittenKey& key : ParseKeys(text)) {
        curve.AddKey({key.time, Required(ParseFloat(key.value), "a number", key.value), key.easing});
    }
    return curve;
}

void Curve::AddKey(Key key) {
    _keys.insert(FirstAfter(_keys, key.time), key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    auto next = FirstAfter(_keys, time);
    // A time equal to the last key's also ends up here, since no key is later.
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.end() ? _keys.back().value : next->value;
    }
    const Key& from = *(next - 1);
    // Never zero, even with duplicate times: the search guarantees from.time <= time < next->time.
    float span = next->time - from.time;
    float t = (time - from.time) / span;
    // One slope is enough to choose the cubic; the missing one then counts as 0.
    if (!from.outSlope && !next->inSlope) {
        return LerpUnclamped(from.value, next->value, Ease(next->easing, t));
    }
    float rest = 1 - t;
    // The added term is zero at both keys, so it changes the slopes there and not the values.
    // Multiplying by span turns slopes per unit of time into slopes per unit of t: with span 2,
    // outSlope 3 and t 0.5 it adds 2 * 0.25 * 1.5 = 0.75.
    return SmoothStep(from.value, next->value, t) +
           span * t * rest * (from.outSlope.value_or(0) * rest - next->inSlope.value_or(0) * t);
}

Gradient Gradient::Parse(std::string_view text) {
    std::vector<Key> keys;
    for (const WrittenKey& key : ParseKeys(text)) {
        keys.push_back({key.time, Required(Color::Parse(key.value), "a colour", key.value)});
    }
    // ParseKeys has already refused keys out of order, so they need no sorting here.
    return Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) {
        return Color::White();
    }
    auto next = FirstAfter(_keys, time);
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.end() ? _keys.back().color : next->color;
    }
    const Key& from = *(next - 1);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

} // namespace velmora
