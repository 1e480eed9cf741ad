#include "sky/cloud.h"

#include "core/random.h"
#include "core/settings.h"

namespace tovrick {
namespace {

constexpr double CHANNEL_Z = -250;
/// How far a cloud may lie off the middle of its channel.
constexpr double SCATTER = 10;
/// At this distance a cloud costs its own area.
constexpr double COST_DISTANCE = 120;

// Standard deviations.
constexpr double STRETCH_SPREAD = 0.1;
constexpr double HEADING_SPREAD_DEGREES = 1;
constexpr double SPEED_SPREAD = 0.03;
constexpr double FADE_SPREAD = 0.2;
constexpr double OPACITY_SPREAD = 0.03;

/// The settings give twice the scale, and their range spans two deviations either way.
V2 drawScale(const SkySettings::Scale& range, Random& random) {
    const double min = range.min / 2;
    const double max = range.max / 2;
    const double mean = (min + max) / 2;
    const double x = random.gauss(mean, (max - mean) / 2);
    return {x, x * random.gauss(1, STRETCH_SPREAD)};
}

double costOf(const Cloud& cloud) {
    const double nearness = COST_DISTANCE / cloud.localLoc.loseDim(Axis::X).len();
    const V2 size = cloud.tile.rect.size() * cloud.scale * nearness;
    return size.x * size.y;
}

}  // namespace

Cloud Cloud::create(const CloudChannel& channel, const Tile& tile, const SkySettings::Scale& range,
                    Random& random) {
    Cloud cloud{
        .channel = channel,
        .tile = tile,
        .localLoc = {-channel.halfLength, channel.y + random.randomBetween(-SCATTER, SCATTER),
                     CHANNEL_Z + random.randomBetween(-SCATTER, SCATTER)},
        .scale = drawScale(range, random),
        .dir = V2::fromAngle(random.gauss(0, HEADING_SPREAD_DEGREES) * math::d2r),
        .speedRatio = random.gauss(1, SPEED_SPREAD),
        .fadeSpeed = random.gauss(1, FADE_SPREAD) * Settings::sky::cloudFadeSpeed,
        .targetOpacity = std::min(1.0, random.gauss(1, OPACITY_SPREAD)),
    };
    cloud.fadeInSpeed = cloud.fadeSpeed;
    cloud.alpha = cloud.targetOpacity;
    cloud.cost = costOf(cloud);
    return cloud;
}

void Cloud::drift(double distance) {
    localLoc += (dir * speedRatio * distance).addDim(Axis::Z, 0);
}

void Cloud::startUnseen() {
    alpha = 0;
    fadeInSpeed = std::min(fadeSpeed, targetOpacity / EDGE_FADE_SECONDS);
}

void Cloud::fade(double dt) {
    alpha = fadeOut ? alpha - fadeSpeed * dt : std::min(targetOpacity, alpha + fadeInSpeed * dt);
}

void Cloud::fadeTowardTheEnd(double windSpeed) {
    // Measured at the wind of the settings rather than the slowed one, so that stopping keeps it as it is.
    const double stretch = windSpeed * speedRatio * dir.x * EDGE_FADE_SECONDS;
    if (stretch <= 0) return;
    const double toEnd = channel.halfLength - localLoc.x;
    alpha = std::min(alpha, targetOpacity * std::clamp(toEnd / stretch, 0.0, 1.0));
}

}  // namespace tovrick
