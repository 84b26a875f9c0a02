#pragma once

#include "app/App.h"
#include "app/content/AppContext.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/vip/VIPMessages.h"
#include "support/GameFixture.h"
#include "vip/VIPManager.h"

namespace velmora::test {

/// The game with a released chapter of VIP episodes of its own: rooms of a few cells, their cost schedule and the
/// four wheels, for a player at the episodes' level.
class VIPFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Prepare();
    }

    /// The content's VIP rows taken away, for a test to give its own.
    void Prepare() {
        rows = App::Context()->autoRegisteredMessages;
        if (!rows) {
            rows = App::Context()->autoRegisteredMessages = New<RemoteContextAutoMessage>();
        }
        rows->vipChapterSchedule.clear();
        rows->vipEpisodes.clear();
        rows->vipItemCostSchedule.clear();
        rows->wheelInfo.clear();
        rows->wheelWedgeInfo.clear();
        SetSavedLevel(VIPManager::kMinLevel);
        SeenTheServerAt(Clock::UnixSeconds());
        VIPManager::Instance().Reset();
    }

    /// The chapters are released by the server's clock, as the player last heard it.
    static void SeenTheServerAt(int64_t now) {
        Clock::Simulate(now);
        App::State()->lastKnownServerTime = now;
    }

    Ptr<VIPChapterScheduleMessage> Chapter(int id, const std::string& startDate = "2020-01-01") {
        auto chapter = New<VIPChapterScheduleMessage>();
        chapter->id = id;
        chapter->readyToGo = true;
        chapter->readyToGoPortrait = true;
        chapter->localStartDate = "LD:" + startDate;
        rows->vipChapterSchedule.push_back(chapter);
        return chapter;
    }

    /// An episode and its room of `cells` cells, priced by schedule 1.
    Ptr<VIPEpisodeMessage> Episode(int chapterId, int64_t roomId, int ticketCost, int cells) {
        auto episode = New<VIPEpisodeMessage>();
        episode->chapterId = chapterId;
        episode->ticketCost = ticketCost;
        episode->expansionId = roomId;
        episode->itemCostScheduleId = 1;
        rows->vipEpisodes.push_back(episode);
        auto room = New<ExpansionMessage>();
        room->id = roomId;
        for (int n = 1; n <= cells; ++n) {
            auto cell = New<CellMessage>();
            cell->id = roomId * 1000 + n;
            cell->expansionID = roomId;
            cell->order = n;
            cell->cost = 1;
            room->cells[cell->id] = cell;
        }
        App::Context()->expansions[roomId] = room;
        return episode;
    }

    void Costs(int scheduleId, const std::vector<int>& costs) {
        for (const int cost : costs) {
            auto step = New<VIPItemCostScheduleMessage>();
            step->id = scheduleId;
            step->cost = cost;
            rows->vipItemCostSchedule.push_back(step);
        }
    }

    void Wheel(int id, int extraSpinCost, int increaseRate, const std::vector<std::pair<int, int>>& weightsAndAmounts,
               int bigWinWedge = -1) {
        auto info = New<WheelInfoMessage>();
        info->id = id;
        info->extraSpinCost = extraSpinCost;
        info->extraSpinIncreaseRate = increaseRate;
        rows->wheelInfo.push_back(info);
        for (size_t i = 0; i < weightsAndAmounts.size(); ++i) {
            auto wedge = New<WheelWedgeInfoMessage>();
            wedge->id = id;
            wedge->wedgeId = static_cast<int>(i);
            wedge->weight = weightsAndAmounts[i].first;
            wedge->itemId = RewardItemMessage::VIPTicketItemId;
            wedge->amount = weightsAndAmounts[i].second;
            wedge->isBigWin = static_cast<int>(i) == bigWinWedge ? 1 : 0;
            rows->wheelWedgeInfo.push_back(wedge);
        }
    }

    /// A released chapter of two episodes, their cells priced 5, 10 and 15, and the four wheels of eight wedges.
    void ReleasedChapter() {
        Chapter(1);
        Episode(1, 4501, 10, 3);
        Episode(1, 4502, 20, 3);
        Costs(1, {5, 10, 15});
        for (const int wheel : {1, 2, 7, 8}) {
            Wheel(wheel, 10, 5, {{10, 1}, {10, 2}, {10, 1}, {10, 3}, {10, 1}, {10, 2}, {10, 1}, {5, 5}}, 7);
        }
        VIPManager::Instance().Reset();
    }

    static UserVIPMessage& VIP() { return *VIPManager::Instance().UserVIP(); }

    Ptr<RemoteContextAutoMessage> rows;
};

} // namespace velmora::test
