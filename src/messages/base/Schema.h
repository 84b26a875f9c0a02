#pragma once

#include <string>

namespace velmora {
class RecordType;
}

/// A message's table as .proto text, for tools and peers that read the same bytes.
namespace velmora::schema {

std::string FullName(const RecordType& type);

/// Maps appear as lists of entries: the bytes are the same, and entries may hold lists and have messages as keys.
std::string Text(const RecordType& root);

} // namespace velmora::schema
