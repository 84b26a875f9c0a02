/*
 * Checks the protobuf encoding of the game's messages in three ways: against protoc, against bytes
 * written out by hand, and against damaged input. Protoc writes a message class's schema into a
 * temporary folder and runs the compiler there, so its reading can be compared with the library's
 * own. The hand-written cases go through Read, which decodes bytes into a new message, and often
 * encode the result again to show what was kept. The DamagedBytes tests at the end require bad
 * input to end in ProtobufError and no other exception.
 */
#include "engine/core/Files.h"
#include "messages/MessageFiller.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Extensions.h"
#include "messages/base/ProtobufDictionary.h"
#include "messages/base/Wire.h"
#include "messages/content/ContextMessages.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/ChestMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "messages/vip/VIPMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The byte lists in the tests are passed straight in as braces, so T has to be named by the
// caller.
template <class T>
Ptr<T> Read(const Bytes& bytes) {
    return ProtobufMessage::Deserialize<T>(bytes);
}

// The protobuf compiler as a second, independent reader and writer of one message class.
template <class T>
class Protoc {
public:
    // The schema has to be on disk before Decode or Encode runs, because the command reads it from
    // the folder.
    Protoc() { EXPECT_TRUE(Files::WriteText(_folder / "schema.proto", ProtobufMessage::GetSchema<T>())); }
    ~Protoc() { std::filesystem::remove_all(_folder); }

    // Turns encoded bytes into protobuf text format; Encode goes the other way, so the two chained
    // make a round trip through protoc.
    std::string Decode(ByteView bytes) const { return std::string(AsText(Run("decode", bytes))); }
    Bytes Encode(std::string_view text) const { return Run("encode", AsBytes(text)); }

private:
    // Input and output go through the files "in" and "out" by shell redirection. The message's
    // serialization key is the type name protoc looks up in the schema. A failed command is
    // reported with its text, and a missing output reads as no bytes.
    Bytes Run(std::string_view mode, ByteView input) const {
        EXPECT_TRUE(Files::WriteUnflushed(_folder / "in", input));
        const std::string command = Format("cd '{0}' && protoc --{1}={2} schema.proto <in >out", _folder.string(), mode,
                                           New<T>()->GetSerializationKey());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Files::Read(_folder / "out").value_or(Bytes());
    }

    // The name holds only the process id, so two of these objects alive at once would share a
    // folder, and the first to go would delete it under the other. Each test holds one at a time.
    Files::Path _folder = Files::Path(testing::TempDir()) / Concat("velmora-protoc-", getpid());
};

// The fixture is empty; it exists so that the typed test can run once for each class in Roots.
template <class T>
class FilledMessage : public testing::Test {};

using Roots = testing::Types<AppStateMessage, SocketMessage, RemoteContextMessage, RemoteContextSerializationMessage,
                             PVPEventMessage>;
TYPED_TEST_SUITE(FilledMessage, Roots);

// A field whose number, type or order differed between schema and writer would change the bytes on
// the way through protoc's text.
TYPED_TEST(FilledMessage, MeansTheSameToProtoc) {
    const Ptr<TypeParam> message = MessageFiller::Make<TypeParam>();
    const Protoc<TypeParam> protoc;

    const Bytes rewritten = protoc.Encode(protoc.Decode(message->Serialize()));

    EXPECT_EQ(rewritten, message->Serialize());
    EXPECT_TRUE(Read<TypeParam>(rewritten)->HasSameFields(*message));
    // Guards the test itself: a filler that left the message at its defaults would pass the two
    // checks above without proving anything.
    EXPECT_FALSE(New<TypeParam>()->HasSameFields(*message));
}

// Covers values that are easy to get wrong: negative numbers, the largest unsigned 64-bit number,
// a message present but empty, and map entries with a missing value or a repeated key.
TEST(WireFormat, ReadsWhatProtocWrites) {
    const auto state = Read<AppStateMessage>(Protoc<AppStateMessage>().Encode(R"(
        timeSinceLastSync: 1.5  timeSkew: -3
        user {
            coins: -1  attempts: [1, 300]  chest {}
            pvp { matchesPlayedFlags: 18446744073709551615 }
            puzzleItems { key: 9 value: 1 }  puzzleItems { key: 2 }  puzzleItems { key: 9 value: 5 }
            expansions { key: 7 }
            vip { chapterExpansions { key: 1 value { key: 0 value: 4500 } value { key: 1 value: 4501 } } }
        })"));

    EXPECT_EQ(state->timeSinceLastSync, 1.5f);
    EXPECT_EQ(state->timeSkew, -3);
    const UserStateMessage& user = *state->user;
    EXPECT_EQ(user.coins, -1);
    EXPECT_THAT(user.attempts, ElementsAre(1, 300));
    // An empty chest in the input still makes a message, while the boost streak, which the input
    // never names, stays null.
    EXPECT_TRUE(kSavedChest.Of(user));
    EXPECT_FALSE(kSavedBoostStreak.Of(user));
    EXPECT_EQ(kSavedPVP.Of(user)->matchesPlayedFlags, UINT64_MAX);
    // Key 9 comes twice: the later value 5 wins, but the entry keeps its first place ahead of key
    // 2. Key 2 has no value and reads as 0.
    EXPECT_THAT(user.puzzleItems, ElementsAre(Pair(9, 5), Pair(2, 0)));
    EXPECT_TRUE(user.expansions.at(7));
    EXPECT_THAT(kSavedVIP.Of(user)->chapterExpansions.at(1), ElementsAre(Pair(0, 4500), Pair(1, 4501)));
}

TEST(WireFormat, LeavesOutDefaultsAndKeepsAnEmptyMessage) {
    EXPECT_THAT(New<UserStateMessage>()->Serialize(), ElementsAre());

    auto state = New<AppStateMessage>();
    state->user = New<UserStateMessage>();
    // 0x1A is field 3 with a length (3 * 8 + 2), and the length is 0. The user has to be written
    // even when empty, or reading back would give no user at all.
    EXPECT_THAT(state->Serialize(), ElementsAre(0x1A, 0));

    // A zero set on purpose has to survive the clone; it must not be dropped as a default and come
    // back as another value.
    state->user->expansionScheduleVersion = 0;
    EXPECT_EQ(state->DeepClone<AppStateMessage>()->user->expansionScheduleVersion, 0);

    // An event whose guid was emptied must still count as legacy after a clone, so the clone may
    // not be given a new guid.
    auto legacy = New<ClientEvent>();
    legacy->guid.clear();
    EXPECT_TRUE(legacy->DeepClone<ClientEvent>()->LegacyEvent());
}

TEST(WireFormat, ReadsNumberListsInEitherFormAndWritesTheDeclaredOne) {
    // 0x48 is field 9 as a single number and 0x4A is field 9 as a packed list. The next line has
    // the opposite case: field 1 arrives packed and leaves as one tag a number.
    EXPECT_THAT(Read<UserExpansionMessage>({0x48, 1, 0x48, 2})->Serialize(), ElementsAre(0x4A, 2, 1, 2));
    EXPECT_THAT(Read<PuzzleVariantMessage>({0x0A, 2, 1, 2})->Serialize(), ElementsAre(0x08, 1, 0x08, 2));
}

TEST(WireFormat, OnlyExtensibleMessagesKeepUnknownFields) {
    // The user's level, then fields 6 (a text) and 1 (a fixed 64-bit number), which a user does not have.
    const Bytes state = {0x1A, 15, 0x10, 7, 0x32, 2, 'h', 'i', 0x09, 1, 2, 3, 4, 5, 6, 7, 8};
    // The user's 15 bytes are 2 for the level, 4 for the text and 9 for the fixed number. They
    // must come back in the same order, after a read, a clone and a write.
    EXPECT_EQ(Read<AppStateMessage>(state)->DeepClone<AppStateMessage>()->Serialize(), state);

    // The reward item keeps its field 1 and drops the unknown text in field 6.
    EXPECT_THAT(Read<RewardItemMessage>({0x08, 5, 0x32, 2, 'h', 'i'})->Serialize(), ElementsAre(0x08, 5));
}

TEST(WireFormat, AKindThatAFrameDoesNotDeclareTravelsInItsExtensionAndIsReadBackAlone) {
    constexpr uint32_t kFeatureField = 40;
    auto update = New<SocketPVPUpdateMessage>();
    update->dayIndex = 3;
    auto frame = New<SocketMessage>();
    // One entry in the declared list shows that entries added under field 40 don't end up there.
    frame->pvpUpdate = {New<SocketPVPUpdateMessage>()};
    Extensions::Add(*frame, kFeatureField, *update);
    // Placed between the two entries of field 40, so reading that field has to pick its entries
    // out by number instead of taking whatever comes next.
    Extensions::Add(*frame, kFeatureField + 1, SocketTeamUpdateMessage());
    Extensions::Add(*frame, kFeatureField, *update);

    const auto received = Read<SocketMessage>(frame->Serialize());

    ASSERT_EQ(received->pvpUpdate.size(), 1u);
    const auto entries = Extensions::Read<SocketPVPUpdateMessage>(*received, kFeatureField);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->dayIndex, 3);
    EXPECT_TRUE(Extensions::Read<SocketPVPUpdateMessage>(*New<SocketMessage>(), kFeatureField).empty());
    // Field 17 is the frame's own list of matches, and a record that drops unknown fields has nowhere to keep one.
    EXPECT_THROW(Extensions::Add(*received, 17, *update), std::logic_error);
    EXPECT_THROW(Extensions::Add(*New<RewardItemMessage>(), kFeatureField, *update), std::logic_error);
}

// Coins were never set in the update, so its bytes leave them out and the old 10 stays. A merge
// therefore can't put a number back to its default this way.
TEST(WireFormat, MergeReplacesNumbersExtendsListsAndEntersNestedMessages) {
    auto state = New<AppStateMessage>();
    state->user = New<UserStateMessage>();
    state->user->level = 3;
    state->user->coins = 10;
    kSavedFriends.Of(state->user) = {1};
    auto update = New<AppStateMessage>();
    update->user = New<UserStateMessage>();
    update->user->level = 4;
    kSavedFriends.Of(update->user) = {2};

    ProtobufMessage::Merge(update->Serialize(), state);

    EXPECT_EQ(state->user->level, 4);
    EXPECT_EQ(state->user->coins, 10);
    EXPECT_THAT(kSavedFriends.Of(state->user), ElementsAre(1, 2));
}

TEST(WireFormat, ACloneSharesNothingAndHasInheritedButNoUnsavedMembers) {
    auto stage = New<BoostStreakLevelRewardMessage>();
    stage->penalty = 2;
    stage->items = {New<RewardItemMessage>(1071, 1)};
    // Set in memory only: the clone's item shows false again, while its id came across.
    stage->items[0]->IsNGEAdjusted = true;

    const auto clone = stage->DeepClone<BoostStreakLevelRewardMessage>();

    EXPECT_EQ(clone->penalty, 2);
    EXPECT_EQ(clone->items.at(0)->id, 1071);
    EXPECT_NE(clone->items[0], stage->items[0]);
    EXPECT_FALSE(clone->items[0]->IsNGEAdjusted);
}

// One class holds rooms as messages and the other holds each room's bytes by id. Both have to
// write the same bytes, so either side can read what the other wrote.
TEST(WireFormat, RoomsReadAlikeEncodedAndDecoded) {
    const auto decoded = MessageFiller::Make<RemoteContextSerializationMessage>();
    const auto encoded = Read<RemoteContextMessage>(decoded->Serialize());

    EXPECT_EQ(encoded->Serialize(), decoded->Serialize());
    for (const auto& [id, room] : decoded->rooms) {
        EXPECT_EQ(encoded->roomBytes.at(id), room->Serialize());
    }
}

TEST(WireFormat, ADictionaryIsItsKeysThenItsValues) {
    // Key 3 stays ahead of key 1 because the order of insertion is kept. On the wire 8 tags a key
    // and 16 a value, and they pair up by position.
    const IntToIntDictionaryMessage dictionary(OrderedMap<int, int>{{3, 30}, {1, 10}});
    EXPECT_THAT(dictionary.Serialize(), ElementsAre(8, 3, 8, 1, 16, 30, 16, 10));

    // Three keys but two values: key 3 has no partner and is dropped.
    auto read = Read<IntToIntDictionaryMessage>({8, 1, 8, 2, 8, 3, 16, 10, 16, 20});
    EXPECT_THAT(read->data, ElementsAre(Pair(1, 10), Pair(2, 20)));

    // Reading into a dictionary already in use replaces its old entries. Key 5 comes twice and the
    // later value, 2, wins.
    read->Deserialize(Bytes{8, 5, 8, 5, 16, 1, 16, 2});
    EXPECT_THAT(read->data, ElementsAre(Pair(5, 2)));
}

// The entries of an event's data, each as field 2 of the event: one written as usual, or one given whole.
Bytes EventData(std::initializer_list<Bytes> entries) {
    Bytes event;
    for (const Bytes& entry : entries) {
        // The length is written as one byte, which is a valid length only for entries under 128
        // bytes.
        event.insert(event.end(), {0x12, uint8_t(entry.size())});
        event.insert(event.end(), entry.begin(), entry.end());
    }
    return event;
}

// Six bytes: the key as field 1 and the value as field 2, each a text of one character.
Bytes Entry(char key, char value) {
    return {0x0A, 1, uint8_t(key), 0x12, 1, uint8_t(value)};
}

TEST(WireFormat, ReadsAMapOfTextsFromEntriesInAnyForm) {
    // Key a comes twice and keeps its first place with the later value 4. The last entry has its
    // value before its key.
    Bytes event = EventData({Entry('a', '1'), Entry('b', '2'), Entry('a', '4'), {0x12, 1, '3', 0x0A, 1, 'c'}});
    // Field 1 of the event itself, its category, splits the map's entries into two runs that must
    // end up in one map.
    event.insert(event.end(), {0x0A, 1, 'x'});
    // Key d has no value and reads as an empty text; f carries a field 3 that an entry doesn't
    // have, which is skipped.
    const Bytes rest = EventData({{0x0A, 1, 'd'}, Entry('e', '5'), {0x0A, 1, 'f', 0x12, 1, '6', 0x18, 1}});
    event.insert(event.end(), rest.begin(), rest.end());

    const auto read = Read<ClientEvent>(event);

    EXPECT_EQ(read->category, "x");
    EXPECT_THAT(read->data, ElementsAre(Pair("a", "4"), Pair("b", "2"), Pair("c", "3"), Pair("d", ""), Pair("e", "5"),
                                        Pair("f", "6")));
    // The last value claims three bytes where one is left. Good entries ahead of it don't save the
    // message.
    EXPECT_THROW(Read<ClientEvent>(EventData({Entry('a', '1'), Entry('b', '2'), {0x0A, 1, 'c', 0x12, 3, '7'}})),
                 ProtobufError);
}

// In the last entry the number comes before the key, so the list can't be filed under a key until
// the whole entry is read.
TEST(WireFormat, ReadsAMapOfNumberListsFromEntriesInAnyForm) {
    // A room's dialog choices, field 14, by cell.
    const Bytes choices = {
        0x72, 6, 0x08, 5, 0x10, 1, 0x10, 2, // one field a number
        0x72, 6, 0x08, 6, 0x12, 2, 3,    4, // packed
        0x72, 2, 0x08, 7,                   // none
        0x72, 4, 0x10, 8, 0x08, 9,          // the key after the list
    };
    const auto room = Read<UserExpansionMessage>(choices);

    EXPECT_THAT(room->dialogChoices, ElementsAre(Pair(5, ElementsAre(1, 2)), Pair(6, ElementsAre(3, 4)),
                                                 Pair(7, ElementsAre()), Pair(9, ElementsAre(8))));
}

TEST(WireFormat, AMissingFileIsNoMessage) {
    EXPECT_FALSE(ProtobufMessage::DeserializeFromFile<AppStateMessage>("/nonexistent/state.pb"));
}

TEST(DamagedBytes, GiveTheDecodersError) {
    // Each case breaks a different rule of the format. For example, 0x5D announces a four-byte
    // float with two bytes left, and 0x80 at the end of the packed list promises another byte that
    // never comes.
    const std::pair<const char*, Bytes> cases[] = {
        {"field number 0", {0x00, 1}},
        {"text longer than the input", {0x0A, 5, 'a'}},
        {"length of four gigabytes", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"number that never ends", {0x98, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"number where a text belongs", {0x08, 1}},
        {"half a float", {0x5D, 0, 0}},
        {"group", {0x3B}},
        {"packed number cut short", {0x1A, 4, 0xCA, 0x01, 1, 0x80}},
        {"oversized input", Bytes(wire::kMaxInputBytes + 1, 0x38)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(Read<AppStateMessage>(bytes), ProtobufError) << name;
    }
}

TEST(DamagedBytes, NeverDoWorseThanThat) {
    const Bytes whole = MessageFiller::Make<AppStateMessage>()->Serialize();
    constexpr size_t kSamples = 100;
    int refused = 0;
    // The step is a hundredth of the length, so the filled message must have at least 100 bytes;
    // with fewer the step would be 0 and the loop would not end.
    for (size_t at = 1; at < whole.size(); at += whole.size() / kSamples) {
        Bytes flipped = whole;
        // The bit to flip moves with the position: at byte 13 it is bit 5. The second sample is
        // the message cut off before that byte.
        flipped[at] ^= 1 << at % 8;
        for (const Bytes& damaged : {flipped, Bytes(whole.begin(), whole.begin() + at)}) {
            try {
                Read<AppStateMessage>(damaged);
            } catch (const ProtobufError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, int(kSamples) / 2);
}

TEST(DamagedBytes, CannotNestWithoutEnd) {
    const Bytes choicesTag = {0xD2, 0x01};
    const Bytes followupTag = {0x12};
    Bytes step;
    // Builds from the inside out, putting one more header around the bytes so far on each turn and
    // alternating the two tags, as conversations hold choices and choices hold follow-ups.
    for (int depth = 0; depth < wire::kMaxDepth; ++depth) {
        Bytes header = depth % 2 ? choicesTag : followupTag;
        // The length always takes two bytes, low seven bits first: 200 becomes 0xC8, 0x01. That
        // covers lengths up to 16383.
        header.insert(header.end(), {uint8_t(step.size() | 0x80), uint8_t(step.size() >> 7)});
        step.insert(step.begin(), header.begin(), header.end());
    }
    EXPECT_THAT([&] { Read<ConversationMessage>(step); }, testing::ThrowsMessage<ProtobufError>(HasSubstr("nested")));
}

// Two bytes of input make one empty step, so 200,000 bytes ask for 100,000 messages. The error has
// to name memory, which tells this limit apart from the ones on size and nesting.
TEST(DamagedBytes, CannotClaimMemoryOutOfAllProportion) {
    Bytes emptySteps;
    for (int i = 0; i < 100'000; ++i) {
        emptySteps.insert(emptySteps.end(), {0x12, 0});
    }
    EXPECT_THAT([&] { Read<ChoiceMessage>(emptySteps); }, testing::ThrowsMessage<ProtobufError>(HasSubstr("memory")));
}

} // namespace
} // namespace velmora
