/*
 * Times the encoding and decoding of one large saved state, and reports its size in bytes beside
 * each time. VeteranState fills the message from the small builders above it, then pads it with
 * queued events up to a minimum size. Both benchmarks build it before their timed loop, so its
 * construction stays out of the figures.
 */
#include "engine/core/Format.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int kLevelsPlayed = 12'000;
constexpr int kRooms = 900;
constexpr int kCellsPerRoom = 40;
constexpr int kHistoryLength = 100;
constexpr int kValuesPerEvent = 20;
constexpr size_t kStateBytes = 200'000;

Ptr<UserExpansionMessage> FinishedRoom(int64_t id) {
    auto room = New<UserExpansionMessage>();
    room->id = id;
    room->gamesPlayed = 61;
    room->gamesWon = 34;
    room->options.assign(kCellsPerRoom, 2);
    room->completedAllCells = true;
    // The key derives from the room's id, so it differs between rooms: room 900 gets 900001.
    room->dialogChoices[id * 1000 + 1] = {1, 0};
    return room;
}

Ptr<UserQuestProgressMessage> FinishedQuest(int number) {
    auto quest = New<UserQuestProgressMessage>();
    quest->Id = Concat("Q", number);
    quest->Type = "collect_color";
    quest->Target = quest->Progress = 500;
    quest->StartDate = "2026-03-14";
    quest->Category = "daily_medium";
    return quest;
}

Ptr<UserRewardEventMessage> Grant() {
    auto grant = New<UserRewardEventMessage>();
    grant->lastKnownServerTime = 1'800'000'000;
    grant->category = "DailyBonus";
    grant->rewards = {New<RewardItemMessage>(RewardItemMessage::CoinItemId, 500), New<RewardItemMessage>(1710, 2)};
    return grant;
}

Ptr<ClientEvent> QueuedEvent() {
    auto event = New<ClientEvent>();
    event->category = "levelResult";
    for (int i = 1; i <= kValuesPerEvent; ++i) {
        // Each value differs within an event: d1 holds value7919 and d20 holds value158380.
        event->data[Concat("d", i)] = Concat("value", i * 7919);
    }
    return event;
}

// A player of several years, who has been offline long enough for the queued events to bring the state to its size.
Ptr<AppStateMessage> VeteranState() {
    auto state = New<AppStateMessage>();
    state->user = New<UserStateMessage>();
    state->user->attempts.assign(kLevelsPlayed, 3);
    for (int id = 1; id <= kRooms; ++id) {
        state->user->expansions[id] = FinishedRoom(id);
    }
    for (int i = 0; i < kHistoryLength; ++i) {
        state->questHistory.push_back(FinishedQuest(i));
        state->user->recentRewards.push_back(Grant());
    }
    // The whole state is encoded again before each event is added, which is slow but untimed. The
    // loop ends at the first size of 200,000 bytes or more, so the last event may overshoot it,
    // and a state already that large gets no events.
    while (state->Serialize().size() < kStateBytes) {
        state->events.push_back(QueuedEvent());
    }
    return state;
}

void EncodeSavedState(benchmark::State& run) {
    const Ptr<AppStateMessage> state = VeteranState();
    for (auto _ : run) {
        benchmark::DoNotOptimize(state->Serialize());
    }
    // Encoded once more after the loop, since the timed results are discarded.
    run.counters["bytes"] = double(state->Serialize().size());
}

void DecodeSavedState(benchmark::State& run) {
    // Encoded once here, so the loop times decoding alone.
    const Bytes bytes = VeteranState()->Serialize();
    for (auto _ : run) {
        benchmark::DoNotOptimize(ProtobufMessage::Deserialize<AppStateMessage>(bytes));
    }
    run.counters["bytes"] = double(bytes.size());
}

BENCHMARK(EncodeSavedState)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeSavedState)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
