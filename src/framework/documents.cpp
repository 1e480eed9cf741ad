/*
 * Builds paths in the documents folder and hands saves to the engine.
 */
#include "framework/documents.h"

#include "core/text.h"
#include "engine/engine.h"

namespace tovrick {

std::optional<std::string> documentPath(const vulo::Engine& engine, std::string_view name) {
    const auto& folder = engine.facts().documentDirectory;
    if (!folder) return std::nullopt;
    return affirmEndSlash(*folder).append(name);
}

void asyncWriteStringToFile(vulo::Engine& engine, const std::string& path, std::string text,
                            std::function<void(bool)> callback) {
    // The path is copied into the completion, which may run after the caller has returned. With a
    // callback, a failure is passed on as false and nothing is thrown.
    engine.saveAsync(path, std::move(text),
                     [path, callback = std::move(callback)](const WriteResult& result) {
                         if (callback) return callback(bool(result));
                         if (!result) throw Error("Failed to save to path: {}", path);
                     });
}

}  // namespace tovrick
