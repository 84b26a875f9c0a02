/*
 * Maps the row's key and value columns to JSON and lets callers reach a value column by number.
 * Value and the table list the columns separately, so a new column has to be added to both.
 */
#include "messages/backend/EntryJson.h"

#include "messages/base/Fields.h"

#include <array>

namespace velmora {

std::string& EntryJson::Value(int column) {
    // The position in this array defines the column number, so the order must stay v1 to v30. It
    // holds pointers, so the caller gets the row's own string and can assign to it.
    const std::array columns = {&v1,  &v2,  &v3,  &v4,  &v5,  &v6,  &v7,  &v8,  &v9,  &v10,
                                &v11, &v12, &v13, &v14, &v15, &v16, &v17, &v18, &v19, &v20,
                                &v21, &v22, &v23, &v24, &v25, &v26, &v27, &v28, &v29, &v30};
    // Column 1 becomes index 0 and column 30 index 29. Column 31 is out of range and throws;
    // column 0 wraps to a huge index and throws too.
    return *columns.at(static_cast<size_t>(column - 1));
}

RECORD_FIELDS(EntryJson) {
    JSON_FIELD(k1);
    JSON_FIELD(k2);
    JSON_FIELD(k3);
    JSON_FIELD(k4);
    JSON_FIELD(k5);
    JSON_FIELD(v1);
    JSON_FIELD(v2);
    JSON_FIELD(v3);
    JSON_FIELD(v4);
    JSON_FIELD(v5);
    JSON_FIELD(v6);
    JSON_FIELD(v7);
    JSON_FIELD(v8);
    JSON_FIELD(v9);
    JSON_FIELD(v10);
    JSON_FIELD(v11);
    JSON_FIELD(v12);
    JSON_FIELD(v13);
    JSON_FIELD(v14);
    JSON_FIELD(v15);
    JSON_FIELD(v16);
    JSON_FIELD(v17);
    JSON_FIELD(v18);
    JSON_FIELD(v19);
    JSON_FIELD(v20);
    JSON_FIELD(v21);
    JSON_FIELD(v22);
    JSON_FIELD(v23);
    JSON_FIELD(v24);
    JSON_FIELD(v25);
    JSON_FIELD(v26);
    JSON_FIELD(v27);
    JSON_FIELD(v28);
    JSON_FIELD(v29);
    JSON_FIELD(v30);
}

} // namespace velmora
