#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/json_fwd.h"
#include "core/vector.h"

namespace tovrick {

/// A value in a document that came from outside. Every read checks the type, and throws an error
/// that says where the value stands: "level.legs.left#3.nodes[2].loc.x must be a number".
/// It points into the document, which must outlive it.
class JsonField {
public:
    JsonField(const Json& value, std::string name) : _value(&value), _name(std::move(name)) {}
    JsonField(Json&&, std::string) = delete;

    /// A member that must be there.
    [[nodiscard]] JsonField operator[](std::string_view key) const;
    /// None for a member that is missing or null.
    [[nodiscard]] std::optional<JsonField> find(std::string_view key) const;
    [[nodiscard]] std::vector<JsonField> elements() const;
    /// In the order of their keys.
    [[nodiscard]] std::vector<std::pair<std::string, JsonField>> members() const;

    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isObject() const;
    /// Some formats write false for none.
    [[nodiscard]] bool isFalse() const;

    [[nodiscard]] bool boolean() const;
    /// Finite, and no further than `limit` from zero.
    [[nodiscard]] double number(double limit = NO_LIMIT) const;
    [[nodiscard]] int integer() const;
    /// None unless it is a whole number that an int holds.
    [[nodiscard]] std::optional<int> wholeNumber() const;
    [[nodiscard]] const std::string& text() const;
    /// From {"x": ..., "y": ...}.
    [[nodiscard]] V2 v2(double limit = NO_LIMIT) const;
    /// From "rgba(...)".
    [[nodiscard]] Color color() const;

    [[nodiscard]] const Json& json() const { return *_value; }
    /// Throws "<name> must be <expectation>".
    [[noreturn]] void reject(std::string_view expectation) const;

private:
    static constexpr double NO_LIMIT = 1e300;

    const Json* _value;
    std::string _name;
};

}  // namespace tovrick
