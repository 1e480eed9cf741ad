/*
 * Walks a parsed document and checks values as they are read. Going down to a member or an element
 * makes a new field with a longer name, so the name in an error is the path taken from the root.
 * The type and range checks that throw do so through reject, while a missing member gets its error
 * from the index operator.
 */
#include "core/json_field.h"

#include <limits>

#include "core/error.h"
#include "core/json.h"
#include "core/text.h"

namespace tovrick {

JsonField JsonField::operator[](std::string_view key) const {
    auto member = find(key);
    if (!member) throw Error("{} has no '{}'", _name, key);
    // Moved out of the optional, which saves a copy of the name.
    return std::move(*member);
}

std::optional<JsonField> JsonField::find(std::string_view key) const {
    if (!isObject()) reject("an object");
    const auto member = _value->find(key);
    if (member == _value->end() || member->is_null()) return std::nullopt;
    return JsonField(*member, fmt::format("{}.{}", _name, key));
}

std::vector<JsonField> JsonField::elements() const {
    if (!isArray()) reject("an array");
    std::vector<JsonField> fields;
    fields.reserve(_value->size());
    // The number of fields made so far is the index of the next one, so the first is named "[0]".
    for (const Json& element : *_value)
        fields.emplace_back(element, fmt::format("{}[{}]", _name, fields.size()));
    return fields;
}

std::vector<std::pair<std::string, JsonField>> JsonField::members() const {
    if (!isObject()) reject("an object");
    std::vector<std::pair<std::string, JsonField>> fields;
    // The library's default object is a sorted map, which gives the order of the keys.
    for (const auto& [key, member] : _value->get_ref<const Json::object_t&>()) {
        fields.emplace_back(key, JsonField(member, fmt::format("{}.{}", _name, key)));
    }
    return fields;
}

bool JsonField::isNumber() const {
    return _value->is_number();
}

bool JsonField::isText() const {
    return _value->is_string();
}

bool JsonField::isArray() const {
    return _value->is_array();
}

bool JsonField::isObject() const {
    return _value->is_object();
}

bool JsonField::isFalse() const {
    return _value->is_boolean() && !_value->get<bool>();
}

bool JsonField::boolean() const {
    if (!_value->is_boolean()) reject("true or false");
    return _value->get<bool>();
}

double JsonField::number(double limit) const {
    if (!isNumber()) reject("a number");
    const auto value = _value->get<double>();
    // Written as a negated comparison because not-a-number fails every comparison and so is
    // rejected too.
    if (!(std::abs(value) <= limit)) reject(fmt::format("a number between -{0} and {0}", numberText(limit)));
    return value;
}

int JsonField::integer() const {
    // The limit is the same on both sides of zero, so -2147483647 passes and -2147483648 is
    // rejected. It also keeps the conversion to int below in range.
    const double value = number(std::numeric_limits<int>::max());
    if (value != std::floor(value)) reject("a whole number");
    return int(value);
}

std::optional<int> JsonField::wholeNumber() const {
    if (!isNumber()) return std::nullopt;
    const auto value = _value->get<double>();
    // Infinity equals its own floor, so only the second test stops it. So 3.0 gives 3, while 3.5
    // and 3e9 give none.
    if (value != std::floor(value) || !(std::abs(value) <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(value);
}

const std::string& JsonField::text() const {
    if (!isText()) reject("a text");
    // A reference into the document, valid only while the document lives and this value stays
    // unchanged.
    return _value->get_ref<const std::string&>();
}

V2 JsonField::v2(double limit) const {
    return {(*this)["x"].number(limit), (*this)["y"].number(limit)};
}

Color JsonField::color() const {
    return Color::fromRGBA(text());
}

void JsonField::reject(std::string_view expectation) const {
    throw Error("{} must be {}", _name, expectation);
}

}  // namespace tovrick
