#pragma once

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/PuzzleItemMessage.h"
#include "support/SaveAccess.h"
#include "support/TestEngine.h"

namespace velmora {

class AppUser;
class UserExpansionMessage;
class UserStateMessage;

} // namespace velmora

namespace velmora::test {

/// Puts in place a level-1 player on the new engine, with five lives, nothing else and no experiments, and empty
/// content.
Ptr<AppStateMessage> InstallBlankPlayer();

/// That player, and content that the test fills by hand.
class PlayerFixture : public testing::Test {
protected:
    void SetUp() override { Install(); }

    void RestartWith(const LaunchOptions& options) {
        Restart(options);
        Install();
    }

    static AppUser& Player() { return App::User(); }

    /// Enrols the player whether or not they qualify.
    static void Join(Experiment& experiment, int variant) {
        Experiment::Pin(experiment.id, variant);
        experiment.Enroll();
    }

    static void PassSeconds(int seconds) { Clock::Simulate(Clock::UnixSeconds() + seconds); }

    /// A room on offer whose cells, one for each of these phases, cost 100.
    Ptr<ExpansionMessage> AddRoom(int64_t id, const std::vector<int>& phases = {1}) {
        const auto room = New<ExpansionMessage>();
        room->id = id;
        for (int phase : phases) {
            const auto cell = New<CellMessage>();
            cell->id = CellMessage::IdInExpansion(id, std::ssize(room->cells) + 1);
            cell->expansionID = id;
            cell->phase = phase;
            cell->cost = 100;
            room->cells[cell->id] = cell;
        }
        context->expansions[id] = room;
        context->availableExpansions.push_back(room);
        return room;
    }

    Ptr<UserExpansionMessage> Hold(int64_t id, bool done = false);

    void AddItem(int id, BonusType type, int bonusAmount = 0) {
        const auto item = context->puzzleItems[id] = New<PuzzleItemMessage>();
        item->id = id;
        item->bonusType = type;
        item->bonusAmount = bonusAmount;
    }

    /// The analytics events of a category, each as "d1=... d2=...", without the app's version.
    std::vector<std::string> Events(std::string_view category) const {
        std::vector<std::string> events;
        for (const Ptr<ClientEvent>& event : state->events) {
            if (event->category != category) {
                continue;
            }
            std::string& text = events.emplace_back();
            for (const auto& [slot, value] : event->data) {
                text += value == AppConfig::VERSION() ? "" : Concat(text.empty() ? "" : " ", slot, "=", value);
            }
            text += event->notes.empty() ? "" : " notes=" + event->notes;
        }
        return events;
    }

    Ptr<AppStateMessage> state;
    Ptr<UserStateMessage> saved;
    Ptr<AppContext> context;

private:
    void Install() {
        state = InstallBlankPlayer();
        saved = state->user;
        context = App::Context();
    }
};

} // namespace velmora::test
