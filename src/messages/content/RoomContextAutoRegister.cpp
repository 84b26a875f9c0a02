/*
 * Connects row classes to the lists of RemoteContextAutoMessage and keeps the table of factories
 * that registrations fill.
 */
#include "messages/content/RoomContextAutoRegister.h"

#include "messages/base/Fields.h"
#include "messages/base/Json.h"
#include "messages/content/RemoteContextAutoMessage.h"

namespace velmora {

int RoomContextAutoRegisterMessage::RoomContextIndex() const {
    for (const MetaFieldInfo& list : RemoteContextAutoMessage::GetMetaType().Fields()) {
        // Types are compared by address, and the first list with this element class wins: a class
        // listed by wheelInfo gives 11.
        if (&list.GetFieldType().As<CollectionType>().Element().As<RecordPtrType>().Target() == &MetaType()) {
            return list.Number();
        }
    }
    return 0;
}

std::map<std::string, RoomContextAutoRegisterJson::Factory>& RoomContextAutoRegisterJson::Categories() {
    // Built on first use, so registrations in other source files can run during static
    // initialization in any order.
    static std::map<std::string, Factory> categories;
    return categories;
}

void RoomContextAutoRegisterJson::CopyColumnsTo(Record& message) const {
    Json::From(*this).ReadInto(message);
}

RECORD_FIELDS(RoomContextAutoRegisterMessage) {}

RECORD_FIELDS(RoomContextAutoRegisterJson) {}

} // namespace velmora
