#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/ShaderProgram.h"

namespace velmora {

/// The cheapest form of the standard shader that can draw a batch. A software rasteriser runs both sides of every
/// branch, so each feature that costs time has a program of its own.
ShaderProgram& StandardProgramFor(const DrawList::Batch& batch);

} // namespace velmora
