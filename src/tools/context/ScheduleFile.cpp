/*
 * Reads the packed schedule tables and writes the content file of one day from such tables. Both
 * functions work on their arguments and local values and keep no state between calls.
 */
#include "tools/context/ScheduleFile.h"

#include "app/content/ByteArrayUtils.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "messages/base/Json.h"
#include "messages/content/ContextMessages.h"
#include "platform/ByteProtector.h"

namespace velmora::ScheduleFile {

Ptr<ScheduleTables> ReadPacked() {
    const std::string name = Concat("context/", kPackedName);
    const std::optional<Bytes> stored = Files::Read(Application::ContentPath() / name);
    const std::optional<Bytes> plain =
        stored ? ByteArrayUtils::DecraptedAndDecompressedCopy(*stored, name) : std::nullopt;
    // A missing file, a failed decode and JSON that is not an object all end in a null result.
    const Json json = plain ? Json::Parse(AsText(*plain)) : Json();
    return json.IsObject() ? json.To<Ptr<ScheduleTables>>() : nullptr;
}

std::string Write(const ScheduleTables& tables, std::chrono::sys_days day, const ByteProtector& protector) {
    RemoteContextMessage part;
    part.eventSchedulers = WriteSchedule(tables, day);
    // The limited-time events roll with the day as the schedule does.
    part.limitedTimeEpisodes = ProcessLTEs(RollLTEs(GetLTEs(tables.productionLTEs, tables.productionLTEsLegacy), day));
    // Compressed first and protected second, so a reader has to undo the protection before
    // decompressing.
    const Bytes file = protector.Protect(ByteArrayUtils::CompressedCopy(part.Serialize()), kPackedName);
    return std::string(AsText(file));
}

} // namespace velmora::ScheduleFile
