/*
 * Writes the context files of the build: rooms with their schedules, levels, and puzzle items.
 * Three steps of the same order each gather their entries, turn them into messages or JSON, and
 * write through one helper that compresses and protects the bytes; none of them reads what another
 * wrote. A fault in a single table, level, schedule or item is reported, and the file is written
 * from the rest. A later step looks up the items' icons once the engine runs on the packages.
 */
#include "app/content/ByteArrayUtils.h"
#include "engine/core/Strings.h"
#include "messages/base/Json.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/puzzle/LevelGoalMessage.h"
#include "messages/puzzle/PuzzleEditorMessage.h"
#include "platform/ByteProtector.h"
#include "tools/context/ContextValidator.h"
#include "tools/context/RoomContextWriter.h"
#include "tools/context/ScheduleFile.h"
#include "tools/levels/LevelFormat.h"
#include "tools/levels/RecordReader.h"
#include "tools/pack/ContentBuild.h"
#include "tools/pack/RoomTablesReader.h"
#include "tools/pack/StringsStep.h"

namespace velmora {

namespace {

constexpr int kContextOrder = 20;

// Compresses before it protects, so a reader has to undo the two in the opposite order. The bare
// name, without the folder, goes into the protection.
void WriteContextFile(ContentBuild& build, const std::string& name, ByteView plain) {
    build.WriteFile("context/" + name, ByteProtector().Protect(ByteArrayUtils::CompressedCopy(plain), name));
}

/// The tables of every <RoomTables>, with the strings of content/strings.
Ptr<PreTransformRoomJsonMessage> ReadDocument(ContentBuild& build) {
    auto document = New<PreTransformRoomJsonMessage>();
    Json autoRegistered{Json::Array()};
    for (const ContentEntry& entry : build.Entries("RoomTables")) {
        build.Attempt([&] {
            RoomTablesReader(autoRegistered).Read(*entry.node, *document);
            // Each table's rows written as one text join those of the others, which the next table's would replace.
            if (!document->autoRegisteredJson.empty()) {
                const Json rows = Json::Parse(document->autoRegisteredJson);
                for (const Json& row : rows.Elements()) {
                    autoRegistered.Add(row);
                }
                // Emptied so that a following table with no such text doesn't add these rows a
                // second time.
                document->autoRegisteredJson.clear();
            }
        });
    }
    if (!autoRegistered.Elements().empty()) {
        document->autoRegisteredJson = autoRegistered.ToString();
    }
    for (const auto& [key, texts] : ReadStrings(build)) {
        document->appStrings.push_back(Json::From(*texts).Set("key", key).To<Ptr<AppStringJson>>());
    }
    return document;
}

// Faults go into the build's lists and don't throw, so the caller still writes its files. Those of
// type LOCALIZATION become warnings, the others errors. Two texts "a" and "b" for one id and type
// make a single line that ends in "a; b".
void Validate(ContentBuild& build, const RemoteContextMessage& context) {
    const ContextValidator::Report report = ContextValidator::ValidateContent(context);
    for (const std::string& text : report.general) {
        build.Error("content/context: " + text);
    }
    for (const auto& [id, byType] : report.errors) {
        for (const auto& [type, texts] : byType) {
            std::string text = Format("content/context: {0} ({1}): {2}", id, type, Join(texts, "; "));
            type == ErrorType::LOCALIZATION ? build.Warning(text) : build.Error(text);
        }
    }
}

void WriteRooms(ContentBuild& build) {
    const Log::Handler printing = Log::GetHandler();
    // What is logged during this step becomes part of the build's report: info is dropped,
    // warnings stay warnings, and the rest are errors.
    Log::SetHandler([&build](LogLevel level, const std::string& text) {
        if (level != LogLevel::Info) {
            level == LogLevel::Warning ? build.Warning(text) : build.Error("content/context: " + text);
        }
    });
    build.Attempt([&] {
        const Ptr<PreTransformRoomJsonMessage> document = ReadDocument(build);
        const auto [bundled, remote] = RoomContextWriter::Process(*document, RoomContextWriter::All);
        Validate(build, *bundled);
        Validate(build, *remote);
        WriteContextFile(build, "local_data_pb.bytes", bundled->Serialize());
        WriteContextFile(build, "remote_dynamic_data_pb.bytes", remote->Serialize());
        ScheduleTables tables;
        tables.eventSchedulers = document->eventSchedulers;
        tables.productionLTEs = document->productionLTEs;
        tables.productionLTEsLegacy = document->productionLTEsLegacy;
        WriteContextFile(build, ScheduleFile::kPackedName, AsBytes(Json::From(tables).ToString()));
    });
    // Reached after a failure too, as Attempt takes in what its work throws. The handler above
    // refers to `build` and mustn't outlive it.
    Log::SetHandler(printing);
}

void AddLevel(const Node& node, RemoteContextMessage& context) {
    const Ptr<PuzzleMessage> level = LevelFormat::Read(node);
    // Both checks stand before the first write to the context, so a level refused by them leaves
    // nothing in it and its id stays free.
    if (level->id < 1 || context.puzzleBytes.contains(level->id)) {
        node.Fail("a level needs an id of its own, from 1 up");
    }
    if (level->resourceAmount < 1 || !level->goal->Items() || level->goal->Items()->data.empty()) {
        node.Fail("a level needs moves and a <Goal>");
    }
    context.puzzleBytes[level->id] = level->Serialize();
    context.levelNodes[level->id] = New<LevelNodeMessage>();
    context.levelNodes[level->id]->displayLevelType = level->displayLevelType;
    if (node.Has("set")) {
        std::vector<int>& set = context.puzzleSets[node.Get("set", 0)];
        // Keeps the set in rising order of id: 5 goes into {3, 9} between the two. Ids are unique
        // by now, so no set holds a level twice.
        set.insert(std::upper_bound(set.begin(), set.end(), level->id), level->id);
    }
}

void AddSchedule(const Node& node, RemoteContextMessage& context) {
    node.AllowOnly("id sets");
    // The list is stored first and then walked in place. A set exists only when some level named
    // it, which is why WriteLevels adds all levels before the schedules.
    for (int set : context.puzzleSchedules[node.Get("id", 0)] = node.Get<std::vector<int>>("sets")) {
        if (!context.puzzleSets.contains(set)) {
            node.Fail(Concat("no level is in set ", set));
        }
    }
}

void WriteLevels(ContentBuild& build) {
    RemoteContextMessage context;
    for (const ContentEntry& entry : build.Entries("Level")) {
        build.Attempt([&] { AddLevel(*entry.node, context); });
    }
    for (const ContentEntry& entry : build.Entries("Schedule")) {
        build.Attempt([&] { AddSchedule(*entry.node, context); });
    }
    WriteContextFile(build, "context_velmora_pb.bytes", context.Serialize());
}

void WriteItems(ContentBuild& build) {
    OrderedMap<int, Json> items;
    for (const ContentEntry& entry : build.Entries("PuzzleItem")) {
        build.Attempt([&] {
            PuzzleItemMessage item;
            RecordReader().Read(*entry.node, item);
            // emplace keeps the first item with an id and answers false for a later one, which is
            // then reported.
            if (!items.emplace(item.id, Json::From(item)).second) {
                entry.node->Fail(Concat("another item has the id ", item.id));
            }
        });
    }
    Json::Array puzzleItems;
    for (const auto& [id, item] : items) {
        puzzleItems.push_back(item);
    }
    Json::Array schedules;
    for (const ContentEntry& entry : build.Entries("CostSchedule")) {
        // Not within an Attempt: a missing id ends the whole step before its file is written, and
        // the build reports it.
        schedules.push_back(Json::Object(
            {{"id", entry.node->Require("id")}, {"cost", Json::From(entry.node->Get<std::vector<int>>("cost"))}}));
    }
    Json::Array avatars;
    for (const ContentEntry& entry : build.Entries("TeamAvatar")) {
        avatars.emplace_back(entry.node->Require("name"));
    }
    const Json document =
        Json::Object({{"puzzleItems", puzzleItems}, {"itemCostSchedule", schedules}, {"teamAvatars", avatars}});
    WriteContextFile(build, "context_json.txt", AsBytes(document.ToString()));
}

void CheckItemIcons(ContentBuild& build) {
    for (const ContentEntry& entry : build.Entries("PuzzleItem")) {
        if (const std::string icon = entry.node->Text("icon"); !icon.empty() && !Assets::Exists("sprite", icon)) {
            // The Attempt is inside the loop so that each unknown icon is reported, not just the
            // first. An item without an icon passes.
            build.Attempt([&] { entry.node->Fail(Concat("unknown sprite \"", icon, "\"")); });
        }
    }
}

CONTENT_STEP(kContextOrder, WriteRooms);
CONTENT_STEP(kContextOrder, WriteLevels);
CONTENT_STEP(kContextOrder, WriteItems);
CONTENT_STEP(ContentBuild::kCheckOrder, CheckItemIcons);

} // namespace

} // namespace velmora
