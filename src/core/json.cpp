/*
 * Makes JSON from simple values, and reads and writes whole documents. Both file readers end in
 * parseJsonText, which measures the nesting before the library parses, and turns the library's
 * exceptions into errors that name the source.
 */
#include "core/json.h"

#include "core/error.h"
#include "core/files.h"

namespace tovrick {
namespace {

/// Copying, comparing and writing a document all recurse, so depth is a matter of stack.
constexpr int MAX_DEPTH = 64;

// Counts open brackets outside quoted text and stops at the 65th level, without recursing itself.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        // Skips the escaped character, so that \" does not end the quoted text.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '[' || c == '{')) ++depth;
        if (!quoted && (c == ']' || c == '}')) --depth;
    }
    return depth > MAX_DEPTH;
}

}  // namespace

Json toJson(double number) {
    // The library writes not-a-number as null, which JsonField::find takes for a missing member.
    return std::isnan(number) ? Json(NAN_MARKER) : Json(number);
}

Json toJson(V2 vector) {
    return {{"x", toJson(vector.x)}, {"y", toJson(vector.y)}};
}

Json toJson(const Color& color) {
    return color.toRGBA();
}

Json parseJsonText(std::string_view text, std::string_view source) {
    const auto failure = [&](std::string_view reason) {
        return Error("Failed to parse json from '{}', error: {}", source, reason);
    };
    if (nestsTooDeeply(text)) throw failure("nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw failure(error.what());
    }
}

Json readJson(const std::string& path) {
    return parseJsonText(readFile(path), path);
}

Json readSavedJson(const std::string& path) {
    return parseJsonText(readSavedFile(path), path);
}

std::string jsonText(const Json& value) {
    // Invalid UTF-8 becomes the replacement character; by default the library would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tovrick
