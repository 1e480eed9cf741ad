#pragma once

#include <array>

#include "framework/atlas_mgr.h"
#include "sky/sky_settings.h"

namespace tovrick {

class Random;

/// A lane of the cloud plane. Clouds enter it at x = -halfLength and leave at +halfLength.
struct CloudChannel {
    double y = 0;
    double halfLength = 0;
    /// Its clouds' draw priority: the nearer, the higher.
    int index = 0;
};

/// From the nearest to the farthest.
inline constexpr std::array<CloudChannel, 6> CLOUD_CHANNELS = {{
    {-100, 325, 6},
    {-158, 382.5, 5},
    {-224, 440, 4},
    {-298, 497.5, 3},
    {-380, 555, 2},
    {-470, 612.5, 1},
}};

/// One cloud's shape and drift, in the frame of the cloud plane.
struct Cloud {
    /// How long a cloud takes to form where it is added in sight, and to dissolve before its channel ends.
    static constexpr double EDGE_FADE_SECONDS = 2;

    /// At the start of the channel, with no fade to wait for.
    [[nodiscard]] static Cloud create(const CloudChannel& channel, const Tile& tile,
                                      const SkySettings::Scale& range, Random& random);

    /// Starts it from clear sky, for a cloud that is added to a field in sight. It condenses by time, so
    /// that one that stands still shows too, and never faster than its own fade.
    void startUnseen();
    void drift(double distance);
    void fade(double dt);
    /// Over the last stretch of its travel it fades to nothing, at its own speed, so that it has gone by
    /// the channel's end, which a wide screen shows. Slowed, it takes longer; stopped, it keeps its alpha.
    void fadeTowardTheEnd(double windSpeed);
    /// It has left its channel, or faded away.
    [[nodiscard]] bool isDead() const { return localLoc.x > channel.halfLength || (fadeOut && alpha <= 0); }

    CloudChannel channel;
    Tile tile;
    V3 localLoc;
    V2 scale;
    V2 dir;
    double speedRatio = 1;
    /// Alpha per second.
    double fadeSpeed = 0;
    /// Alpha per second while it fades in: its fade speed, or slower.
    double fadeInSpeed = 0;
    double targetOpacity = 1;
    /// Below zero while it waits to appear.
    double alpha = 1;
    bool fadeOut = false;
    /// An estimate of the area that it covers on screen.
    double cost = 0;

    /// Null until it is put on screen.
    vulo::PropRef prop;
};

}  // namespace tovrick
