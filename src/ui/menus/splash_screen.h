#pragma once

#include "engine/action/task.h"
#include "framework/scene.h"

namespace tovrick {

class Director;
struct Framework;
class ItemFactory;

/// The application's icon and a progress bar, shown while the game starts.
class SplashScreen : public Scene {
public:
    SplashScreen(Framework& framework, ItemFactory& items);

    /// Makes it the only scene.
    void show();
    /// Moves the bar on, and lets two frames be drawn. Start-up has 25 steps to spend.
    vulo::Task progress(int amount = 1);

private:
    void _updateFill();

    Director& _director;
    vulo::NodeRef _fill;
    int _progress;
};

}  // namespace tovrick
