#pragma once

#include "engine/net/HttpTransport.h"

/// Misbehaviour of the network on purpose, for soak runs. The setting NET_FAULTS, such as "drop=5,delay=10,garble=5,
/// cut=5", gives the percentage of HTTP replies that are lost after the server has answered, held back from 1 to
/// NET_FAULTS_DELAY seconds (default 20), damaged, or cut short. Without the setting, nothing is touched.
namespace velmora::NetworkFaults {

enum class Fault { None, Drop, Delay, Garble, Cut };

/// What befalls one request; drawn when it is sent, so that a seeded run draws the same.
struct Plan {
    Fault fault = Fault::None;
    double delaySeconds = 0;
};

Plan Draw(const std::string& url);
/// Changes a reply as the plan says. A delay is the caller's to keep.
void Apply(const Plan& plan, HttpTransfer::Outcome& outcome);
/// How many faults of each kind have been dealt in this run.
int Count(Fault fault);

} // namespace velmora::NetworkFaults
