/*
 * Builds typed rows from JSON for categories that are listed in a registry, so no category is
 * named here. Both readers go through the registry, make a row with the category's factory and
 * fill it by looking up each JSON key in the row's field information. One reader takes a flat
 * array whose objects name their category, the other an object with one list per category.
 * ProcessAutoRegisteredJson parses a text for the first and packs the rows into one message.
 */
#include "tools/context/AutoRegisteredRows.h"

#include "messages/base/RecordType.h"

namespace velmora {

namespace {

// An unknown key or a field that is not a list only warns, but elements that do not fit the
// field's type throw and end the conversion.
void PopulateList(RoomContextAutoRegisterJson& row, const std::string& key, const Json& value) {
    const MetaFieldInfo* field = row.MetaType().Find(key);
    if (!field) {
        Log::Warning("Field info for {0} is null, which means it's probably been removed from {1}", key,
                     row.MetaType().Name());
    } else if (field->GetFieldType().kind != ValueKind::List) {
        Log::Warning("AutoRegisterJson: key {0} not handled.", key);
    } else if (!value.ReadInto(field->GetFieldType(), field->GetValue(row))) {
        throw JsonError(Concat(row.MetaType().Name(), ": ", value.ToString(), " does not fit ", key));
    }
}

// Milder than PopulateList: a value that does not fit is logged and the row is kept. A key without
// a field is passed over silently, so "CategoryName" needs no field in the row.
void PopulateScalar(RoomContextAutoRegisterJson& row, const std::string& key, const Json& value) {
    const MetaFieldInfo* field = row.MetaType().Find(key);
    if (field && !value.ReadInto(field->GetFieldType(), field->GetValue(row))) {
        Log::Warning("{0}: Failed to set field {1} to {2} as {3}", row.MetaType().Name(), key, value.ToString(),
                     field->GetFieldType().IsNumber() ? "a number" : "a text");
    }
}

void AppendRow(Rows<RoomContextAutoRegisterJson>& rows, RoomContextAutoRegisterJson::Factory make, const Json& object) {
    rows.push_back(make());
    PopulateAutoRegisteredJsonField(*rows.back(), object);
}

} // namespace

Ptr<RemoteContextAutoMessage> ProcessAutoRegisteredJson(const std::string& autoRegisteredJson) {
    if (autoRegisteredJson.empty()) {
        return nullptr;
    }
    Json objects = Json::Parse(autoRegisteredJson);
    if (!objects.IsArray()) {
        throw JsonError("autoRegisteredJson is not an array");
    }
    auto section = New<RemoteContextAutoMessage>();
    section->FromJsonMessages(GetAutoRegisteredJsonMessages(objects.Elements()));
    return section;
}

Rows<RoomContextAutoRegisterJson> GetAutoRegisteredJsonMessages(const Json::Array& objects) {
    Rows<RoomContextAutoRegisterJson> rows;
    // With the categories outside, the rows come out grouped in registry order, and within a
    // category in the order of the input.
    for (const auto& [category, make] : RoomContextAutoRegisterJson::Categories()) {
        for (const Json& object : objects) {
            if (!object.Contains("CategoryName")) {
                // One such object ends the whole call, and the rows gathered so far are lost.
                throw JsonError("A row has no CategoryName: " + object.ToString());
            }
            if (object["CategoryName"] == Json(category)) {
                AppendRow(rows, make, object);
            }
        }
    }
    return rows;
}

Rows<RoomContextAutoRegisterJson> GetAutoRegisteredJsonsForRoomContext(const Json& map) {
    Rows<RoomContextAutoRegisterJson> rows;
    for (const auto& [category, make] : RoomContextAutoRegisterJson::Categories()) {
        if (map[category].IsNull()) {
            // A category that is absent is no error; the warning is all that marks it.
            Log::Warning("AutoRegisteredJson is missing for: " + category);
        }
        for (const Json& object : map[category].Elements()) {
            AppendRow(rows, make, object);
        }
    }
    return rows;
}

void PopulateAutoRegisteredJsonField(RoomContextAutoRegisterJson& row, const Json& fields) {
    for (const auto& [key, value] : fields.Items()) {
        if (value.IsArray()) {
            PopulateList(row, key, value);
        } else if (!value.IsNull()) {
            // Nulls never get here, so a null leaves the field at its default.
            PopulateScalar(row, key, value);
        }
    }
}

} // namespace velmora
