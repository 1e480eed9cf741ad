#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/settings.h"
#include "engine/action/curve.h"
#include "engine/action/loop_timer.h"
#include "framework/director.h"
#include "level/time_class.h"

namespace tovrick {
struct Framework;
struct LevelInfo;
class ProgressMgr;
class Sky;
struct SkySettings;
}  // namespace tovrick

/// What the screens and the shell share.
namespace tovrick::MenuCommon {

inline constexpr double FADE_TIME = Settings::menu::fadeTransitionTime;

/// The side that a scene comes in from.
enum class Horizontal { Left = -1, Right = 1 };
enum class Vertical { Down = -1, Up = 1 };

/// The next level to do, or else the one played last. Null when there is neither.
[[nodiscard]] const LevelInfo* getContinueLevel(const ProgressMgr& progress);
/// "01:15.50". What is left beyond whole hundredths is cut off.
[[nodiscard]] std::string formatTime(double seconds);
/// Throws for no class.
[[nodiscard]] Color getTimeClassColor(TimeClass timeClass);
/// The scale of a button that asks for attention: six quick pulses every 1.4 s, while the timer runs.
struct BuzzingCurve {
    /// One round, from time 0 to its length.
    vulo::Curve curve;
    /// Goes round the curve's length on the action clock. At rest until its owner starts it.
    vulo::LoopTimer timer;
};
[[nodiscard]] BuzzingCurve createBuzzingCurve(Framework& framework);

// These start at once, and give a timer that ends when they do.
vulo::Action fadeInLayers(Framework& framework, std::span<const vulo::LayerRef> layers,
                          double seconds = FADE_TIME, vulo::Ease ease = vulo::Ease::Linear);
vulo::Action fadeOutLayers(Framework& framework, std::span<const vulo::LayerRef> layers,
                           double seconds = FADE_TIME, vulo::Ease ease = vulo::Ease::Linear);
/// For a scene that is stacked already. It must have a transform.
vulo::Action horizontalSlideInScene(Framework& framework, const Scene& scene, Horizontal from);
vulo::Action verticalSlideInScene(Framework& framework, const Scene& scene, Vertical from);

void resetLayerFade(std::span<const vulo::LayerRef> layers);

// A transition does nothing until the Director accepts it, and leaves both scenes shown and in place.
// `Director::waitForTransitions` waits for its end.

/// The old scene fades out in the first half, and the new one in during the second.
[[nodiscard]] Transition getFadeTransition(Framework& framework, double seconds = 2 * FADE_TIME);
/// For pushes.
[[nodiscard]] Transition getFadeInTransition(Framework& framework, double seconds = FADE_TIME,
                                             vulo::Ease ease = vulo::Ease::Linear);
/// For pops.
[[nodiscard]] Transition getFadeOutTransition(Framework& framework, double seconds = FADE_TIME,
                                              vulo::Ease ease = vulo::Ease::Linear);
[[nodiscard]] Transition getFadeWithSkyTransition(Framework& framework, Sky& sky,
                                                  const SkySettings& settings);
[[nodiscard]] Transition getVerticalSlideWithSkyTransition(Framework& framework, Sky& sky,
                                                           const SkySettings& settings, Vertical from,
                                                           std::function<void()> done = {});
[[nodiscard]] Transition getHorizontalSlideWithSkyTransition(Framework& framework, Sky& sky,
                                                             const SkySettings& settings, Horizontal from,
                                                             std::function<void()> done = {});

}  // namespace tovrick::MenuCommon
