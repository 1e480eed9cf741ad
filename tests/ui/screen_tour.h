#pragma once

#include <functional>
#include <string_view>

#include "ui_rig.h"

namespace tovrick::test {

/// Shows every screen and panel in turn, to a new player, in mid-game and with everything finished, and
/// with the longest texts that levels may have. `visit` is called once each has come to rest.
void tourScreens(UiRig& rig, const std::function<void(std::string_view name)>& visit);

}  // namespace tovrick::test
