/*
 * Parses the fault percentages into one shared state, picks at most one fault per request in Draw,
 * and damages the finished reply in Apply. Both functions take numbers from the same seeded
 * generator, so a run repeats only if their calls come in the same order.
 */
#include "engine/net/NetworkFaults.h"

#include "engine/app/Application.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <array>

namespace velmora {
namespace {

// Counts None as well, so that a Fault's value is its index in both arrays; slot 0 stays zero.
constexpr int kFaultKinds = 5;
constexpr double kShortestDelay = 1;
constexpr double kDefaultLongestDelay = 20;
constexpr std::array<std::pair<const char*, NetworkFaults::Fault>, 4> kNames{{
    {"drop", NetworkFaults::Fault::Drop},
    {"delay", NetworkFaults::Fault::Delay},
    {"garble", NetworkFaults::Fault::Garble},
    {"cut", NetworkFaults::Fault::Cut},
}};
constexpr char kDroppedError[] = "Connection reset by peer";

struct Faults {
    std::array<int, kFaultKinds> percent{};
    std::array<int, kFaultKinds> dealt{};
    double longestDelay = Settings::Number("NET_FAULTS_DELAY", kDefaultLongestDelay);
    bool on = false;
    Random random{static_cast<uint64_t>(Settings::Number("NET_FAULTS_SEED", 1))};

    Faults() {
        for (const std::string& item : Split(Settings::Text("NET_FAULTS"), ',')) {
            if (Trim(item).empty()) {
                continue;
            }
            std::vector<std::string> parts = Split(Trim(item), '=');
            auto known = std::ranges::find(kNames, parts[0], [](const auto& name) { return std::string(name.first); });
            std::optional<int64_t> value = parts.size() == 2 ? ParseInt64(parts[1]) : std::nullopt;
            // A bad item is reported and skipped, while the others still take effect.
            if (known == kNames.end() || !value) {
                Log::Warning("NET_FAULTS: \"{0}\" is not a fault such as drop=5", item);
                continue;
            }
            percent[static_cast<int>(known->second)] = static_cast<int>(std::clamp<int64_t>(*value, 0, 100));
            on = true;
        }
    }
};

Global<Faults> faults;

} // namespace

NetworkFaults::Plan NetworkFaults::Draw(const std::string& url) {
    if (!faults->on || url.starts_with("file:")) {
        return {};
    }
    // One roll is used up kind by kind in the order of the enum, not of the setting. With drop=5
    // and delay=10, a roll of 12 leaves 7 after Drop and -3 after Delay, so Delay is dealt; a roll
    // of 15 ends at 0 and passes both.
    int roll = faults->random.Next(100);
    for (int kind = 1; kind < kFaultKinds; ++kind) {
        if ((roll -= faults->percent[kind]) < 0) {
            // Counted when drawn, so a request that then fails by itself is still included.
            ++faults->dealt[kind];
            // A longest delay below one second is raised to one, which keeps the range from
            // turning round. With 20 and a draw of 0.5, the delay is 1 + 19 * 0.5 = 10.5 seconds.
            const double longest = std::max(kShortestDelay, faults->longestDelay);
            return {static_cast<Fault>(kind),
                    kShortestDelay + (longest - kShortestDelay) * faults->random.NextDouble()};
        }
    }
    return {};
}

void NetworkFaults::Apply(const Plan& plan, HttpTransfer::Outcome& outcome) {
    // A transfer that failed by itself keeps its own error.
    if (!outcome.error.empty()) {
        return;
    }
    Bytes& body = outcome.body;
    switch (plan.fault) {
    // Replaces the whole outcome, so status, headers and body are lost too.
    case Fault::Drop: outcome = {kDroppedError}; break;
    case Fault::Garble:
        // The added 1 moves the loop on even when the draw is 0. The length stays the same.
        for (size_t i = faults->random.Next(8); i < body.size(); i += 1 + faults->random.Next(64)) {
            body[i] = static_cast<uint8_t>(faults->random.Next(256));
        }
        break;
    case Fault::Cut:
        body.resize(static_cast<size_t>(static_cast<double>(body.size()) * faults->random.NextDouble()));
        break;
    case Fault::None:
    case Fault::Delay: break;
    }
}

int NetworkFaults::Count(Fault fault) {
    return faults->dealt[static_cast<int>(fault)];
}

} // namespace velmora
