#pragma once

#include "engine/core/Bytes.h"

/// The one door to the platform's byte protection, which guards saves, content files and all that passes between the
/// game and its backend. An empty result means failure. `Process` and `Unprocess` may be called from any thread.
namespace velmora::RoRaz {

bool Initialized();
void Initialize();
void Shutdown();

/// The five texts season the result and are not needed to undo it. None may be empty.
Bytes Process(ByteView input, std::string_view params1, std::string_view params2, std::string_view params3,
              std::string_view params4, std::string_view params5);
Bytes Unprocess(ByteView input);

} // namespace velmora::RoRaz
