/*
 * Keeps the preferences as text in a sorted map, read from one file when the store is first used
 * and written back whole by `Save`. Numbers pass through the string getter and setter, so
 * `SetString` and `DeleteKey` are where the changed flag is raised.
 */
#include "engine/app/Preferences.h"

#include "engine/app/Application.h"
#include "engine/assets/ByteStream.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <map>

namespace velmora {

namespace {

/// Far more than the preferences ever hold; a larger file is none of ours.
constexpr size_t kMaxFileSize = 16 << 20;

struct Store {
    Store() {
        // A file that cannot be read counts as an empty one, so a first run starts without values.
        Bytes bytes = Files::Read(file, kMaxFileSize).value_or(Bytes());
        try {
            for (ByteReader reader(bytes); !reader.AtEnd();) {
                // The key is read in a statement of its own because the order in which a call's
                // arguments are evaluated is not fixed. Pairs read before damage is met stay in
                // the map.
                std::string key(reader.ReadText());
                values.emplace(key, reader.ReadText());
            }
        } catch (const std::out_of_range&) {
            Log::Warning("The preferences file is damaged; what could not be read is back at its default");
        }
    }

    Files::Path file = Application::DataPath() / "preferences";
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};

Global<Store> store;

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return store->values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // Or-ing keeps an earlier unsaved change, and erasing an absent key causes no write.
    store->changed |= store->values.erase(std::string(key)) > 0;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // A stored text that does not parse as a number gives the fallback too.
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    auto found = store->values.find(key);
    return found == store->values.end() ? std::string(fallback) : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, Concat(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, Concat(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->values[std::string(key)] = value;
    store->changed = true;
}

bool Preferences::Save() {
    // Asking `Exists` first keeps a run that never touched the preferences from reading the file
    // just to save it.
    if (!store.Exists() || !store->changed) {
        return true;
    }
    ByteWriter writer;
    for (const auto& [key, value] : store->values) {
        writer.WriteText(key);
        writer.WriteText(value);
    }
    if (!Files::Write(store->file, writer.bytes)) {
        Log::Error("The preferences could not be written to {0}", store->file.string());
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again by the next one.
    store->changed = false;
    return true;
}

} // namespace velmora
