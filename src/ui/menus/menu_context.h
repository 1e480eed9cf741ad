#pragma once

#include "engine/types.h"

namespace tovrick {

struct Framework;
class ItemFactory;
class LevelMgr;
class ProgressMgr;
class ReplayMgr;
class Sky;

/// What the main, chapter and level menus work with. Each keeps a copy.
struct MenuContext {
    Framework& framework;
    ItemFactory& items;
    const LevelMgr& levels;
    const ProgressMgr& progress;
    const ReplayMgr& replays;
    Sky& sky;
    /// It lies over every menu, and is offered their taps first.
    vulo::LayerRef settingsButtonLayer;
};

}  // namespace tovrick
