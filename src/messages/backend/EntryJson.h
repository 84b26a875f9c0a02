#pragma once

#include "messages/base/Record.h"

namespace velmora {

/// One row of the analytics snapshot that goes with every login and sync. `k1` names the kind of row and `k2` is the
/// user id; what the other columns mean depends on the kind. Empty columns are not sent.
class EntryJson : public Record {
    RECORD(EntryJson);

    /// The value column of that number, from 1 to 30.
    std::string& Value(int column);

    std::string k1, k2, k3, k4, k5;
    std::string v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15;
    std::string v16, v17, v18, v19, v20, v21, v22, v23, v24, v25, v26, v27, v28, v29, v30;
};

} // namespace velmora
