#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// Off; on for the textures that ask for it; on for every mipmapped texture.
NAMED_ENUM(AnisotropicFiltering, Disable, Enable, ForceEnable);

/// How finely pictures are drawn, for the whole process.
namespace QualitySettings {

/// The samples a pixel of a camera's picture: 1 draws straight onto the screen, more draws each camera that allows
/// it through a multisampled texture of its own. Less than 1 counts as 1.
int AntiAliasing();
void SetAntiAliasing(int samples);

AnisotropicFiltering GetAnisotropicFiltering();
void SetAnisotropicFiltering(AnisotropicFiltering filtering);
/// The anisotropy that forcing gives a texture that asks for less.
constexpr int kForcedAnisoLevel = 9;
/// Counts the changes of the filtering, so that each texture can tell when to sample anew.
int FilteringRevision();

} // namespace QualitySettings

} // namespace velmora
