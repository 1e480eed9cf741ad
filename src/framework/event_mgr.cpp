/*
 * Forwards the engine's lifecycle callbacks to events, and clears them on destruction because they
 * refer to this object.
 */
#include "framework/event_mgr.h"

#include "engine/engine.h"

namespace tovrick {

EventMgr::EventMgr(vulo::Engine& engine) : _engine(engine) {
    engine.setLifecycleCallbacks({
        .suspend = [this] { gameSuspend.trigger(); },
        .resume = [this] { gameResume.trigger(); },
        .closing = [this] { gameClosing.trigger(); },
    });
}

EventMgr::~EventMgr() {
    _engine.setLifecycleCallbacks({});
}

}  // namespace tovrick
