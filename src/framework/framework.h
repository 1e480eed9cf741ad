#pragma once

#include <cstdint>

#include "core/random.h"
#include "engine/engine.h"
#include "framework/atlas_mgr.h"
#include "framework/director.h"
#include "framework/error_mgr.h"
#include "framework/event_mgr.h"
#include "framework/executor.h"
#include "framework/input_mgr.h"
#include "framework/resource_mgr.h"
#include "framework/tovrick_info.h"
#include "framework/user_settings.h"
#include "framework/window_mgr.h"

namespace tovrick {

/// The one instance of each manager, in the order in which they need each other.
/// It is made before the rest of the game and dropped after it.
struct Framework {
    Framework(vulo::Engine& engine, TovrickInfo buildInfo, std::uint64_t seed);

    vulo::Engine& engine;
    const TovrickInfo info;
    /// For looks and sounds. The simulation draws nothing from it.
    Random random;

    WindowMgr window{engine};
    ErrorMgr errors{engine, window, info, random};
    Director director{engine, window};
    InputMgr input{engine, window, director};
    ResourceMgr resources{engine.facts().resourceDirectory, window.getPixelsPerRef()};
    AtlasMgr atlases{resources};
    EventMgr events{engine};
    UserSettings userSettings{engine};
    Executor executor{engine.scheduler()};
};

}  // namespace tovrick
