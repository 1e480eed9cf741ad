/*
 * Keeps a list of clouds that drift along fixed channels, and shows each by a prop borrowed from a
 * pool. An update spawns, fades, moves and then shows them, while a recreated field runs only the
 * spawn and move steps many times over before it is shown. Both share one clock and one spawn time
 * per channel, so live spawning carries on from where the grown field stopped. Everything that
 * reads the settings throws until they are set.
 */
#include "sky/cloud_system.h"

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"

namespace tovrick {
namespace {

constexpr V3 PLANE_ORIGIN = {-50, 40, 0};
constexpr double PLANE_ANGLE = 125;
constexpr double PLANE_TILT = 15;

/// A channel's waits, in spawn delays: before its first cloud, between two, and their deviation.
constexpr double FIRST_WAIT = 1.5;
constexpr double MEAN_WAIT = 2;
constexpr double WAIT_SPREAD = 0.5;

/// A new field has drifted nearly twice the length of the longest channel.
constexpr int PREWARM_STEPS = 22;
constexpr double PREWARM_STEP_DISTANCE = 100;
/// Starting from here, new clouds show just as the old ones are gone.
constexpr double WAITING_ALPHA = -1;
constexpr double NOTICEABLE_CHANGE = 100;

/// Enough for two dense fields, so that spawning need not allocate.
constexpr std::size_t RESERVED_CLOUDS = 160;

vulo::NodeRef makePlane(vulo::Engine& engine, const vulo::NodeRef& base) {
    auto plane = engine.make<vulo::Node>();
    plane->setParent(base);
    plane->setLoc(PLANE_ORIGIN);
    plane->setRot({-PLANE_TILT, 0, PLANE_ANGLE});
    return plane;
}

}  // namespace

CloudSystem::CloudSystem(Framework& framework, const vulo::NodeRef& skyBaseTransform, vulo::LayerRef layer)
    : _framework(framework),
      _layer(std::move(layer)),
      _plane(makePlane(framework.engine, skyBaseTransform)),
      _sheet(framework) {
    _clouds.reserve(RESERVED_CLOUDS);
    _layer->reserve(RESERVED_CLOUDS);
    while (_spareProps.size() < RESERVED_CLOUDS) _spareProps.push_back(_makeProp());

    framework.events.lowGraphicsOnSet.listen([this](bool /*on*/) {
        if (_settings) recreateClouds(true);
    });
}

void CloudSystem::setSkySettings(const SkySettings& skySettings) {
    _settings = skySettings.cloud;
    _sheet.relight(skySettings);
}

void CloudSystem::recreateClouds(bool fade) {
    // The new field is grown apart, so that the old one does not count against its budget.
    std::vector<Cloud> field;
    // Turns the step's distance into time: at speed 10 a step lasts 10 seconds, and the 22 steps
    // move the spawn clock on by 220.
    const double dt = PREWARM_STEP_DISTANCE / _current().speed;
    for (int step = 0; step < PREWARM_STEPS; ++step) {
        _spawn(field, dt);
        _move(field, dt);
    }

    if (fade) {
        // The old clouds stay in the list until they have faded, so their cost still holds back
        // spawning in the updates that follow.
        for (Cloud& cloud : _clouds) cloud.fadeOut = true;
        // A negative alpha does not kill a waiting cloud, since only one that is fading out dies
        // of it.
        for (Cloud& cloud : field) cloud.alpha = WAITING_ALPHA;
    } else {
        for (Cloud& cloud : _clouds) _releaseProp(cloud);
        _clouds.clear();
    }
    // The prop is taken for the copy in the list, as the grown clouds have none yet.
    for (const Cloud& cloud : field) _show(_clouds.emplace_back(cloud));
}

// Fading comes before moving, because the move caps the alpha near the channel's end, and a later
// fade-in would lift it above that cap again. Showing comes last, when the dead are erased; shown
// earlier, a dead cloud whose prop was released would take another from the pool.
void CloudSystem::update(double dt) {
    const std::size_t spawnedFrom = _clouds.size();
    _spawn(_clouds, dt);
    // New clouds are at the end of the list. Only here do they start unseen; those of a grown
    // field keep the full alpha they were created with.
    for (std::size_t i = spawnedFrom; i < _clouds.size(); ++i) _clouds[i].startUnseen();
    for (Cloud& cloud : _clouds) cloud.fade(dt);
    _move(_clouds, dt);
    for (Cloud& cloud : _clouds) _show(cloud);
}

// Compares only what is fixed in a cloud or a field once it is made. A spawn delay that goes from
// 150 to 200 keeps the field, one that goes to 250 replaces it.
bool CloudSystem::cloudSettingsChanged(const SkySettings::Cloud& a, const SkySettings::Cloud& b) {
    const auto differ = [](double p, double q) { return std::abs(p - q) >= NOTICEABLE_CHANGE; };
    return differ(a.spawnDelay, b.spawnDelay) || differ(a.scale.min, b.scale.min) ||
           differ(a.scale.max, b.scale.max);
}

const SkySettings::Cloud& CloudSystem::_current() const {
    if (!_settings) throw Error("The clouds have no sky settings yet");
    return *_settings;
}

void CloudSystem::_spawn(std::vector<Cloud>& clouds, double dt) {
    const SkySettings::Cloud& settings = _current();
    const bool lowGraphics = _framework.userSettings.get(UserSetting::LowGraphicsOn);
    // The setting is a distance, and the wind speed makes it seconds: 150 at speed 10 is 15
    // seconds, hence about 30 between two clouds of a channel.
    const double delay =
        (lowGraphics ? Settings::sky::cloudPerformanceFactor : 1) * settings.spawnDelay / settings.speed;
    double budget = lowGraphics ? Settings::sky::maxCloudCost::low : Settings::sky::maxCloudCost::high;
    for (const Cloud& cloud : clouds) budget -= cloud.cost;

    Random& random = _framework.random;
    _time += dt;
    for (std::size_t i = 0; i < CLOUD_CHANNELS.size(); ++i) {
        std::optional<double>& next = _nextSpawnTimes[i];
        if (!next) next = random.gauss(FIRST_WAIT, WAIT_SPREAD) * delay;
        if (*next >= _time) continue;

        const Cloud cloud =
            Cloud::create(CLOUD_CHANNELS[i], _sheet.pickVariation(random), settings.scale, random);
        // The next time is set before the budget is checked, so a cloud that is too costly uses up
        // its channel's turn. It counts from now, so a long step adds one cloud at most and leaves
        // no backlog.
        next = _time + random.gauss(MEAN_WAIT, WAIT_SPREAD) * delay;
        if (cloud.cost > budget) continue;
        budget -= cloud.cost;
        clouds.push_back(cloud);
    }
}

void CloudSystem::_move(std::vector<Cloud>& clouds, double dt) {
    const double windSpeed = _current().speed;
    const double distance = windSpeed * _speedMultiplier * dt;
    for (Cloud& cloud : clouds) {
        cloud.drift(distance);
        cloud.fadeTowardTheEnd(windSpeed);
        // The prop has to go back before the erase below, or it would stay in the layer without an
        // owner in the list.
        if (cloud.isDead()) _releaseProp(cloud);
    }
    std::erase_if(clouds, [](const Cloud& cloud) { return cloud.isDead(); });
}

void CloudSystem::_show(Cloud& cloud) {
    if (!cloud.prop) {
        cloud.prop = _takeProp();
        cloud.prop->setQuad(_sheet.deck(), cloud.tile.slot);
        cloud.prop->setScl(cloud.scale.x, cloud.scale.y);
        cloud.prop->setPriority(cloud.channel.index);
        _layer->insertProp(cloud.prop);
    }
    // Only the location goes through the plane, so its tilt and turn place the clouds without
    // being set on the billboards themselves.
    cloud.prop->setLoc(_plane->modelToWorld(cloud.localLoc));
    // One that waits to fade in stays hidden until its alpha passes zero.
    cloud.prop->setVisible(cloud.alpha > 0);
    if (cloud.alpha > 0) cloud.prop->setColor(Color::white.withAMultiplied(cloud.alpha));
}

void CloudSystem::_releaseProp(Cloud& cloud) {
    if (!cloud.prop) return;
    _layer->removeProp(cloud.prop);
    _spareProps.push_back(std::move(cloud.prop));
}

// An empty pool is no error: the extra prop joins the pool on release. A reused prop still has its
// last cloud's look, which `_show` overwrites.
vulo::PropRef CloudSystem::_takeProp() {
    if (_spareProps.empty()) return _makeProp();
    vulo::PropRef prop = std::move(_spareProps.back());
    _spareProps.pop_back();
    return prop;
}

vulo::PropRef CloudSystem::_makeProp() const {
    auto prop = _framework.engine.make<vulo::Prop>();
    prop->setBillboard(true);
    prop->setRenderState({.cull = vulo::Cull::Back, .depthTest = true});
    return prop;
}

}  // namespace tovrick
