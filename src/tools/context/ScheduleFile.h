#pragma once

#include "tools/context/EventScheduleWriter.h"

namespace velmora {

class ByteProtector;

/// The schedule as a content file of its own, which the built-in backend publishes each day: the content build packs
/// the authored rows, and the file of a day is written from them.
namespace ScheduleFile {

constexpr const char* kPackedName = "schedule_tables_json.txt";

/// The rows packed with the game; none when the content has no such file.
Ptr<ScheduleTables> ReadPacked();
/// A content file, protected and compressed as the downloaded ones are, that holds only the schedule of `day`. Any
/// thread may write one.
std::string Write(const ScheduleTables& tables, std::chrono::sys_days day, const ByteProtector& protector);

} // namespace ScheduleFile

} // namespace velmora
