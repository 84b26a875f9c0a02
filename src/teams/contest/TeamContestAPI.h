#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// The backend's endpoints of the team contest.
namespace TeamContestAPI {

/// Reports an action on a contest level ("start", and the others of the contest). `failure` receives the error text.
void Update(int contestId, int levelIndex, const std::string& action, const std::string& value1,
            const std::string& value2, const std::string& value3, const std::string& value4, const Action<>& success,
            const Action<std::string>& failure);

} // namespace TeamContestAPI

} // namespace velmora
