#include "backend/Backend.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/app/Application.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "platform/ByteProtector.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPManager.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"
#include "tools/context/ScheduleFile.h"

#include <mutex>

namespace velmora::test {
namespace {

constexpr int64_t kWeek = 7 * 86'400;
/// Tuesday 5 January 2027, in a season whose rules play a room that the player has already met in a copy of its own.
constexpr MatchRoomDay kReadingRoomInACopyDay{"the reading room", 5002, 1'799'150'400};

/// The real game against a backend of the test's own, which notes the room of every match that it is asked for, as
/// the request reached it.
class PVPMatchOnTheWireTest : public GameFixture {
protected:
    void SetUp() override {
        const Files::Path folder = DefaultOptions().dataFolder / "wire";
        std::filesystem::create_directories(folder);
        const Ptr<ScheduleTables> tables = ScheduleFile::ReadPacked();
        ASSERT_TRUE(tables);
        backend.emplace(backend::Backend::Options{
            .databaseFile = folder / "backend.sqlite",
            .contentFolder = Application::ContentPath() / "remote",
            .scheduleWriter =
                [tables](std::chrono::sys_days day) { return ScheduleFile::Write(*tables, day, ByteProtector()); },
            .heard =
                [this](std::string_view path, const WebForm& fields) {
                    if (path.ends_with("pvp/match/request")) {
                        const std::lock_guard lock(mutex);
                        askedRooms.push_back(fields.Find("expansionId").value_or(""));
                    }
                }});
    }

    LaunchOptions At(int64_t now) const {
        LaunchOptions options = DefaultOptions();
        options.backend = Concat("http://127.0.0.1:", backend->Port());
        options.now = now;
        return options;
    }

    std::vector<std::string> AskedRooms() {
        const std::lock_guard lock(mutex);
        return askedRooms;
    }

    std::optional<backend::Backend> backend;
    std::mutex mutex;
    std::vector<std::string> askedRooms;
};

/// A player who has met the day's room before plays it in a copy of its own, whose id only the device knows: the
/// backend is asked for the content's room, and the pairing it pushes brings the player to their copy.
TEST_F(PVPMatchOnTheWireTest, ARoomPlayedInACopyIsAskedForAsTheContentsRoom) {
    const MatchRoomDay& day = kReadingRoomInACopyDay;
    // A week before, the player was given the room, as a match of that day would have.
    LaunchOptions before = DefaultOptions();
    before.now = day.noon - kWeek;
    Launch(before);
    SetSavedLevel(60);
    ASSERT_TRUE(UserRooms().Expand(day.roomId, false));
    for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEpisodeView, Tutorials::PVPEnterEpisode,
                                     Tutorials::PVPReqView, Tutorials::PVPReward, Tutorials::GDTIntro}) {
        UserTutorials().Complete(tutorial);
    }

    Launch(At(day.noon));
    ASSERT_TRUE(PairByTheLocalBackend(driver));
    const int64_t played = PVPManager::Instance().CurrentMatch()->expansionId;
    EXPECT_TRUE(ExpansionMessage::IsRepeatedExpansion(played)) << played;
    EXPECT_EQ(ExpansionMessage::GetRepeatedExpansionBaseId(played), day.roomId);
    EXPECT_EQ(AskedRooms(), std::vector<std::string>{std::to_string(day.roomId)});
}

} // namespace
} // namespace velmora::test
