#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace velmora {

/// A table of thresholds and tiers. The value in force at a step is that of the greatest key not beyond it;
/// in a reversed schedule, that of the smallest key not below it.
template <typename TKey, typename TValue>
class Schedule {
public:
    using Predicate = std::function<bool(const TValue&)>;

    Schedule() = default;
    explicit Schedule(bool reverse) : _scheduleData(KeyOrder{reverse}) {}
    Schedule(std::initializer_list<std::pair<const TKey, TValue>> scheduleData, bool reverse = false)
        : _scheduleData(scheduleData, KeyOrder{reverse}) {}

    template <typename Map>
        requires requires { typename Map::mapped_type; }
    explicit Schedule(const Map& scheduleData, bool reverse = false)
        : _scheduleData(scheduleData.begin(), scheduleData.end(), KeyOrder{reverse}) {}

    int Count() const { return static_cast<int>(_scheduleData.size()); }
    auto begin() const { return _scheduleData.begin(); }
    auto end() const { return _scheduleData.end(); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : _scheduleData) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& entry : _scheduleData) {
            values.push_back(entry.second);
        }
        return values;
    }

    void Add(const TKey& step, TValue value) { UpdateStepValue(step, std::move(value)); }
    void UpdateStepValue(const TKey& step, TValue value) { _scheduleData.insert_or_assign(step, std::move(value)); }

    /// The value stored under exactly this step, or an empty one.
    TValue GetValueAtStep(const TKey& currentStep) const {
        const auto found = _scheduleData.find(currentStep);
        return found != _scheduleData.end() ? found->second : TValue();
    }

    TKey GetCurrentKey(const TKey& currentStep, TKey defaultKey = TKey(), const Predicate& valuePredicate = {}) const {
        const auto* entry = FindCurrent(currentStep, valuePredicate);
        return entry ? entry->first : defaultKey;
    }

    TValue GetCurrentValue(const TKey& currentStep, TValue defaultValue = TValue(),
                           const Predicate& valuePredicate = {}) const {
        const auto* entry = FindCurrent(currentStep, valuePredicate);
        return entry ? entry->second : defaultValue;
    }

private:
    struct KeyOrder {
        bool reverse = false;
        bool operator()(const TKey& a, const TKey& b) const { return reverse ? b < a : a < b; }
    };

    const std::pair<const TKey, TValue>* FindCurrent(const TKey& step, const Predicate& valuePredicate) const {
        for (auto entry = _scheduleData.upper_bound(step); entry != _scheduleData.begin();) {
            --entry;
            if (!valuePredicate || valuePredicate(entry->second)) {
                return &*entry;
            }
        }
        return nullptr;
    }

    std::map<TKey, TValue, KeyOrder> _scheduleData{KeyOrder{false}};
};

/// The inverse lookup: the step that a value has reached, in a schedule whose values grow along its order.
template <typename TKey, typename TValue>
TKey GetCurrentStep(const Schedule<TKey, TValue>& schedule, const TValue& currentValue, TKey defaultStep) {
    TKey reached = defaultStep;
    for (const auto& [step, value] : schedule) {
        if (currentValue < value) {
            break;
        }
        reached = step;
    }
    return reached;
}

} // namespace velmora
