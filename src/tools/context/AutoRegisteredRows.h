#pragma once

#include "messages/base/Json.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/content/RoomContextAutoRegister.h"
#include "tools/context/AuthoringRows.h"

// Reads the rows of the categories that register themselves. What ends a conversion is thrown.

namespace velmora {

/// Absent for an empty text.
Ptr<RemoteContextAutoMessage> ProcessAutoRegisteredJson(const std::string& autoRegisteredJson);
/// Each object names its category in "CategoryName"; one of an unknown category is dropped.
Rows<RoomContextAutoRegisterJson> GetAutoRegisteredJsonMessages(const Json::Array& objects);
/// From an object whose keys are the categories.
Rows<RoomContextAutoRegisterJson> GetAutoRegisteredJsonsForRoomContext(const Json& map);
void PopulateAutoRegisteredJsonField(RoomContextAutoRegisterJson& row, const Json& fields);

} // namespace velmora
