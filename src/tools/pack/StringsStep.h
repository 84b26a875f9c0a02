#pragma once

#include "app/localization/StringFile.h"

namespace velmora {

class ContentBuild;

/// Every string of content/strings, in the order of the files. Faults go to the build, with file and line.
StringTable ReadStrings(ContentBuild& build);

} // namespace velmora
