/*
 * Pairs a store's folder with a key and forwards each access to the shared store, which is looked
 * up anew every time. A reference therefore holds no data, and copies of it see the same values.
 */
#pragma once

#include "core/authoring/TeamDataStore.h"
#include "engine/core/Format.h"

namespace velmora {

/// Names one value of a `TeamDataStore`, so that a tool can keep it among its settings.
template <class TKey, class TValue>
struct TeamDataRef {
    std::string root = "Data";
    TKey key{};

    Ptr<TeamDataStore> Store() const { return TeamDataStoreManager::Get(root); }
    std::string KeyToString() const { return Concat(key); }

    TValue Get() const { return Store()->template Get<TValue>(KeyToString()); }
    bool TryGet(TValue& value) const { return Store()->TryGet(KeyToString(), value); }
    // Const because it changes the store, not the reference.
    [[nodiscard]] bool Set(const TValue& value) const { return Store()->Set(KeyToString(), value); }
    bool Delete() const { return Store()->Delete(KeyToString()); }
    operator TValue() const { return Get(); }

    std::string ToString() const {
        // A pointer-like value is labelled with the type it points to, so the label names the
        // record.
        if constexpr (requires { typename TValue::element_type; }) {
            return Concat(TypeName(typeid(typename TValue::element_type)), "@", root, "/", key);
        } else {
            return Concat(TypeName(typeid(TValue)), "@", root, "/", key);
        }
    }
};

} // namespace velmora
