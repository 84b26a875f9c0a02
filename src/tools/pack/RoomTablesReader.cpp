/*
 * Turns a child element named after a registered category into a JSON row and appends it to the
 * array given to the reader.
 */
#include "tools/pack/RoomTablesReader.h"

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

bool RoomTablesReader::ReadSpecialChild(const Node& child, Record&) const {
    const auto& categories = RoomContextAutoRegisterJson::Categories();
    const auto category = categories.find(child.name);
    if (category == categories.end()) {
        return false;
    }
    const Ptr<RoomContextAutoRegisterJson> row = category->second();
    // A plain RecordReader fills the row, so this override does not apply to the row's own
    // children.
    RecordReader().Read(child, *row);
    _autoRegistered.Add(Json::From(*row).Set("CategoryName", child.name));
    return true;
}

} // namespace velmora
