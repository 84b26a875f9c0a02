#pragma once

#include "engine/core/Files.h"
#include "messages/base/Json.h"

#include <any>
#include <map>
#include <typeindex>

namespace velmora {

/// Authoring data for tools: one JSON file for each key, in one folder. A file is parsed once for each type asked of
/// it, and again after it has changed on disk. A value is anything that `Json` can hold, such as a `Ptr` to a record.
class TeamDataStore : public Object {
public:
    static constexpr std::string_view FileExtension = ".txt";

    /// Makes the folder when it is missing. A relative one lies under the working folder, which for the tools is the
    /// project's. Throws `std::invalid_argument` for a blank root.
    explicit TeamDataStore(std::string_view root);

    const Files::Path& Root() const { return _root; }

    /// False when the file could not be written; the store then still answers the old value.
    /// Throws `std::invalid_argument` for a blank key.
    template <class T>
    [[nodiscard]] bool Set(const std::string& key, const T& data) {
        CacheEntry* entry = Write(key, Json::ToJson(data));
        if (entry) {
            entry->TypedCache[typeid(T)] = data;
        }
        return entry != nullptr;
    }

    /// An empty value when the file is missing or unreadable. Throws `JsonError` when it is not JSON.
    template <class T>
    T Get(const std::string& key) {
        CacheEntry* entry = Read(key);
        if (!entry) {
            return T();
        }
        std::any& value = entry->TypedCache[typeid(T)];
        if (!value.has_value()) {
            value = Json::Parse(entry->Json).To<T>();
        }
        return std::any_cast<T>(value);
    }

    /// A stored value that is empty or zero counts as absent.
    template <class T>
    bool TryGet(const std::string& key, T& value) {
        value = Get<T>(key);
        return value != T();
    }

    bool HasKey(const std::string& key) const;
    std::vector<std::string> GetKeys() const;
    /// True when the key had a file and has none now.
    bool Delete(const std::string& key);

    void Invalidate(const std::string& key);
    void ClearCache();
    /// Reads every file now, without parsing any.
    void WarmCache();

private:
    struct CacheEntry {
        std::string Json;
        std::filesystem::file_time_type LastWriteUtc;
        std::map<std::type_index, std::any> TypedCache;
    };

    Files::Path PathOf(const std::string& key) const;
    CacheEntry* Read(const std::string& key);
    CacheEntry* Write(const std::string& key, const std::string& json);

    Files::Path _root;
    std::map<Files::Path, CacheEntry> _cache;
};

namespace TeamDataStoreManager {

/// The one store of a folder; "Assets/Data" for an empty root.
Ptr<TeamDataStore> Get(std::string_view root);

} // namespace TeamDataStoreManager

} // namespace velmora
