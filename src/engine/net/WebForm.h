#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The ordered fields of a URL-encoded form or query.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    static WebForm Parse(std::string_view encoded);

    void AddField(std::string name, std::string value);
    const std::vector<Field>& Fields() const { return _fields; }

    /// The value of the first field of that name.
    std::optional<std::string> Find(std::string_view name) const;

    /// "name=value&name=value", escaped.
    std::string Encoded() const;

private:
    std::vector<Field> _fields;
};

} // namespace velmora
