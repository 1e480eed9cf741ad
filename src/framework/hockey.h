#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/random.h"
#include "engine/types.h"
#include "framework/tovrick_info.h"

namespace tovrick {

class WindowMgr;

/// Files that go with a crash report, by name. The service takes three.
using Attachments = std::map<std::string, std::string>;

/// The client of the crash-report service.
class Hockey {
public:
    Hockey(vulo::Engine& engine, const WindowMgr& window, const TovrickInfo& info, Random& random)
        : _engine(engine), _window(window), _info(info), _random(random) {}

    /// Calls back when the upload has ended, or at once in a build that names no service.
    void uploadScriptError(const std::string& normalTrace, const std::string& plusTrace,
                           const Attachments& attachments, std::function<void(bool success)> callback);

private:
    [[nodiscard]] std::string _logText(const std::string& normalTrace) const;

    vulo::Engine& _engine;
    const WindowMgr& _window;
    const TovrickInfo& _info;
    Random& _random;
};

}  // namespace tovrick
