#pragma once

namespace velmora::Assets {

/// Runs `UnloadUnused` again once the frame's destroyed objects are freed, when what they held can go too.
void UnloadUnusedAtEndOfFrame();
/// Called by the frame loop after it frees the frame's destroyed objects; hands back the file pages that the frame
/// read.
void RunUnloadAskedForThisFrame();

} // namespace velmora::Assets
