/*
 * Wraps OpenSSL's block coder, adding the buffer sizes and the strict checks that it leaves to its
 * caller.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <cctype>
#include <stdexcept>

namespace velmora::Base64 {
namespace {

constexpr size_t kBytesPerGroup = 3;
constexpr size_t kDigitsPerGroup = 4;
constexpr size_t kMaxPadding = 2;

[[noreturn]] void Reject() {
    throw std::invalid_argument("The text is not valid Base64");
}

} // namespace

std::string Encode(ByteView data) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 digits. OpenSSL also writes a
    // closing zero, which falls on the string's own terminator.
    std::string text((data.size() + kBytesPerGroup - 1) / kBytesPerGroup * kDigitsPerGroup, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), data.data(), static_cast<int>(data.size()));
    return text;
}

Bytes Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    if (digits.empty()) {
        return {};
    }

    // OpenSSL decodes padding as zeros wherever it stands, so its place is checked here.
    const size_t end = std::min(digits.find('='), digits.size());
    const size_t padding = digits.size() - end;
    if (digits.size() % kDigitsPerGroup != 0 || padding > kMaxPadding ||
        digits.find_first_not_of('=', end) != std::string::npos) {
        Reject();
    }

    Bytes data(digits.size() / kDigitsPerGroup * kBytesPerGroup);
    const int size =
        EVP_DecodeBlock(data.data(), reinterpret_cast<const uint8_t*>(digits.data()), static_cast<int>(digits.size()));
    // OpenSSL gives -1 for a foreign character, and otherwise counts padding as data: "TQ=="
    // yields 3 bytes, of which the resize below keeps 1.
    if (size != static_cast<int>(data.size())) {
        Reject();
    }
    data.resize(data.size() - padding);
    return data;
}

} // namespace velmora::Base64
