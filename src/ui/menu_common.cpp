/*
 * Gives the menu screens their shared transitions, and a few small helpers for times, class
 * colours and a pulsing scale. A transition is a function that holds its settings and starts a
 * coroutine when it is called with the old and the new scene. The coroutines reset the state of
 * the scenes they animate, start the fades or slides together, wait on a timer of the same length
 * and reset again. Fades work on the colour of a scene's layers, slides on its transform, and a
 * sky can fade alongside either.
 */
#include "ui/menu_common.h"

#include "engine/scene/layer.h"
#include "framework/framework.h"
#include "progress/progress_mgr.h"
#include "sky/sky.h"

namespace tovrick::MenuCommon {
namespace {

using Layers = std::span<const vulo::LayerRef>;
using vulo::Ease;

constexpr double SLIDE_TIME = Settings::menu::scrollTransitionTime;

void setLayerColor(Layers layers, const Color& color) {
    for (const vulo::LayerRef& layer : layers) layer->setColor(color);
}

// The layers jump to the first colour at once. What comes back is a timer of the same length and
// not the layers' own actions, so one wait covers them all, and an empty list still takes the full
// time.
vulo::Action fadeLayers(Framework& framework, Layers layers, const Color& from, const Color& to,
                        double seconds, Ease ease) {
    setLayerColor(layers, from);
    for (const vulo::LayerRef& layer : layers) layer->seekColor(to, seconds, ease);
    return framework.executor.getTimerAction(seconds);
}

vulo::Node& transformOf(const Scene& scene) {
    if (!scene.transform()) throw Error("need layer transform for slide animation");
    return *scene.transform();
}

// The enum's value is the sign: with a reference width of 160, Left gives x = -160 and Right gives
// x = 160.
V3 oneScreenAway(const Framework& framework, Horizontal side) {
    return {int(side) * framework.window.getRefWidth(), 0, 0};
}

V3 oneScreenAway(Vertical side) {
    return {0, int(side) * WindowMgr::getRefHeight(), 0};
}

vulo::Action slideIn(Framework& framework, const Scene& scene, V3 start) {
    transformOf(scene).setLoc(start);
    transformOf(scene).seekLoc({}, SLIDE_TIME, Ease::Smooth);
    return framework.executor.getTimerAction(SLIDE_TIME);
}

void reset(const Scene& from, const Scene& to) {
    from.resetTransitionState();
    to.resetTransitionState();
}

/// The sky that a transition fades, over its whole length.
struct SkyFade {
    // Null means that the transition leaves the sky as it is, which is the default for crossFade.
    Sky* sky = nullptr;
    SkySettings settings;

    void start(double seconds) const {
        if (sky) sky->fadeToSkySettings(settings, seconds);
    }
};

// The sky fade is taken by value because the coroutine goes on after the call that made it has
// returned. The framework and both scenes are references, and must last until it ends.
vulo::Task crossFade(Framework& framework, const Scene& from, const Scene& to, double seconds,
                     SkyFade skyFade = {}) {
    reset(from, to);
    // Done before the first wait, or the new scene would show at full strength during the first
    // half.
    setLayerColor(to.fadeLayers(), Color::transparent);
    const vulo::Action fadingOut = fadeOutLayers(framework, from.fadeLayers(), seconds / 2);
    // Started between the start of the fade-out and the wait for it, so the sky changes over both
    // halves and not just after the first.
    skyFade.start(seconds);
    co_await fadingOut;
    co_await fadeInLayers(framework, to.fadeLayers(), seconds / 2);
    reset(from, to);
}

vulo::Task fadeScene(Framework& framework, const Scene& scene, Color from, Color to, double seconds,
                     Ease ease) {
    scene.resetTransitionState();
    co_await fadeLayers(framework, scene.fadeLayers(), from, to, seconds, ease);
    // After a fade-out the layers are transparent. The reset makes the scene fit to be shown
    // again.
    scene.resetTransitionState();
}

vulo::Task slideBoth(Framework& framework, const Scene& from, const Scene& to, V3 start, SkyFade skyFade,
                     std::function<void()> done) {
    reset(from, to);
    // Both scenes move the same way, one screen apart. With a start of x = 160 the new scene goes
    // from 160 to 0 while the old one goes from 0 to -160.
    transformOf(from).seekLoc(-start, SLIDE_TIME, Ease::Smooth);
    const vulo::Action sliding = slideIn(framework, to, start);
    skyFade.start(SLIDE_TIME);
    co_await sliding;
    reset(from, to);
    // Runs after the reset, when both scenes are back in place. An empty function is allowed.
    if (done) done();
}

Transition slideWithSky(Framework& framework, Sky& sky, const SkySettings& settings, V3 start,
                        std::function<void()> done) {
    // The settings are copied in, since the transition may run long after this call. The framework
    // and the sky are held by reference and must outlive it. Each run gets its own copy of done.
    return [&framework, &sky, settings, start, done = std::move(done)](Scene& from, Scene& to) {
        return slideBoth(framework, from, to, start, {.sky = &sky, .settings = settings}, done);
    };
}

}  // namespace

const LevelInfo* getContinueLevel(const ProgressMgr& progress) {
    const LevelInfo* next = progress.getNextLevel();
    return next ? next : progress.getLatestPlayedLevel();
}

std::string formatTime(double seconds) {
    // The nearest double to 12.34 lies just below it, and must not lose a hundredth for that.
    const auto hundredths = static_cast<long long>(seconds * 100 + 1e-6);
    // 75.5 s is 7550 hundredths: 7550 / 6000 = 1 minute, 75 % 60 = 15 seconds and 7550 % 100 = 50,
    // so "01:15.50". The minutes don't wrap, and take a third digit from 100 on.
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

Color getTimeClassColor(TimeClass timeClass) {
    switch (timeClass) {
        case TimeClass::Class1: return Settings::menu::class1Color;
        case TimeClass::Class2: return Settings::menu::class2Color;
        case TimeClass::Class3: return Settings::menu::class3Color;
        case TimeClass::None: break;
    }
    throw Error("An unfinished level has no class colour");
}

BuzzingCurve createBuzzingCurve(Framework& framework) {
    constexpr double REST_TIME = 0.4;
    constexpr double PULSE_TIME = 0.05;
    constexpr int PULSES = 6;

    std::vector<vulo::Curve::Key> keys = {{0, 1, Ease::Flat}};
    const auto addAfter = [&](double seconds, double scale) {
        // Key times count from the start of the curve, so each step is added to the time of the
        // key before it.
        keys.push_back({keys.back().time + seconds, scale, Ease::Flat});
    };
    addAfter(REST_TIME, 1);
    for (int i = 0; i < PULSES; ++i) {
        addAfter(PULSE_TIME, 1.03);
        addAfter(PULSE_TIME, 1);
    }
    // The length comes to 0.4 + 6 * 2 * 0.05 + 0.4 = 1.4 s. Both ends have scale 1, so there is no
    // jump when the timer goes round.
    addAfter(REST_TIME, 1);
    vulo::Curve curve(std::move(keys));
    // Read before the return statement moves the curve away.
    const double length = curve.length();
    return {.curve = std::move(curve), .timer = vulo::LoopTimer(framework.engine.scheduler(), length)};
}

vulo::Action fadeInLayers(Framework& framework, Layers layers, double seconds, Ease ease) {
    return fadeLayers(framework, layers, Color::transparent, Color::white, seconds, ease);
}

vulo::Action fadeOutLayers(Framework& framework, Layers layers, double seconds, Ease ease) {
    return fadeLayers(framework, layers, Color::white, Color::transparent, seconds, ease);
}

void resetLayerFade(Layers layers) {
    setLayerColor(layers, Color::white);
}

vulo::Action horizontalSlideInScene(Framework& framework, const Scene& scene, Horizontal from) {
    return slideIn(framework, scene, oneScreenAway(framework, from));
}

vulo::Action verticalSlideInScene(Framework& framework, const Scene& scene, Vertical from) {
    return slideIn(framework, scene, oneScreenAway(from));
}

Transition getFadeTransition(Framework& framework, double seconds) {
    return [&framework, seconds](Scene& from, Scene& to) { return crossFade(framework, from, to, seconds); };
}

Transition getFadeInTransition(Framework& framework, double seconds, Ease ease) {
    // The old scene is left alone, and keeps its colour while the new one appears.
    return [&framework, seconds, ease](Scene& /*from*/, Scene& to) {
        return fadeScene(framework, to, Color::transparent, Color::white, seconds, ease);
    };
}

Transition getFadeOutTransition(Framework& framework, double seconds, Ease ease) {
    return [&framework, seconds, ease](Scene& from, Scene& /*to*/) {
        return fadeScene(framework, from, Color::white, Color::transparent, seconds, ease);
    };
}

Transition getFadeWithSkyTransition(Framework& framework, Sky& sky, const SkySettings& settings) {
    return [&framework, &sky, settings](Scene& from, Scene& to) {
        // Each half of the cross-fade gets one FADE_TIME.
        return crossFade(framework, from, to, 2 * FADE_TIME, {.sky = &sky, .settings = settings});
    };
}

Transition getVerticalSlideWithSkyTransition(Framework& framework, Sky& sky, const SkySettings& settings,
                                             Vertical from, std::function<void()> done) {
    return slideWithSky(framework, sky, settings, oneScreenAway(from), std::move(done));
}

Transition getHorizontalSlideWithSkyTransition(Framework& framework, Sky& sky, const SkySettings& settings,
                                               Horizontal from, std::function<void()> done) {
    // The width is read here, when the transition is made, and not when it starts.
    return slideWithSky(framework, sky, settings, oneScreenAway(framework, from), std::move(done));
}

}  // namespace tovrick::MenuCommon
