/*
 * Chains the registered follow-ups by callback: each is handed one that resumes at the next index,
 * so a follow-up that never runs it stops the chain and the final `then`.
 */
#include "game/dialogs/InterstitialFollowUps.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

void RunFrom(size_t index, bool adShown, const Action<>& then) {
    const auto& followUps = Contributions<InterstitialFollowUps>::All();
    for (; index < followUps.size(); ++index) {
        // An entry without a function is passed over.
        if (const auto follow = followUps[index].entry.follow) {
            follow(adShown, [index, adShown, then] { RunFrom(index + 1, adShown, then); });
            return;
        }
    }
    then.InvokeIfSet();
}

} // namespace

void InterstitialFollowUps::Run(bool adShown, const Action<>& then) {
    RunFrom(0, adShown, then);
}

} // namespace velmora
