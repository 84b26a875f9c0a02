#pragma once

#include "backend/Backend.h"
#include "engine/core/Ptr.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class Driver;
class Json;
class Window;
class WebRequest;

/// A second player on the same server, who speaks to it over HTTP as a game does.
class Teammate {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    /// What their calls say of them, as a game's do.
    static constexpr char kProfile[] = R"({"profile": {"name": "Wren", "level": 250}})";

    explicit Teammate(uint16_t port);

    Ptr<WebRequest> Post(std::string_view path, const Fields& fields) const;
    static Json Reply(WebRequest& web);
    /// Signs in from a phone of their own and saves a player of level 250; the login's answer.
    Json SignIn(Driver& driver);
    static Json Await(Driver& driver, const Ptr<WebRequest>& web);

private:
    std::string _api;
    std::string _session;
};

/// What the window's frames were while a burst came, from the first line sent until the last was listed.
struct BurstFrames {
    /// What each frame took, by the window's own loop.
    std::vector<double> milliseconds;
    /// What each frame took of the calling thread's own time, which the machine's load does not stretch as it does the
    /// wall's: the rest of a frame is the rasteriser's threads, and the thread waiting for a core.
    std::vector<double> threadMilliseconds;
    /// What each frame took of the whole process's time: the rasteriser's threads, the server's and the calling one's.
    std::vector<double> processMilliseconds;
    /// The pictures drawn by the end of each frame, counted as `Graphics::PicturesDrawn` counts them.
    std::vector<int> pictures;
    /// The share of the window that each picture of the burst sent to the display (`DrawStatistics::shownShare`).
    std::vector<double> shownShares;
    /// The pictures drawn before the burst's first frame.
    int picturesBefore = 0;
    int refused = 0;
    /// What the first line refused was answered, or how its request failed.
    std::string firstRefusal;
};

/// A teammate on the same server as the game, in the player's team, who sends a thousand lines to its chat as fast as
/// the server takes them while a real window on a virtual display of a desktop's size draws the open chat. The server
/// spares that teammate alone the chat's limit on how fast a member writes.
class ChatBurstWindow {
public:
    static constexpr int kLines = 1000;

    ChatBurstWindow();
    ~ChatBurstWindow();
    ChatBurstWindow(const ChatBurstWindow&) = delete;
    ChatBurstWindow& operator=(const ChatBurstWindow&) = delete;

    /// The server's options with the teammate spared the limit, once they are known.
    backend::Backend::Options SpareTheTeammate(backend::Backend::Options options) const;
    /// Signs the teammate in on the server at `port`, joins them to the team with `token` and starts the display. An
    /// empty answer when all is ready; else what went wrong.
    std::string Prepare(Driver& driver, uint16_t port, const std::string& token, int team);

    /// Draws the open chat in `window` while its first pictures ready the shaders, then while the burst comes, nothing
    /// touched, until `listed` says that the last line shows or the burst is refused. `looking` looks at each frame of
    /// the burst once it is laid out.
    BurstFrames Run(Window& window, const std::function<bool()>& listed, const std::function<void()>& looking = {});

    /// The teammate writes one line to the team's chat.
    Ptr<WebRequest> Say(const std::string& line) const;

    /// The lines of the burst that the chat's listener holds.
    static int LinesHeld();

private:
    struct Display;
    std::optional<Teammate> _teammate;
    int _team = 0;
    std::unique_ptr<Display> _display;
    std::shared_ptr<std::atomic<backend::AccountId>> _unlimited = std::make_shared<std::atomic<backend::AccountId>>(0);
};

} // namespace velmora
