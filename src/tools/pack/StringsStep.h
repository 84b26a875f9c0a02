#pragma once

#include "app/localization/StringFile.h"

namespace velmora {

class ContentBuild;

/// Where each key is defined, as "content/strings/FILE.txt:LINE".
using StringOrigins = std::map<std::string, std::string>;

/// Every string of content/strings, in the order of the files. Faults go to the build, with file and line.
StringTable ReadStrings(ContentBuild& build, StringOrigins* origins = nullptr);

} // namespace velmora
