/*
 * Gives headers the JSON names, enough for pointers and references.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tovrick {

using Json = nlohmann::json;
class JsonField;

}  // namespace tovrick
