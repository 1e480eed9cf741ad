#pragma once

#include <array>
#include <string_view>

#include "core/color.h"
#include "core/math.h"

namespace tovrick {

struct Chapter {
    int index;  ///< From 1.
    std::string_view title;
    std::string_view romanNumber;
    std::string_view subTitle;
    int skyLevelIndex;  ///< The level, counted from 1, whose sky the chapter's page shows.
};

}  // namespace tovrick

/// The tuning table. Lengths are world units and times are seconds, unless a name says otherwise.
namespace tovrick::Settings {

inline constexpr int targetFps = 60;

namespace window {
inline constexpr std::string_view title = "Tovrick";
/// The height of the game area in reference units.
inline constexpr double referenceSizeIndex = 100;
/// In pixels, for a device that reports no resolution.
inline constexpr int windowWidth = 960;
inline constexpr int windowHeight = 640;
/// Screens of more centimetres than this are letterboxed.
inline constexpr double screenHeightBlackBarThreshold = 12;
}  // namespace window

namespace sky {
/// How much rarer clouds are with low graphics.
inline constexpr double cloudPerformanceFactor = 5;
inline constexpr double cloudFadeSpeed = 2.5;
namespace maxCloudCost {
inline constexpr double high = 70000;
inline constexpr double low = 10000;
}  // namespace maxCloudCost
}  // namespace sky

namespace level {
/// Half the thickness of a way.
inline constexpr double d = 0.15;
/// The distance between neighbouring leg planes.
inline constexpr double gridSize = 0.5;
}  // namespace level

namespace control {
inline constexpr bool verticalTurnControls = false;
/// How long a released tilt still counts.
inline constexpr double tiltDelay = 0.1;
/// On taller screens the arrows move up, to where the thumbs are.
inline constexpr double screenHeightOffsetLimitCm = 8;
}  // namespace control

namespace physics {
inline constexpr double stepSize = 1.0 / 30;
namespace runnerSize {
inline constexpr double hw = level::d;
inline constexpr double hh = 0.37;
}  // namespace runnerSize
inline constexpr int subFrameLimit = 5;

inline constexpr double gravity = 8;
inline constexpr double duckGravity = 16;
inline constexpr double jumpImpulse = 4;
inline constexpr double doubleJumpImpulse = 3.5;
/// The wait after a jump before a second one is allowed.
inline constexpr double doubleJumpTiming = 0.1;
inline constexpr double slideFriction = -4;
inline constexpr double slideGravityFactor = 1.7;

/// Up to this speed the runner accelerates briskly; beyond it, it creeps.
inline constexpr double speedThreshold = 2.5;
inline constexpr double lowSpeedAcc = 4;
inline constexpr double highSpeedAcc = 0.26;
inline constexpr double airAccelerationRatio = 0.6;

/// Degrees between a face's normal and straight up. Only faces between the two bounce.
inline constexpr double feetBumpAngleThreshold = 70;
inline constexpr double headBumpAngleThreshold = 110;
inline constexpr double collisionBumpDampeningFactor = 0.35;
inline constexpr double discardBumpSpeedThresholdSq = 0.01;
/// Time off the ground over which touching down turns from running on into a landing.
inline constexpr double continousCollisionInterpolationStartTime = 0.165;
inline constexpr double continousCollisionInterpolationStopTime = 0.396;
/// Radians from the level. Between the two, a slope pulls the runner back more and more.
inline constexpr double slopeFactorMinAngle = 45 * math::d2r;
inline constexpr double slopeFactorMaxAngle = 90 * math::d2r;

/// How far above the ground the runner can still turn, and still jump.
inline constexpr double turnAirMargin = 5 * level::d;
inline constexpr double jumpAirMargin = level::d;
inline constexpr double epsilon = 1e-7;
inline constexpr double segmentLengthNoiseLimit = 0.001;
}  // namespace physics

namespace runner {
namespace size {
inline constexpr double lineWidth = 0.063;
inline constexpr double headWidth = 0.161;
}  // namespace size
inline constexpr double tiltDegrees = 20;
inline constexpr double tiltTransitionTime = 0.1;
inline constexpr double duckScale = 0.7;
}  // namespace runner

inline constexpr std::array<Chapter, 5> chapters = {{
    {1, "Chapter I", "I", "Run, you fool!", 5},
    {2, "Chapter II", "II", "What way, but forward?", 5},
    {3, "Chapter III", "III", "Only running can save us now", 10},
    {4, "Chapter IV", "IV", "One step further", 10},
    {5, "Chapter V", "V", "Incomprehensibly difficult", 2},
}};

namespace color::finishFlag {
inline constexpr Color class1 = Color::green;
inline constexpr Color class2 = Color::yellow;
inline constexpr Color class3 = Color::red;
}  // namespace color::finishFlag

namespace music {
inline constexpr double volume = 0.45;
inline constexpr double flowSpeedThreshold = 6;
inline constexpr double flowSpeedEndThresholdRatio = 0.75;
inline constexpr double flowStartMusicDelay = 0;
inline constexpr double flowStartMusicDelayDied = 3;
inline constexpr double flowStopMusicDelay = 0.5;
/// Shares of full volume per second.
inline constexpr double musicFadeInSpeed = 0.05;
inline constexpr double musicFadeOutSpeed = 0.08;
inline constexpr double musicFadeOutSpeedOtherChapter = 0.2;
}  // namespace music

namespace menu {
/// A longer suspend ends in the main menu.
inline constexpr double gotoMainMenuTimelimit = 1800;
inline constexpr double finishSlideinDelaySeconds = 0.4;
inline constexpr double afterEndSimulationTimeSeconds = 10;
inline constexpr double fadeTransitionTime = 0.1;
inline constexpr double slideTransitionTime = 0.15;
inline constexpr double scrollTransitionTime = 0.6;

/// In pages and seconds.
namespace drag {
inline constexpr double minSpeed = 0.5;
inline constexpr double maxSpeed = 5;
inline constexpr double friction = -1.5;
inline constexpr double returnSpeed = 1;
inline constexpr double arrowScrollSpeed = 2;
}  // namespace drag

inline constexpr Color backgroundColor = Color::fromHex("a67d3d");
inline constexpr Color backgroundColorTransparent = backgroundColor.withA(0.9);
inline constexpr Color backgroundColorTransparentPremulti = backgroundColor.withAMultiplied(0.9);
inline constexpr Color silverColor = Color::fromHex("f4f4f4");
inline constexpr Color silverColorTransparent = silverColor.withA(0.9);
inline constexpr Color greyedOutColor = Color::fromHex("222222").withA(0.34);
inline constexpr Color greyedOutColorPremulti = greyedOutColor.withAMultiplied(0.34);
inline constexpr Color chapterUnlockedColor = Color::fromHex("b2915e");
inline constexpr Color movieBorderColor = Color::fromHex("222222").withA(0.6);
inline constexpr Color class1Color = Color::fromHex("84e55b");
inline constexpr Color class2Color = Color::fromHex("f7e057");
inline constexpr Color class3Color = Color::fromHex("ff6653");
inline constexpr Color deathColor = Color::fromHex("FC928B");

inline constexpr std::array<std::string_view, 5> deathQuotes = {
    "Involuntary skydive", "Free fall", "Try again", "Aerial misbehaving", "Bottomless undertaking"};
inline constexpr std::array<std::string_view, 5> pauseQuotes = {"Please hold", "Paused", "Downtime",
                                                                "Interlude", "Time out"};
}  // namespace menu

/// Names in the documents folder.
namespace storage {
inline constexpr std::string_view progressFile = "progress";
inline constexpr std::string_view replaysDir = "replays";
inline constexpr std::string_view userSettingsFile = "user-settings";
}  // namespace storage

}  // namespace tovrick::Settings
