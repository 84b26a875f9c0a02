#include "engine/core/Files.h"
#include "messages/app/AppStateMessage.h"
#include "messages/base/ContributedFields.h"
#include "messages/user/UserStateMessage.h"
#include "services/native/RoRaz.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELMORA_PROJECT_DIR) / "tests/messages/fixtures";

Bytes ReadFixture(std::string_view name) {
    std::optional<Bytes> bytes = Files::Read(kFixtures / name, 64 << 20);
    if (!bytes) {
        throw std::runtime_error("missing fixture " + std::string(name));
    }
    return std::move(*bytes);
}

/// Reads the save, writes it again, and tells whether every field found its place: one that no folder contributes any
/// more would come back in the same bytes, but as an unknown field.
void ExpectSameBytesAndNothingUnknown(ByteView saved) {
    const Ptr<AppStateMessage> state = ProtobufMessage::Deserialize<AppStateMessage>(saved);
    ASSERT_TRUE(state->user);
    EXPECT_TRUE(state->Extension()->empty());
    EXPECT_TRUE(state->user->Extension()->empty()) << state->user->Extension()->size() << " bytes of unknown fields";
    const Bytes written = state->Serialize();
    EXPECT_EQ(written.size(), saved.size());
    EXPECT_TRUE(written == Bytes(saved.begin(), saved.end()));
}

// Made by the game before the features' saved fields left the save's own table: every field of the player's state at
// any depth holds a value, and a veteran who went into every feature saved it in the game's protected form.
TEST(SavedFeatures, ASaveWithEveryFieldSetReadsAndWritesToTheSameBytes) {
    ExpectSameBytesAndNothingUnknown(ReadFixture("FilledSave.pb"));
}

TEST(SavedFeatures, AVeteransSaveFromEveryFeatureReadsAndWritesToTheSameBytes) {
    const Bytes plain = RoRaz::Unprocess(ReadFixture("VeteranSave.pb_v2"));
    ASSERT_FALSE(plain.empty());
    ExpectSameBytesAndNothingUnknown(plain);
}

TEST(SavedFeatures, AFieldIsRefusedWhenItComesTooLateOrTakesANumberTwice) {
    UserStateMessage::GetMetaType();
    EXPECT_THROW(ContributedField<int>(SaveContributions(), 9001, "tooLate"), std::logic_error);

    FieldContributions contributions("Probe");
    const ContributedField<int> first(contributions, 5, "first");
    EXPECT_THROW(ContributedField<int>(contributions, 5, "second"), std::logic_error);
    EXPECT_THROW(ContributedField<int>(contributions, 6, "first"), std::logic_error);
}

} // namespace
} // namespace velmora
