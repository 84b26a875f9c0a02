#pragma once

namespace velmora {

/// The contest's dialogs that its tab and nodes open.
namespace TeamContestViews {

void PresentGamePreview(int index);
void PresentOptStatus();
void PresentCancelContestEnroll();
void PresentInfo();
void PresentRewardInfo();
/// The running contest's standings, on its teams or on the player's teammates.
void PresentCurrentStats(bool members);

} // namespace TeamContestViews

} // namespace velmora
