#pragma once

#include <functional>

#include "engine/action/action.h"
#include "framework/scene.h"

namespace tovrick {

struct Framework;
class ItemFactory;
class Sky;

/// Covers work that blocks the frame. The clouds stand still behind it, so that the stall does not show.
class LoadingMenu : public Scene {
public:
    LoadingMenu(Framework& framework, ItemFactory& items, Sky& sky);

    /// The callback runs once, when the screen is stacked and has been drawn that many times.
    void prime(std::function<void()> afterDrawCallback, int drawCountLimit = 1);
    vulo::Action fadeOut();

    void update(double dt) override;

private:
    Framework& _framework;
    Sky& _sky;
    std::function<void()> _afterDrawCallback;
    int _drawCount = 0;
    int _drawCountLimit = 1;
};

}  // namespace tovrick
