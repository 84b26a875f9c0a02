/*
 * Maintains an asset's keywords, taxonomy and file list, and answers the questions that a
 * catalogue search asks of them. Changes to the keywords go through methods that normalise or
 * compare them and then drop two cached lists, which the const getters rebuild on the next call.
 * The searchable words are built from the sorted keywords, so both caches are dropped together.
 * The tables at the end tie the members to their wire numbers for loading and saving.
 */
#include "messages/content/AssetMetadata.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "messages/base/Fields.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

constexpr float kGuidWeight = 3;
constexpr float kTaxonomyWeight = 2;
constexpr float kKeywordWeight = 1;
// So close to zero that only zero itself and the very smallest denormal numbers lie below it.
constexpr float kNoSize = 8 * std::numeric_limits<float>::denorm_min();

bool IsSpecial(const std::string& keyword) {
    return keyword.find(':') != std::string::npos;
}

bool IsTaxonomyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '/' || c == '_';
}

bool IsSimilarSize(float size, float wanted) {
    // Handled apart because the ratio below would divide by zero.
    if (wanted == 0) {
        return std::abs(size) < kNoSize;
    }
    // The ratio is taken against the wanted size, so the test is not symmetric: 3.45 against a
    // wanted 4 gives about 0.86 and passes, but 4 against a wanted 3.45 gives about 1.16 and
    // fails.
    const float ratio = size / wanted;
    return ratio >= 1 - AssetMetadata::SimilarFloorSizeThreshold &&
           ratio <= 1 + AssetMetadata::SimilarFloorSizeThreshold;
}

} // namespace

AssetMetadata::SearchableKeyword::SearchableKeyword(std::string_view keyword, float scoreMultiplier)
    : keyword(Unicode::ToLower(keyword)), scoreMultiplier(scoreMultiplier) {}

bool AssetMetadata::Save(const Ptr<AssetMetadata>& metadata, const std::filesystem::path& path) {
    // With no metadata there is nothing to write, which counts as success and leaves the path
    // untouched.
    return !metadata || Files::Write(path, metadata->Serialize());
}

Ptr<AssetMetadata> AssetMetadata::Load(const std::filesystem::path& path) {
    return DeserializeFromFile<AssetMetadata>(path);
}

std::string AssetMetadata::FilteredTaxonomy(std::string_view taxonomy) {
    // Lower-casing must come first, as the filter would otherwise drop capitals: "Wood/Oak-Table
    // 2" becomes "wood/oaktable 2".
    std::string filtered = ToLower(taxonomy);
    std::erase_if(filtered, std::not_fn(IsTaxonomyCharacter));
    return filtered;
}

bool AssetMetadata::IsValid() const {
    // Tests the member and not Taxonomy(), whose fallback would hide a blank one.
    return !Unicode::IsBlank(guid) && !Unicode::IsBlank(_taxonomy);
}

std::string AssetMetadata::Taxonomy() const {
    return Unicode::IsBlank(_taxonomy) ? "uncategorized/" : _taxonomy;
}

void AssetMetadata::SetTaxonomy(std::string_view value) {
    _taxonomy = FilteredTaxonomy(value);
}

const std::vector<std::string>& AssetMetadata::Keywords() const {
    if (!_cachedSortedKeywords) {
        // Sorting works on a copy, so _keywords, which is what gets saved, keeps the order of
        // adding. The returned reference holds only until the keywords next change.
        _cachedSortedKeywords = _keywords;
        std::ranges::sort(*_cachedSortedKeywords, [](const std::string& a, const std::string& b) {
            // Given "oak", "type:chair" and "bed", the order is "type:chair", "bed", "oak".
            return IsSpecial(a) != IsSpecial(b) ? IsSpecial(a) : a < b;
        });
    }
    return *_cachedSortedKeywords;
}

std::vector<std::string> AssetMetadata::UserKeywords() const {
    std::vector<std::string> keywords = _keywords;
    std::erase_if(keywords, IsSpecial);
    return keywords;
}

std::vector<std::string> AssetMetadata::SpecialKeywords() const {
    std::vector<std::string> keywords = _keywords;
    std::erase_if(keywords, std::not_fn(IsSpecial));
    return keywords;
}

const std::vector<AssetMetadata::SearchableKeyword>& AssetMetadata::SearchableWords() const {
    if (!_cachedAllSearchableWords) {
        // Taxonomy() supplies its fallback here, so an asset without a taxonomy can be found under
        // "uncategorized/".
        _cachedAllSearchableWords = {{guid, kGuidWeight}, {Taxonomy(), kTaxonomyWeight}};
        for (const std::string& keyword : Keywords()) {
            _cachedAllSearchableWords->emplace_back(keyword, kKeywordWeight);
        }
    }
    return *_cachedAllSearchableWords;
}

void AssetMetadata::AddKeyword(std::string_view keyword) {
    // Normalising comes before the duplicate test, which compares exactly: " Oak " is thus
    // recognised as the "oak" already held.
    std::string normalised = Unicode::ToLower(Unicode::Trim(keyword));
    if (normalised.empty() || ContainsKeyword(normalised)) {
        return;
    }
    _keywords.push_back(std::move(normalised));
    DropCaches();
}

void AssetMetadata::AddKeywords(const std::vector<std::string>& keywords) {
    for (const std::string& keyword : keywords) {
        AddKeyword(keyword);
    }
}

void AssetMetadata::RemoveKeyword(std::string_view keyword) {
    if (const auto found = std::ranges::find(_keywords, keyword); found != _keywords.end()) {
        _keywords.erase(found);
        DropCaches();
    }
}

bool AssetMetadata::ContainsKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void AssetMetadata::ClearKeywords() {
    _keywords.clear();
    DropCaches();
}

void AssetMetadata::AddFile(std::string_view file) {
    if (!Unicode::IsBlank(file) && std::ranges::find(_files, file) == _files.end()) {
        _files.emplace_back(file);
    }
}

bool AssetMetadata::MatchesFloorPlanSize(const BoundsMessage& bounds) const {
    // Only x and z count, so height is ignored. Both boxes must have a size, as the pointers are
    // followed unchecked.
    return IsSimilarSize(boundingBox->size->x, bounds.size->x) && IsSimilarSize(boundingBox->size->z, bounds.size->z);
}

void AssetMetadata::AfterProtobufDeserialize() {
    // Loading fills _keywords without passing through AddKeyword, so lists cached earlier would be
    // out of date.
    DropCaches();
}

void AssetMetadata::DropCaches() {
    _cachedSortedKeywords.reset();
    _cachedAllSearchableWords.reset();
}

RECORD_FIELDS(Vector3Message) {
    PROTO(1, x);
    PROTO(2, y);
    PROTO(3, z);
}

RECORD_FIELDS(BoundsMessage) {
    PROTO(1, center);
    PROTO(2, size);
}

// Saved files identify members by these numbers, so a member may be renamed but not renumbered.
// The caches are left out because they can be rebuilt.
RECORD_FIELDS(AssetMetadata) {
    PROTO(2, guid);
    PROTO(3, engineVersion);
    PROTO(4, version);
    PROTO(5, modifiedDate);
    PROTO(6, checksum);
    PROTO(7, boundingBox);
    PROTO(8, _taxonomy);
    PROTO(9, _keywords);
    PROTO(10, _files);
}

} // namespace velmora
