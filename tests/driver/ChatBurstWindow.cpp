/*
 * Puts a flood of chat lines on screen and measures the frames it costs. Prepare signs a Teammate
 * in over HTTP, joins them to the team and starts a virtual display; Run then hooks the window's
 * frame callback, which sends the lines, collects the answers and records timings until it returns
 * false. The account id that Prepare stores is shared with the rule handed out by
 * SpareTheTeammate, so the server's options can be made before the login. Run and Say need a
 * Prepare that has succeeded, since they use its teammate and team number.
 */
#include "driver/ChatBurstWindow.h"

#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "engine/crypto/Base64.h"
#include "engine/graphics/Graphics.h"
#include "engine/net/WebRequest.h"
#include "engine/window/Window.h"
#include "messages/base/Json.h"
#include "messages/teams/ChatMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/native/KorrinRequest.h"
#include "services/native/RoRaz.h"
#include "support/Program.h"
#include "teams/chat/ChatListener.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>

namespace velmora {
namespace {

/// The frames that a new window draws before the burst: its first pictures compile the shaders.
constexpr int kWarmUpFrames = 60;
/// A teammate's lines in flight at once, as a quick thumb on a phone keeps a few sends going.
constexpr int kSendsInFlight = 8;
/// How long the whole burst may take before it is given up on, in frames.
constexpr int kMostBurstFrames = 60 * 120;

// Turns the clock's seconds and nanoseconds into one figure: 2 s and 500,000,000 ns give 2500.
double MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

// The base ends in a slash, so the paths given to Post start without one.
Teammate::Teammate(uint16_t port) : _api(Concat("http://127.0.0.1:", port, "/api/3001/")) {}

Ptr<WebRequest> Teammate::Post(std::string_view path, const Fields& fields) const {
    KorrinRequest request;
    // The session is empty until SignIn has stored it, so the login itself goes out without this
    // field.
    if (!_session.empty()) {
        request.AddField("st", _session);
    }
    for (const auto& [name, value] : fields) {
        request.AddField(name, value);
    }
    Ptr<WebRequest> web = WebRequest::Post(Concat(_api, path), request.ToWWWForm());
    web->Send();
    return web;
}

Json Teammate::Reply(WebRequest& web) {
    try {
        // Undoes the reply's layers from the outside in: Base64, then RoRaz, then JSON. A failure
        // in these becomes an ordinary refusal below, so callers need only test "success".
        return Json::Parse(AsText(RoRaz::Unprocess(Base64::Decode(web.Text()))));
    } catch (const std::exception&) {
        return Json::Parse(R"({"success": false, "errorMessage": "no reply"})");
    }
}

Json Teammate::SignIn(Driver& driver) {
    UserStateMessage user;
    user.level = 250;
    const Fields player{{"userData", Base64::Encode(user.Serialize())},
                        {"userDataVersion", "v2,0,0,0,250,2,0,0,0,1"},
                        {"socialData", kProfile}};
    Fields login = player;
    login.emplace_back("appsid", "the teammate's phone, for the chat's burst");
    const Json answer = Await(driver, Post("v3/login", login));
    // Must be stored before the next Post, which reads it to send the player's data under this
    // session.
    _session = answer["sessionToken"].To<std::string>();
    Await(driver, Post("v1/data", player));
    return answer;
}

Json Teammate::Await(Driver& driver, const Ptr<WebRequest>& web) {
    driver.WaitUntil([&] { return web->IsDone(); }, "the teammate's answer");
    return Reply(*web);
}

struct ChatBurstWindow::Display {
    // `exec` puts Xvfb in the shell's place, so a signal to the process reaches the display server
    // itself. `-displayfd 1` makes it choose a free display and write the number to standard
    // output, where Prepare reads it.
    Program program{{"/bin/sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nocursor 2>/dev/null"}};
};

// Defined here because the unique_ptr member needs Display to be a complete type.
ChatBurstWindow::ChatBurstWindow() = default;

ChatBurstWindow::~ChatBurstWindow() {
    // Null when Prepare ended before the display was started.
    if (_display) {
        kill(_display->program.Id(), SIGTERM);
    }
}

backend::Backend::Options ChatBurstWindow::SpareTheTeammate(backend::Backend::Options options) const {
    // The lambda owns a share of the atomic, so it may outlive this object and still sees the id
    // stored later. Until then it compares against 0.
    options.chatWritersUnlimited = [unlimited = _unlimited](backend::AccountId account) {
        return account == unlimited->load();
    };
    return options;
}

std::string ChatBurstWindow::Prepare(Driver& driver, uint16_t port, const std::string& token, int team) {
    _teammate.emplace(port);
    const Json login = _teammate->SignIn(driver);
    const std::string id = login["user"]["id"].To<std::string>();
    if (!id.starts_with("u")) {
        return "the teammate's login: " + login.ToString();
    }
    // The server's ids carry a "u" in front of the number: "u123" is stored as 123.
    _unlimited->store(std::stoll(id.substr(1)));
    const Json joined = Teammate::Await(
        driver, _teammate->Post("v1/team/join", {{"teamToken", token}, {"socialData", Teammate::kProfile}}));
    if (joined["success"] != Json(true)) {
        return "the teammate's joining: " + joined.ToString();
    }
    _team = team;

    // Without this, a write to a pipe or socket closed at the other end would kill the whole
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    _display = std::make_unique<Display>();
    const std::optional<std::string> number = _display->program.ReadLine();
    if (!number || number->empty()) {
        return "the virtual display did not start";
    }
    // The window must be created after this, as the display is looked up by this variable.
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return {};
}

BurstFrames ChatBurstWindow::Run(Window& window, const std::function<bool()>& listed,
                                 const std::function<void()>& looking) {
    BurstFrames burst;
    std::vector<Ptr<WebRequest>> inFlight;
    int frames = 0;
    int sent = 0;
    // The thread sleeps between frames, which takes none of its time.
    double threadBefore = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
    double processBefore = MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
    int picturesBefore = Graphics::PicturesDrawn();
    window.OnEachFrame([&](double seconds) {
        // Both clocks are read and restarted in warm-up frames too, so the first recorded frame
        // does not carry the warm-up's time. Work done further down in this callback, `looking`
        // included, counts towards the next frame.
        const double thread = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        const double process = MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        threadBefore = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        processBefore = MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        // The exchange hands back the old count while storing the new one: 40 against 41 means a
        // picture was drawn since the last callback.
        const bool drawn = std::exchange(picturesBefore, Graphics::PicturesDrawn()) != Graphics::PicturesDrawn();
        if (++frames <= kWarmUpFrames) {
            return true;
        }
        // Frame 61 finds nothing sent, so it notes the starting picture count and sends the first
        // lines; recording begins with frame 62.
        if (sent > 0) {
            burst.milliseconds.push_back(seconds * 1000);
            burst.threadMilliseconds.push_back(thread);
            burst.processMilliseconds.push_back(process);
            burst.pictures.push_back(Graphics::PicturesDrawn());
            if (drawn) {
                burst.shownShares.push_back(Graphics::Statistics().shownShare);
            }
            if (looking) {
                looking();
            }
        } else {
            burst.picturesBefore = Graphics::PicturesDrawn();
        }
        std::erase_if(inFlight, [&](const Ptr<WebRequest>& web) {
            if (!web->IsDone()) {
                return false;
            }
            // The count goes up only for a refusal, as `&&` stops at a success, and only the first
            // refusal keeps its text.
            if (const Json reply = Teammate::Reply(*web); reply["success"] != Json(true) && burst.refused++ == 0) {
                burst.firstRefusal = Concat(reply.ToString(), " (", web->FailureText(), ")");
            }
            return true;
        });
        while (sent < kLines && static_cast<int>(inFlight.size()) < kSendsInFlight) {
            inFlight.push_back(Say(Concat("Line ", ++sent)));
        }
        // `listed` is asked only once every line is sent and answered.
        const bool done = sent == kLines && inFlight.empty() && listed();
        // One refusal ends the burst; otherwise it stops at frame 7260 at the latest, 60 of
        // warm-up and 7200 of burst.
        return !done && burst.refused == 0 && frames < kWarmUpFrames + kMostBurstFrames;
    });
    window.RunFrames();
    return burst;
}

Ptr<WebRequest> ChatBurstWindow::Say(const std::string& line) const {
    return _teammate->Post(Concat("v1/chat/", _team, "/messages/text"), {{"text", line}});
}

int ChatBurstWindow::LinesHeld() {
    // The prefix must stay the same as the one Run gives its lines, or none would be counted.
    return static_cast<int>(std::ranges::count_if(
        ChatListener::Instance().Messages(), [](const auto& message) { return message->text.starts_with("Line "); }));
}

} // namespace velmora
