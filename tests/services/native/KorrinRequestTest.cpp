/*
 * Seals bytes with RoRaz, opens them again, and checks the form that KorrinRequest builds on top
 * of it. A request joins its fields into one URL-encoded text, seals that and sends it as the
 * single Base64 field "q". When sealing fails, the form stays empty and does not carry the fields
 * in the clear.
 */
#include "services/native/KorrinRequest.h"

#include "engine/crypto/Base64.h"
#include "platform/ByteProtector.h"
#include "services/native/RoRaz.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

TEST(RoRaz, NoticesEveryDamagedByteAndAnotherKey) {
    const Bytes sealed = RoRaz::Process(AsBytes("secret"), "1", "2", "3", "4", "5");
    EXPECT_EQ(RoRaz::Unprocess(sealed), ToBytes("secret"));
    EXPECT_NE(RoRaz::Process(AsBytes("secret"), "1", "2", "3", "4", "6"), sealed);
    EXPECT_THAT(std::string(AsText(sealed)), testing::Not(testing::HasSubstr("secret")));
    EXPECT_TRUE(ByteProtector("another key").Unprotect(sealed).empty());

    // Two kinds of damage at each position: the lowest bit of byte i flipped, and the data cut to
    // its first i bytes, which for i = 0 is empty input.
    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes damaged = sealed;
        damaged[i] ^= 1;
        EXPECT_TRUE(RoRaz::Unprocess(damaged).empty()) << i;
        EXPECT_TRUE(RoRaz::Unprocess(ByteView(sealed).first(i)).empty()) << i;
    }
}

TEST(RoRaz, SaysWhichInputIsMissing) {
    EXPECT_TRUE(RoRaz::Process(AsBytes("x"), "1", "", "3", "4", "5").empty());
    // The flags follow the argument order with the payload first, so the empty second string is
    // the third flag.
    EXPECT_TRUE(test::Logged("missing input - True, True, False, True, True, True"));
}

TEST(KorrinRequest, JoinsItsFieldsInOrderInsideOneProtectedField) {
    KorrinRequest request;
    request.AddField("level", 1);
    request.AddField("name", "a b&c/é-_.~");
    // A repeated name replaces the value but keeps its first place, so "level=12" still leads.
    request.AddField("level", 12);
    request.AddField("blank", nullptr);
    request.AddFieldIfNotNull("absent", "");

    const WebForm form = request.ToWWWForm();
    ASSERT_EQ(form.Fields().size(), 1u);
    const Bytes joined = RoRaz::Unprocess(Base64::Decode(*form.Find("q")));
    // A space turns into '+', 'é' into its two UTF-8 bytes in lower-case hex, and "-_.~" stay as
    // they are. The null value keeps its name with nothing after '='.
    EXPECT_EQ(AsText(joined), "level=12&name=a+b%26c%2f%c3%a9-_.~&blank=");
    EXPECT_EQ(WebForm::Parse(AsText(joined)).Find("name"), "a b&c/é-_.~");
}

TEST(KorrinRequest, NeverFallsBackToPlainFields) {
    KorrinRequest request;
    request.AddField("st", "token");
    PlatformFaults::Set(PlatformFault::Protect);
    EXPECT_TRUE(request.ToWWWForm().Fields().empty());
    EXPECT_TRUE(test::Logged("No encrapted data to populate q with: 1, 8"));
}

} // namespace
} // namespace velmora
