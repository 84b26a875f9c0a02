#pragma once

#include "app/startup/AppHooks.h"
#include "config/player/Tutorials.h"
#include "engine/core/Time.h"
#include "lte/LTEManager.h"
#include "messages/base/Json.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/SavedFields.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"

#include <functional>
#include <span>

namespace velmora::test {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
constexpr int64_t kDay = 86'400;
constexpr int64_t kHour = 3'600;

/// A level-21 player on 2 March 2027 who has learnt to enter an event's room, with the "lt2" cost schedule.
class LTEFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        SetSavedLevel(21);
        SetSavedTutorial(Tutorials::LTEEnterEpisode, true);
        SetSavedTutorial(Tutorials::DIYEnterEpisode, true);
        context->itemCostSchedule["lt2"] = {1, 2, 3, 4, 5};
        At(kMarch1 + kDay);
    }

    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    /// An event of local dates, whose rooms the content holds with three cells each.
    Ptr<LTEMessage> AddEvent(int64_t id, int64_t room, std::string date, int days, int64_t part2 = 0) {
        auto event = New<LTEMessage>();
        event->id = id;
        event->expansionId = room;
        event->part2ExpansionId = part2;
        event->localStartDate = std::move(date);
        event->localDays = days;
        event->currencyCode = "blue";
        if (ExpansionMessage::IsDIY(room)) {
            event->gameMode = LTEGameMode::Drop;
        }
        for (const int64_t each : {room, part2}) {
            if (each > 0 && !context->GetExpansion(each)) {
                AddRoom(each, {1, 1, 1});
            }
        }
        context->limitedTimeEpisodes.push_back(event);
        return event;
    }

    /// The player's record of an event that began at `start`, on these rooms.
    Ptr<UserLTEMessage> AddRecord(int64_t id, std::vector<int64_t> rooms, int64_t start) {
        auto record = kSavedLTEs.Of(saved)[id] = New<UserLTEMessage>();
        record->lteId = id;
        record->expansions = std::move(rooms);
        record->startTime = int(start);
        record->endTime = int(start + 7 * kDay);
        return record;
    }

    /// Reads each case's body into an event of its own of `room`, numbered on from `id`, and starts the next event with
    /// `start` (after `prepare`): only the cases that expect it start, and what starts is saved with an end ahead and
    /// no price below nothing; `check` looks at each room that started for what its feature adds.
    void ExpectServedEventsStart(std::span<const BodyCase<bool>> cases, int64_t id, int64_t room,
                                 const std::function<Ptr<LTE>()>& start,
                                 const std::function<void(const LTE&, const char*)>& check = {},
                                 const std::function<void()>& prepare = {}) {
        for (const auto& c : cases) {
            context->limitedTimeEpisodes.clear();
            kSavedLTEs.Of(saved).clear();
            if (prepare) {
                prepare();
            }
            const Ptr<LTEMessage> event = AddEvent(++id, room, "", 0);
            Json::Parse(c.body).ReadInto(*event);
            event->id = id;
            const Ptr<LTE> started = start();
            EXPECT_EQ(started != nullptr, c.expected) << c.what;
            if (!started) {
                EXPECT_TRUE(kSavedLTEs.Of(saved).empty()) << c.what;
                continue;
            }
            const Ptr<UserLTEMessage> record = kSavedLTEs.Of(saved).at(id);
            EXPECT_GT(int64_t{record->endTime}, Clock::UnixSeconds()) << c.what;
            for (const int cost : record->ticketCost) {
                EXPECT_GE(cost, 0) << c.what;
            }
            if (check) {
                check(*started, c.what);
            }
        }
    }

    static LTEManager& Manager() { return LTEManager::Instance(); }
};

} // namespace velmora::test
