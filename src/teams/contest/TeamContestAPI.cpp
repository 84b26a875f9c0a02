#include "teams/contest/TeamContestAPI.h"

namespace velmora {

// TODO(team-contest): the contest's endpoint; no contest runs yet, so the backend knows none to update.
void TeamContestAPI::Update(int, int, const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const Action<>&, const Action<std::string>& failure) {
    failure.InvokeIfSet("no contest");
}

} // namespace velmora
