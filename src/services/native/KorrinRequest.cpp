#include "services/native/KorrinRequest.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "services/native/RoRaz.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

constexpr uint32_t kRequestSaltLimit = 10000;
constexpr uint32_t kLengthSaltLimit = 2340;

Bytes ProtectFields(const std::string& joined) {
    return RoRaz::Process(AsBytes(joined), Concat(TimeUtils::UnixTime()),
                          Concat(SecureRandom::NextBelow(kRequestSaltLimit)),
                          Settings::Text("requestMarker", "velmora-request-1"),
                          Concat(joined.size() + SecureRandom::NextBelow(kLengthSaltLimit)), "v1");
}

} // namespace

void KorrinRequest::AddField(const std::string& key, const FormatArg& value) {
    _fields[key] = value.ToString();
}

void KorrinRequest::AddFieldIfNotNull(const std::string& key, const FormatArg& value) {
    if (std::string text = value.ToString(); !text.empty()) {
        _fields[key] = std::move(text);
    }
}

WebForm KorrinRequest::ToWWWForm() const {
    WebForm plain;
    for (const auto& [key, value] : _fields) {
        plain.AddField(key, value);
    }
    if (!_encrapt) {
        return plain;
    }

    const std::string joined = plain.Encoded();
    const Bytes protectedFields = ProtectFields(joined);
    WebForm form;
    if (protectedFields.empty()) {
        Log::Info("No encrapted data to populate q with: {0}, {1}", _fields.size(), joined.size());
    } else {
        form.AddField("q", Base64::Encode(protectedFields));
    }
    return form;
}

} // namespace velmora
