#pragma once

#include "messages/base/ContributedFields.h"

namespace velmora {

class UserStateMessage;

/// The fields that features add to the player's save, each under a field number of its own. A folder declares its
/// field with this header alone: `const ContributedField<int> kSavedDay(SaveContributions(), 301, "savedDay");`.
FieldContributions& SaveContributions();

/// The save as the record that its contributed fields live in, so that `kSavedDay.Of(App::User().User())` or
/// `kSavedDay.Of(*save)` needs no more than this header.
Record& AsRecord(UserStateMessage& save);
const Record& AsRecord(const UserStateMessage& save);

} // namespace velmora
