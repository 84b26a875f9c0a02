/*
 * Runs a real backend inside the test and talks to its HTTP endpoints directly, so replies can be
 * checked without client code in between. SignIn obtains a session token through Post, and a test
 * then passes that token among the fields of its later calls. The backend keeps its database and
 * content under the application's data path.
 */
#pragma once

#include "backend/Backend.h"
#include "engine/app/Application.h"
#include "engine/crypto/Base64.h"
#include "engine/net/WebRequest.h"
#include "messages/base/Json.h"
#include "messages/user/UserStateMessage.h"
#include "services/native/KorrinRequest.h"
#include "services/native/RoRaz.h"
#include "support/TestEngine.h"

#include <map>
#include <string>

namespace velmora::test {

using Fields = std::map<std::string, std::string>;

/// A backend of the test's own whose match and tournament endpoints are spoken to without the game's client, by
/// level-60 players.
class MatchBackendFixture : public testing::Test {
protected:
    // The reply is unwrapped in reverse order of its packing: Base64 first, then RoRaz, then JSON.
    // A wait that runs out is recorded as a test failure but does not end the call.
    Json Post(std::string_view path, const Fields& fields) {
        KorrinRequest request;
        for (const auto& [name, value] : fields) {
            request.AddField(name, value);
        }
        const Ptr<WebRequest> web =
            WebRequest::Post(Concat("http://127.0.0.1:", backend.Port(), "/api/3001/", path), request.ToWWWForm());
        web->Send();
        EXPECT_TRUE(StepUntil([&] { return web->IsDone(); }));
        return Json::Parse(AsText(RoRaz::Unprocess(Base64::Decode(web->Text()))));
    }

    std::string SignIn(const std::string& device) {
        UserStateMessage user;
        user.level = 60;
        const Json login = Post("v3/login", {{"appsid", device},
                                             {"userData", Base64::Encode(user.Serialize())},
                                             {"userDataVersion", "v2,0,0,0,60,2,0,0,0,1"}});
        return login["sessionToken"].To<std::string>();
    }

    // Must stay declared before the backend, whose initialiser reads it; members are built in
    // declaration order.
    const Files::Path folder = Application::DataPath();
    backend::Backend backend{{.databaseFile = folder / "matches.sqlite", .contentFolder = folder / "remote"}};
};

} // namespace velmora::test
