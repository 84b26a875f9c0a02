#pragma once

#include "messages/base/Json.h"
#include "tools/levels/RecordReader.h"

namespace velmora {

/// Reads a <RoomTables>, whose children named after a category that registers itself (`<wheelInfo id="1" .../>`) are
/// rows of that category: each is added to `autoRegistered`, an array of the rows with their "CategoryName", for the
/// room context writer.
class RoomTablesReader : public RecordReader {
public:
    explicit RoomTablesReader(Json& autoRegistered) : _autoRegistered(autoRegistered) {}

protected:
    bool ReadSpecialChild(const Node& child, Record& record) const override;

private:
    Json& _autoRegistered;
};

} // namespace velmora
