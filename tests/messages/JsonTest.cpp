/*
 * Pins down the text that Json writes and how far it bends when reading. SampleJson lists its
 * members in RECORD_FIELDS, and writing and reading both go by that table, so one small record
 * covers a renamed key, a default, an optional value and a list of records.
 */
#include "messages/base/Json.h"

#include "messages/MessageFiller.h"
#include "messages/app/AppStateMessage.h"
#include "messages/base/Fields.h"
#include "messages/content/ContextMessages.h"
#include "messages/events/RewardMessages.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class SampleJson : public Record {
    RECORD(SampleJson);

    std::string name;
    int count = 7;
    bool isDefault = false;
    std::optional<int> limit;
    std::vector<Ptr<RewardItemJson>> items;
};

RECORD_FIELDS(SampleJson) {
    JSON_FIELD(name);
    JSON_FIELD(count);
    // The key needs its own spelling because default is a C++ keyword and cannot name a member.
    JSON_FIELD_NAMED("default", isDefault);
    JSON_FIELD(limit);
    JSON_FIELD(items);
}

TEST(Json, WritesCompactValidText) {
    // The unset optional is left out, while the empty string and the empty list are written.
    EXPECT_EQ(Json::ToJson(New<SampleJson>()), R"({"name":"","count":7,"default":false,"items":[]})");
    EXPECT_EQ(Json::ToJson(std::vector{1, 3}), "[1,3]");
    EXPECT_EQ(Json::ToJson(OrderedMap<int, std::string>{{2, "a\"b"}, {1, ""}}), R"({"2":"a\"b","1":""})");
    EXPECT_EQ(Json::ToJson("\b\t\n\\\x01é"), R"("\b\t\n\\\u0001é")");
    // The byte 0xFF cannot occur in UTF-8, so the replacement character is written in its place.
    EXPECT_EQ(Json::ToJson("\xFF"), "\"\uFFFD\"");
    EXPECT_EQ(Json::ToJson(true), "true");
    EXPECT_EQ(Json::ToJson(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Json::ToJson(std::vector{0.1f, 2.f, NAN}), "[0.1,2,null]");
    // Setting a key that exists replaces its value where it stands, so b stays ahead of a.
    EXPECT_EQ(Json::Object({{"b", 1}, {"a", Json::Array{"x"}}}).Set("b", 2).ToString(), R"({"b":2,"a":["x"]})");
}

TEST(Json, FilledMessagesSurviveExactly) {
    const auto state = MessageFiller::Make<AppStateMessage>();
    EXPECT_TRUE(Json::FromJson<AppStateMessage>(Json::ToJson(state))->HasSameFields(*state));

    const auto content = MessageFiller::Make<RemoteContextMessage>();
    EXPECT_TRUE(Json::FromJson<RemoteContextMessage>(Json::ToJson(content))->HasSameFields(*content));
}

TEST(Json, ReadsByNameAndIgnoresTheRest) {
    // Only the outermost name would count, so the one inside extra is ignored. The null and the 5
    // are no objects and are dropped, which moves id 4 to index 1.
    const auto sample = Json::FromJson<SampleJson>(
        R"({"extra": {"name": "no"}, "default": true, "limit": 0, "items": [{"id": 3}, null, 5, {"id": 4}]})");

    EXPECT_EQ(sample->name, "");
    EXPECT_EQ(sample->count, 7);
    EXPECT_TRUE(sample->isDefault);
    EXPECT_EQ(sample->limit, 0);
    ASSERT_EQ(sample->items.size(), 2u);
    EXPECT_EQ(sample->items[1]->id, 4);
}

TEST(Json, AValueThatDoesNotFitLeavesTheMemberAlone) {
    // Each row holds the text, the count afterwards and the result of ReadInto. A fraction is cut
    // towards zero, so -2.9 gives -2. 2147483648 is one more than an int holds, so the default 7
    // stays. A null is accepted but changes nothing.
    const std::tuple<const char*, int, bool> cases[] = {
        {R"("12")", 12, true},  {"-2.9", -2, true},       {"true", 1, true},  {"null", 7, true},
        {R"("12a")", 7, false}, {"2147483648", 7, false}, {"1e30", 7, false}, {"[1]", 7, false},
    };
    for (const auto& [value, count, fits] : cases) {
        SampleJson sample;
        EXPECT_EQ(Json::Parse(Concat(R"({"count":)", value, "}")).ReadInto(sample), fits) << value;
        EXPECT_EQ(sample.count, count) << value;
    }
}

TEST(Json, TextWithoutAnObjectGivesNothingAndMalformedTextThrows) {
    for (const char* text : {"", " \n", "null", "[]", "3"}) {
        EXPECT_FALSE(Json::FromJson<SampleJson>(text)) << text;
    }
    // Nested 100,000 deep, this has to end in a JsonError and not in an exhausted stack.
    const std::string endlessNesting = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string("{"), std::string("{} x"), std::string("<html>"), endlessNesting}) {
        EXPECT_THROW(Json::FromJson<SampleJson>(text), JsonError) << text.substr(0, 10);
    }
}

} // namespace
} // namespace velmora
