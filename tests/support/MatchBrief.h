#pragma once

#include "driver/Driver.h"

namespace velmora::test {

/// Opens the match's brief as a player who has not read its explanation meets it: the search's brief or, `reminding`,
/// the one over a match under way.
void OpenTheBriefUnread(Driver& driver, bool reminding);

} // namespace velmora::test
