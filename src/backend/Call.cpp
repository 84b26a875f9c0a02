/*
 * Gives a handler checked access to one request's fields and to the session behind it. The field
 * readers build on each other, from `Field` through `RequiredField` to `IntegerField`, and the
 * session lookups start from the required field "st". Each check that fails throws `RequestError`,
 * so handlers need no error paths of their own.
 */
#include "backend/Call.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"

namespace velmora::backend {

// `pageAddress` copies the member, not the parameter, which has been moved from; `serverAddress`
// must therefore stay declared before it.
Call::Call(WebForm fields, Database& database, const ContentFiles& content, std::string serverAddress,
           std::string client)
    : database(database),
      accounts(database),
      content(content),
      serverAddress(std::move(serverAddress)),
      pageAddress(this->serverAddress),
      client(std::move(client)),
      now(Clock::UnixSeconds()),
      _fields(std::move(fields)) {}

std::string Call::Field(std::string_view name, size_t sizeLimit) const {
    std::string value = _fields.Find(name).value_or("");
    // The limit itself is allowed: by default 4096 bytes pass and 4097 are refused.
    if (value.size() > sizeLimit) {
        throw RequestError(Concat("Field too long: ", name));
    }
    return value;
}

std::string Call::RequiredField(std::string_view name, size_t sizeLimit) const {
    std::string value = Field(name, sizeLimit);
    // A field sent empty counts as missing, as `Field` gives the same text for both.
    if (value.empty()) {
        throw RequestError(Concat("Missing field: ", name));
    }
    return value;
}

int64_t Call::IntegerField(std::string_view name) const {
    const std::optional<int64_t> value = ParseInt64(RequiredField(name));
    if (!value) {
        throw RequestError(Concat("Not a number: ", name));
    }
    return *value;
}

Device Call::SignedInDevice() {
    const std::optional<Device> device = accounts.FindDeviceByToken(RequiredField("st"));
    if (!device) {
        throw RequestError("Invalid session");
    }
    return *device;
}

AccountId Call::SignedInAccount() {
    const Device device = SignedInDevice();
    if (device.standing == Standing::MovedAway) {
        throw RequestError("The account has moved to another device");
    }
    if (!accounts.Get(device.account).deletionReference.empty()) {
        throw RequestError("The account is being deleted");
    }
    return device.account;
}

Bytes DecodeBase64Field(std::string_view name, std::string_view text) {
    try {
        return Base64::Decode(text);
    } catch (const std::invalid_argument&) {
        // Turned into a `RequestError` because that is what the callers catch to refuse a request.
        throw RequestError(Concat("Not Base64: ", name));
    }
}

} // namespace velmora::backend
