#pragma once

#include "engine/assets/DataAsset.h"

namespace velmora {

/// The emoji that labels can show. The pictures are the colour emoji font's, so the set holds exactly the sequences
/// for which that font has one picture.
class EmojiSpriteSet : public DataAsset {
    DESCRIBED(EmojiSpriteSet, DataAsset)
public:
    bool Contains(std::string_view sequence) const;
    /// Replaces each sequence of the set, the longest first, with its sprite tag.
    std::string ReplaceWithTags(std::string_view text) const;

private:
    std::string ReplaceInGrapheme(std::string_view grapheme) const;
};

} // namespace velmora
