/*
 * Checks which texts are accepted as links of the game's scheme, and how accepted ones travel from
 * an inbox folder to the running game. Parse returns the normalised link or nothing; HandTo leaves
 * a link in the inbox, and as the game advances it empties the inbox and raises the activation
 * event for each valid entry.
 */
#include "platform/DeepLinks.h"
#include "engine/app/Application.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

using DeepLinksTest = test::ServiceFixture;

TEST_F(DeepLinksTest, OnlyAPlainLinkOfTheGamesOwnSchemeIsTaken) {
    // Scheme and host come back in lower case while the path keeps its case, so WebStore/Complete
    // becomes webstore/Complete. A null expectation means the text is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"velmora://webstore/complete?order=A1b2&ok=1", "velmora://webstore/complete?order=A1b2&ok=1"},
        {"VELMORA://WebStore/Complete", "velmora://webstore/Complete"},
        {"velmora://webstore", "velmora://webstore"},
        {"velmora://webstore?q=a%20b/c?d", "velmora://webstore?q=a%20b/c?d"},
        {"https://webstore/complete", nullptr},
        {"velmora:webstore", nullptr},
        {"velmora:///complete", nullptr},
        {"velmora://web_store/", nullptr},
        {"velmora://webstore/a b", nullptr},
        {"velmora://webstore/a\nb", nullptr},
        {"velmora://webstore/a#top", nullptr},
        {"velmora://webstore/%4", nullptr},
        {"velmora://webstore/%zz", nullptr},
        {"velmora://webstore/caf\xc3\xa9", nullptr},
        {"velmora://webstore/\"><script>", nullptr},
        {"", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<std::string> link = DeepLinks::Parse(text);
        EXPECT_EQ(link.value_or("none"), expected ? expected : "none") << text;
    }
    // The prefix is 12 characters long, so the first link has exactly kLongestLink characters and
    // passes; the second is one longer and is refused.
    EXPECT_TRUE(DeepLinks::Parse("velmora://a/" + std::string(DeepLinks::kLongestLink - 12, 'x')));
    EXPECT_FALSE(DeepLinks::Parse("velmora://a/" + std::string(DeepLinks::kLongestLink - 11, 'x')));
}

TEST_F(DeepLinksTest, LinksLeftByALaterStartReachTheGameInTheirOrderAndWhatIsNoLinkIsDropped) {
    std::vector<std::string> heard;
    Application::OnDeepLinkActivated() += [&heard](std::string url) { heard.push_back(url); };
    const Files::Path inbox = DeepLinks::InboxOf(Application::DataPath());
    ASSERT_TRUE(DeepLinks::HandTo(Application::DataPath(), "velmora://webstore/first"));
    // This file is written without HandTo, so the check on reading has to drop it; it must also
    // leave the inbox.
    ASSERT_TRUE(Files::WriteText(inbox / "00000000000000000001-1-1.link", "file:///etc/passwd"));
    ASSERT_TRUE(DeepLinks::HandTo(Application::DataPath(), "velmora://webstore/second"));
    test::Advance(1);
    EXPECT_THAT(heard, ElementsAre("velmora://webstore/first", "velmora://webstore/second"));
    EXPECT_EQ(Application::AbsoluteURL(), "velmora://webstore/second");
    EXPECT_TRUE(Files::List(inbox).empty()) << "each is taken once";
    // The handler holds a reference to the local heard, so it must be removed before the test
    // returns.
    Application::OnDeepLinkActivated().Clear();
}

} // namespace
} // namespace velmora
